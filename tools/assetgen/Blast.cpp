// Blast.cpp -- drawing of the bomb with its lit fuse, and of the flame pieces.
#include "Blast.h"

#include <algorithm>
#include <cmath>

#include "AssetList.h"
#include "Palette.h"
#include "Shapes.h"
#include "Tiles.h"

namespace assetgen {

namespace {

constexpr float pi = 3.14159265f;
constexpr float mid = tileSize / 2.0f;

Vec2 offset(Vec2 centre, float scale, float dx, float dy) { return {centre.x + dx * scale, centre.y + dy * scale}; }

Shape spark(Vec2 centre, float outer, float inner) {
    std::vector<Vec2> points;
    for (int i = 0; i < 16; ++i) {
        const float angle = static_cast<float>(i) * pi / 8.0f + 0.2f;
        const float reach = (i % 2 == 0) ? outer : inner;
        points.push_back({centre.x + std::cos(angle) * reach, centre.y + std::sin(angle) * reach});
    }
    return polygon(points);
}

void paintFuse(Canvas& canvas, Vec2 centre, float scale) {
    const Vec2 bend[] = {offset(centre, scale, 9.0f, -10.0f), offset(centre, scale, 11.5f, -14.0f),
                         offset(centre, scale, 11.0f, -17.0f), offset(centre, scale, 13.5f, -19.5f)};
    Shape cord = capsule(bend[0], bend[1], 1.3f * scale);
    cord = unite(cord, capsule(bend[1], bend[2], 1.3f * scale));
    cord = unite(cord, capsule(bend[2], bend[3], 1.3f * scale));
    canvas.fillOutlined(cord, palette::fuse, palette::ink, 0.9f);
    canvas.fill(spark(bend[3], 4.6f * scale, 2.0f * scale), palette::flameOrange);
    canvas.fill(spark(bend[3], 3.2f * scale, 1.4f * scale), palette::flameYellow);
    canvas.fill(circle(bend[3], 1.1f * scale), palette::flameCore);
}

// Half the width of a flame band at a distance `t` along it. The waves repeat every tile,
// so the end of one piece matches the start of the next.
float bandHalfWidth(float t) {
    const float turn = 2.0f * pi * t / tileSize;
    return 12.0f + 1.3f * std::sin(2.0f * turn) + 0.7f * std::sin(3.0f * turn + 1.3f) + 0.6f * std::sin(7.0f * turn + 2.1f);
}

// From the white-hot middle (0) to the red rim (1) of a flame.
Colour flameRamp(float depth) {
    if (depth < 0.2f) {
        return palette::flameCore;
    }
    if (depth < 0.45f) {
        return mix(palette::flameCore, palette::flameYellow, (depth - 0.2f) / 0.25f);
    }
    if (depth < 0.72f) {
        return mix(palette::flameYellow, palette::flameOrange, (depth - 0.45f) / 0.27f);
    }
    return mix(palette::flameOrange, palette::flameRed, (depth - 0.72f) / 0.28f);
}

struct FlamePoint {
    float depth;  // 0 in the middle of the fire, 1 at its rim
    float inset;  // pixels from the rim inwards, negative outside
};

FlamePoint deeper(FlamePoint a, FlamePoint b) { return {std::min(a.depth, b.depth), std::max(a.inset, b.inset)}; }

FlamePoint acrossBand(float across, float along) {
    const float half = bandHalfWidth(along);
    const float off = std::fabs(across - mid);
    return {off / half, half - off};
}

Canvas drawFlame(bool horizontal, bool vertical, float coreRadius) {
    Canvas flame(tileSize, tileSize);
    flame.recolour([=](int x, int y, const Colour&) {
        const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        FlamePoint point{2.0f, -tileSize};
        if (horizontal) {
            point = deeper(point, acrossBand(p.y, p.x));
        }
        if (vertical) {
            point = deeper(point, acrossBand(p.x, p.y));
        }
        if (coreRadius > 0.0f) {
            const float r = std::hypot(p.x - mid, p.y - mid);
            point = deeper(point, {r / coreRadius, coreRadius - r});
        }
        // A soft rim of about two pixels keeps the fire from looking cut out.
        const float alpha = std::clamp((point.inset + 0.5f) / 2.0f, 0.0f, 1.0f);
        return alpha > 0.0f ? withAlpha(flameRamp(point.depth), alpha) : Colour{0, 0, 0, 0};
    });
    return flame;
}

}  // namespace

void paintBomb(Canvas& canvas, Vec2 centre, float radius, float heat) {
    const float scale = radius / 12.5f;
    const Vec2 light = offset(centre, scale, -5.0f, -5.0f);
    const Vec2 capCentre = offset(centre, scale, 8.2f, -8.2f);
    const float c = 3.6f * scale;
    canvas.fillOutlined(polygon({{capCentre.x, capCentre.y - c * 1.41f},
                                 {capCentre.x + c * 1.41f, capCentre.y},
                                 {capCentre.x, capCentre.y + c * 1.41f},
                                 {capCentre.x - c * 1.41f, capCentre.y}}),
                        palette::cap, palette::ink, 1.0f);
    paintFuse(canvas, centre, scale);
    // A hot bomb's body turns from steel blue towards the red of the flames.
    const Colour body = mix(palette::bombBody, palette::flameRed, heat * 0.75f);
    const Colour shine = mix(palette::bombShine, palette::flameYellow, heat * 0.6f);
    canvas.fillOutlined(circle(centre, radius), [light, radius, body, shine](Vec2 p) {
        return mix(shine, body, std::hypot(p.x - light.x, p.y - light.y) / (radius * 1.1f));
    }, palette::ink, 1.1f);
    canvas.fill(ellipse(offset(centre, scale, -5.0f, -6.0f), 3.2f * scale, 2.0f * scale), withAlpha(palette::white, 0.85f));
}

Canvas drawBomb() {
    Canvas bomb(tileSize, tileSize);
    bomb.fill(ellipse({mid, 35.5f}, 12.0f, 3.0f), palette::shadow);
    paintBomb(bomb, {18.5f, 24.0f}, 11.5f);
    return bomb;
}

Canvas drawBombPulse(int step) {
    const float heat = static_cast<float>(step) / (AssetList::bombPulseFrameCount - 1);
    Canvas bomb(tileSize, tileSize);
    bomb.fill(ellipse({mid, 35.5f}, 12.0f, 3.0f), palette::shadow);
    // A halo of fire around the body, wider the hotter the bomb; it stays
    // inside the tile so the floor shows at the edges.
    const Vec2 centre{18.5f, 24.0f};
    bomb.fill(circle(centre, 11.5f + 3.5f * heat), withAlpha(palette::flameOrange, 0.25f + 0.25f * heat));
    paintBomb(bomb, centre, 11.5f, heat);
    return bomb;
}

Canvas drawSideFlame() { return drawFlame(true, false, 0.0f); }

Canvas drawStraightFlame() { return drawFlame(false, true, 0.0f); }

Canvas drawCentreFlame() { return drawFlame(true, true, 15.5f); }

}  // namespace assetgen
