// AppIcon.cpp -- drawing of the game's desktop icon.
#include "AppIcon.h"

#include <algorithm>

#include "Blast.h"
#include "Palette.h"
#include "Shapes.h"

namespace assetgen {

Canvas drawAppIcon(int size) {
    Canvas icon(size, size);
    const float s = static_cast<float>(size);
    const float mid = s / 2.0f;
    // Outlines keep about one pixel wide at every size, so they stay sharp rather than growing heavy.
    const float rim = std::max(1.0f, s / 48.0f);
    const Shape plate = roundedBox({mid, mid}, {mid - rim, mid - rim}, s * 0.2f);
    icon.fillOutlined(plate, [s](Vec2 p) { return mix(palette::steelLight, palette::steelDark, (p.x + p.y) / (2.0f * s)); },
                      palette::ink, rim);
    // A soft glow of fire behind the bomb says at once that it is about to go off.
    icon.fill(intersect(plate, circle({mid * 1.05f, mid * 1.05f}, s * 0.42f)), withAlpha(palette::flameOrange, 0.55f));
    icon.fill(intersect(plate, circle({mid * 1.05f, mid * 1.05f}, s * 0.34f)), withAlpha(palette::flameYellow, 0.6f));
    paintBomb(icon, {mid * 0.94f, mid * 1.1f}, s * 0.3f);
    return icon;
}

}  // namespace assetgen
