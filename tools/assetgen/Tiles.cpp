// Tiles.cpp -- drawing of the floor and of the two kinds of wall; all three are fully opaque.
#include "Tiles.h"

#include <algorithm>
#include <cmath>

#include "Palette.h"
#include "Shapes.h"

namespace assetgen {

namespace {

// Half the tile's side, the centre of each tile.
constexpr float mid = tileSize / 2.0f;
// Index of the last pixel row and column.
constexpr int last = tileSize - 1;

// Distance of a pixel to the nearest edge of the tile, in whole pixels.
int edgeDistance(int x, int y) { return std::min(std::min(x, y), std::min(last - x, last - y)); }

// True when the nearest edge is the top or the left one, the sides the light comes from.
bool facesLight(int x, int y) { return std::min(x, y) <= std::min(last - x, last - y); }

// Ignores the incoming colour and builds every pixel from scratch. Base grain shifts up to 22%
// towards the dark shade. About 7% of 2x2 blocks (speckle above 0.93) get darkened further. The
// top and left edges then become light and the bottom and right edges dark; because the top/left
// test runs first, the corners (0, last) and (last, 0) end up light.
Colour stoneGrain(int x, int y, const Colour&) {
    Colour stone = mix(palette::floorBase, palette::floorDark, speckle(x, y, 1) * 0.22f);
    if (speckle(x / 2, y / 2, 2) > 0.93f) {
        stone = mix(stone, palette::floorDark, 0.45f);
    }
    if (x == 0 || y == 0) {
        stone = palette::floorLight;
    } else if (x == last || y == last) {
        stone = mix(palette::floorDark, palette::ink, 0.15f);
    }
    return stone;
}

void drawPebble(Canvas& floor, Vec2 centre, float radiusX, float radiusY) {
    // A dark ellipse moved 0.8 down sits under a slightly smaller light one, so each pebble shows
    // a shadow beneath it.
    floor.fill(ellipse({centre.x, centre.y + 0.8f}, radiusX, radiusY), withAlpha(palette::floorDark, 0.9f));
    floor.fill(ellipse(centre, radiusX - 0.4f, radiusY - 0.4f), palette::floorLight);
}

Paint woodGrain(unsigned salt) {
    return [salt](Vec2 p) {
        // A sine across y whose phase wobbles with x gives wavy bands running sideways.
        const float wave = 0.5f + 0.5f * std::sin(p.y * 1.9f + std::sin(p.x * 0.35f) * 1.4f);
        // Speckles are three pixels wide, and the grain never moves more than 0.25 + 0.12 = 0.37
        // of the way to the dark shade.
        const float grain = wave * 0.25f + speckle(static_cast<int>(p.x) / 3, static_cast<int>(p.y), salt) * 0.12f;
        return mix(palette::woodBase, palette::woodDark, grain);
    };
}

Paint lightWood() {
    return [](Vec2 p) {
        // Each speckle spans three rows in a single column, which streaks the lighter frame wood
        // vertically.
        const float grain = speckle(static_cast<int>(p.x), static_cast<int>(p.y) / 3, 7) * 0.18f;
        return mix(palette::woodLight, palette::woodBase, grain);
    };
}

void drawNail(Canvas& crate, Vec2 at) {
    // A dark disc moved down and right, then the lighter head on top.
    crate.fill(circle({at.x + 0.4f, at.y + 0.5f}, 1.6f), palette::woodDark);
    crate.fill(circle(at, 1.2f), palette::nail);
}

// The outermost ring becomes ink. The next three rings become light on the side facing the light
// and dark on the other. Pixels further in keep their colour.
Colour steelBevel(int x, int y, const Colour& colour) {
    if (edgeDistance(x, y) == 0) {
        return palette::ink;
    }
    if (edgeDistance(x, y) <= 3) {
        return facesLight(x, y) ? palette::steelLight : palette::steelDark;
    }
    return colour;
}

void drawRivet(Canvas& block, Vec2 at) {
    block.fill(circle({at.x + 0.6f, at.y + 0.7f}, 2.4f), palette::steelDark);
    // The blend runs from white at the top left of the head to steelBase at the bottom right: t =
    // (dx + dy + 2) / 4 goes from 0 to 1 across the 2-pixel radius.
    block.fill(circle(at, 2.0f), [at](Vec2 p) {
        return mix(palette::white, palette::steelBase, (p.x - at.x + p.y - at.y + 2.0f) / 4.0f);
    });
}

}  // namespace

Canvas drawFloor() {
    Canvas floor(tileSize, tileSize);
    // The floor is built entirely by recolouring, since stoneGrain ignores the canvas's current
    // colour.
    floor.recolour(stoneGrain);
    drawPebble(floor, {9.5f, 30.0f}, 2.2f, 1.5f);
    drawPebble(floor, {30.0f, 11.5f}, 1.6f, 1.1f);
    drawPebble(floor, {27.5f, 31.5f}, 1.2f, 0.9f);
    return floor;
}

Canvas drawCrate() {
    Canvas crate(tileSize, tileSize);
    // Starting from ink leaves an ink border around the rounded box filled next.
    crate.clear(palette::ink);
    crate.fill(roundedBox({mid, mid}, {18.5f, 18.5f}, 1.0f), woodGrain(3));
    // Two dark seams between the boards, at y = 14.5 and 25.5.
    for (const float gap : {14.5f, 25.5f}) {
        crate.fill(roundedBox({mid, gap}, {15.0f, 0.55f}, 0.0f), withAlpha(palette::woodDark, 0.9f));
    }
    // A ring between the outer box (half size 18.5) and the opening (half size 13.0).
    const Shape frame = subtract(roundedBox({mid, mid}, {18.5f, 18.5f}, 1.0f), roundedBox({mid, mid}, {13.0f, 13.0f}, 0.5f));
    crate.fillOutlined(frame, lightWood(), palette::woodDark, 0.8f);
    // The diagonal runs from bottom left to top right and is clipped to a half size of 14, one
    // pixel past the opening. Because it is drawn after the frame, its ends lie over the frame's
    // inner edge.
    const Shape brace = intersect(capsule({8.0f, 32.0f}, {32.0f, 8.0f}, 3.2f), roundedBox({mid, mid}, {14.0f, 14.0f}, 0.0f));
    crate.fillOutlined(brace, lightWood(), palette::woodDark, 0.8f);
    for (const Vec2 at : {Vec2{4.5f, 4.5f}, Vec2{35.5f, 4.5f}, Vec2{4.5f, 35.5f}, Vec2{35.5f, 35.5f}}) {
        drawNail(crate, at);
    }
    // Runs after the nails, so the outermost ring is darkened 60% towards ink over whatever was
    // painted there.
    crate.recolour([](int x, int y, const Colour& colour) {
        return edgeDistance(x, y) == 0 ? mix(colour, palette::ink, 0.6f) : colour;
    });
    return crate;
}

Canvas drawSteelBlock() {
    Canvas block(tileSize, tileSize);
    // The box covers the whole tile. (x + y) / (4 * tileSize) reaches only about 0.5 at the far
    // corner, so the face darkens at most halfway to steelDark.
    block.fill(roundedBox({mid, mid}, {mid, mid}, 0.0f), [](Vec2 p) {
        return mix(palette::steelBase, palette::steelDark, (p.x + p.y) / (4.0f * tileSize));
    });
    // Applied after the fill, so the bevel replaces the gradient on the four outer rings.
    block.recolour(steelBevel);
    // Subtracting a copy moved up and left leaves a sliver along the panel's bottom and right
    // sides, painted light. The next fill uses a copy moved down and right, leaving top and left
    // painted dark. That is the reverse of the outer bevel.
    block.fill(subtract(roundedBox({mid, mid}, {11.0f, 11.0f}, 2.0f), roundedBox({mid - 0.8f, mid - 0.8f}, {11.0f, 11.0f}, 2.0f)),
               palette::steelLight);
    block.fill(subtract(roundedBox({mid, mid}, {11.0f, 11.0f}, 2.0f), roundedBox({mid + 0.8f, mid + 0.8f}, {11.0f, 11.0f}, 2.0f)),
               palette::steelDark);
    // Four rivets, each 8.5 pixels in from two sides.
    for (const Vec2 at : {Vec2{8.5f, 8.5f}, Vec2{31.5f, 8.5f}, Vec2{8.5f, 31.5f}, Vec2{31.5f, 31.5f}}) {
        drawRivet(block, at);
    }
    return block;
}

}  // namespace assetgen
