// PowerUps.cpp -- drawing of the power-up badges and their symbols.
#include "PowerUps.h"

#include <cmath>
#include <vector>

#include "Blast.h"
#include "Palette.h"
#include "Shapes.h"
#include "Tiles.h"

namespace assetgen {

namespace {

// Half the tile's side in pixels, used as the badge's centre on both axes.
constexpr float mid = tileSize / 2.0f;
// The symbol sits left of and below the middle, leaving the upper right free for the arrow, whose
// head spans x 23.5 to 35.5.
constexpr Vec2 symbolCentre{15.0f, 21.0f};

// A loss's badge has a toothed rim, a gain's a smooth one: the two are told
// apart by their shape as well as by their green and red.
constexpr int lossTeeth = 16;
constexpr float lossOuterRadius = 19.5f;
constexpr float lossInnerRadius = 16.0f;

// Builds 2 * lossTeeth = 32 corners that alternate between the outer and inner radius, one every
// pi/16 of a turn, so a full tooth repeats every pi/8. At k = 0 the angle is 0, so the first outer
// tip lies straight above the centre: sin gives no x offset and -cos moves it up the image. grown
// is added to both radii, so the teeth keep their depth of 3.5 as the rim widens or shrinks.
Shape toothedRim(Vec2 centre, float grown) {
    std::vector<Vec2> points;
    constexpr float pi = 3.14159265f;
    for (int k = 0; k < 2 * lossTeeth; k++) {
        const float radius = (k % 2 == 0 ? lossOuterRadius : lossInnerRadius) + grown;
        const float angle = pi * static_cast<float>(k) / lossTeeth;
        points.push_back({centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)});
    }
    return polygon(points);
}

// The badge's outline: grown widens it, for its shadow and its highlight.
Shape badgeOutline(Change change, Vec2 centre, float grown) {
    // A loss gets the toothed rim and a gain the rounded square. For a gain with grown = -1.5 the
    // half size is 14.5 and the corner drops to 6; otherwise the corner is 7.
    if (change == Change::down) return toothedRim(centre, grown);
    return roundedBox(centre, {16.0f + grown, 16.0f + grown}, grown < 0.0f ? 6.0f : 7.0f);
}

void paintBadge(Canvas& badge, Change change) {
    const Colour light = change == Change::up ? palette::gainLight : palette::lossLight;
    const Colour dark = change == Change::up ? palette::gainDark : palette::lossDark;
    // The shadow is the outline widened by half a pixel and moved 0.5 right and 1.5 down, so it
    // shows only below and to the right of the badge.
    badge.fill(badgeOutline(change, {mid + 0.5f, mid + 1.5f}, 0.5f), palette::shadow);
    // The fill runs from the light shade at y = 4 to the dark shade at y = 36.
    badge.fillOutlined(badgeOutline(change, {mid, mid}, 0.0f),
                       [light, dark](Vec2 p) { return mix(light, dark, (p.y - 4.0f) / 32.0f); }, palette::ink, 1.2f);
    // The shine is an ellipse near the top, clipped to the outline shrunk by 1.5, so it never
    // reaches the inked rim.
    badge.fill(intersect(badgeOutline(change, {mid, mid}, -1.5f), ellipse({mid, 8.0f}, 16.0f, 7.0f)),
               withAlpha(palette::white, 0.28f));
}

void paintArrow(Canvas& badge, Change change) {
    // Drawn pointing up, then turned over for a loss by flipping the y axis around the badge's middle.
    const float flip = change == Change::up ? 1.0f : -1.0f;
    // For a gain, y is unchanged. For a loss, y becomes 2 * mid - y, so with mid = 20 the head's
    // tip at 7.5 moves to 32.5.
    const auto at = [flip](float x, float y) { return Vec2{x, mid + (y - mid) * flip}; };
    const Shape head = polygon({at(29.5f, 7.5f), at(35.5f, 17.0f), at(23.5f, 17.0f)});
    const Vec2 stemTop = at(29.5f, 15.0f);
    const Vec2 stemBottom = at(29.5f, 30.0f);
    // Flipping swaps which stem end is higher, so the half height uses fabs. It is 7.5 either way,
    // centred halfway between the two ends.
    const Shape stem = roundedBox({29.5f, (stemTop.y + stemBottom.y) / 2.0f}, {2.4f, std::fabs(stemBottom.y - stemTop.y) / 2.0f}, 0.8f);
    // Head and stem are united before outlining, so they get one ink outline with no seam where
    // they meet.
    badge.fillOutlined(unite(head, stem), palette::white, palette::ink, 1.1f);
}

void paintBolt(Canvas& badge) {
    // Seven corners trace the zigzag of the bolt.
    const Shape bolt = polygon({{17.5f, 8.0f}, {8.5f, 22.5f}, {14.0f, 22.5f}, {11.5f, 33.5f},
                                {21.5f, 18.0f}, {16.0f, 18.0f}, {20.0f, 8.0f}});
    // The fill runs from flameCore at the top (y = 8) to the bolt colour at y = 22.
    badge.fillOutlined(bolt, [](Vec2 p) { return mix(palette::flameCore, palette::bolt, (p.y - 8.0f) / 14.0f); },
                       palette::ink, 1.1f);
}

// A circle joined to a triangle whose tip is tipHeight above the bulb's centre, nudged 0.8 to the
// right. The triangle's base corners at (±0.92r, -0.4r) lie almost exactly on the circle, so the
// sides run smoothly into the bulb.
Shape teardrop(Vec2 bulb, float radius, float tipHeight) {
    return unite(circle(bulb, radius), polygon({{bulb.x - radius * 0.92f, bulb.y - radius * 0.4f},
                                                {bulb.x + 0.8f, bulb.y - tipHeight},
                                                {bulb.x + radius * 0.92f, bulb.y - radius * 0.4f}}));
}

void paintFlameSymbol(Canvas& badge) {
    const Vec2 bulb{symbolCentre.x, 25.0f};
    // Three nested teardrops, each smaller and set one pixel lower than the last. Only the outer
    // red one is outlined, and the orange and yellow ones sit inside it.
    badge.fillOutlined(teardrop(bulb, 7.0f, 18.0f), palette::flameRed, palette::ink, 1.1f);
    badge.fill(teardrop({bulb.x, bulb.y + 1.0f}, 5.0f, 12.5f), palette::flameOrange);
    badge.fill(teardrop({bulb.x, bulb.y + 2.0f}, 3.0f, 7.5f), palette::flameYellow);
}

}  // namespace

// Paints in a fixed order: badge, then symbol, then arrow. Each later layer covers the earlier
// ones where they overlap.
Canvas drawPowerUp(Boost boost, Change change) {
    Canvas badge(tileSize, tileSize);
    paintBadge(badge, change);
    switch (boost) {
    case Boost::speed:
        paintBolt(badge);
        break;
    case Boost::range:
        paintFlameSymbol(badge);
        break;
    case Boost::bombs:
        // The bomb is placed half a pixel left of and two pixels below symbolCentre.
        paintBomb(badge, {symbolCentre.x - 0.5f, 23.0f}, 7.5f);
        break;
    }
    // The arrow goes on last so it stays in front of whichever symbol was drawn.
    paintArrow(badge, change);
    return badge;
}

}  // namespace assetgen
