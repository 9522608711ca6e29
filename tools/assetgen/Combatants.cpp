// Combatants.cpp -- drawing of the combatants: helmet, face, suit, arms and boots in each pose.
#include "Combatants.h"

#include "Palette.h"
#include "Shapes.h"

namespace assetgen {

namespace {

// The frame's horizontal centre as a float, so an odd width still centres exactly.
constexpr float midX = combatantWidth / 2.0f;

// The suit and helmet colours of one combatant: one hue per combatant, told apart at a glance.
struct Tones {
    Colour base;
    Colour light;
    Colour dark;
};

Tones tonesOf(int playerId) {
    // Players 1..4 take hues 0..3 in order; light is the hue moved 45% toward white and dark is
    // the hue moved 45% toward ink.
    static const Colour hues[combatantCount] = {rgb(222, 60, 56), rgb(56, 108, 222), rgb(52, 170, 82), rgb(240, 188, 36)};
    const Colour base = hues[(playerId - 1) % combatantCount];
    return {base, mix(base, palette::white, 0.45f), mix(base, palette::ink, 0.45f)};
}

Paint shaded(const Tones& tones, Vec2 light, float reach) {
    return [tones, light, reach](Vec2 p) {
        const float dx = p.x - light.x;
        const float dy = p.y - light.y;
        // t is the squared distance over reach squared. Below 0.5 the colour runs from light to
        // base; above it, the colour runs toward dark. With reach 14 at distance 7, t is 0.25,
        // giving mix(light, base, 0.5). From t of about 1.33 onward, mix clamps the colour to
        // plain dark.
        const float t = (dx * dx + dy * dy) / (reach * reach);
        return t < 0.5f ? mix(tones.light, tones.base, t * 2.0f) : mix(tones.base, tones.dark, (t - 0.5f) * 1.2f);
    };
}

void paintEye(Canvas& canvas, Vec2 at, float scale) {
    canvas.fill(ellipse(at, 1.5f * scale, 2.3f * scale), palette::ink);
    // The white highlight is painted after the ink so that it sits on top of the eye, up and to
    // the right.
    canvas.fill(circle({at.x + 0.4f * scale, at.y - 0.9f * scale}, 0.65f * scale), palette::white);
}

Paint skinShading(Vec2 centre, float radius) {
    // Skin darkens downward: points above the centre clamp to plain skin, and full shade is
    // reached 1.6 radii below the centre.
    return [centre, radius](Vec2 p) { return mix(palette::skin, palette::skinShade, (p.y - centre.y) / (radius * 1.6f)); };
}

// The head is a round helmet in the combatant's colour with an opening for the face and a pale crest.
void paintHead(Canvas& canvas, Vec2 centre, float radius, const Tones& tones, Facing facing) {
    // Every measurement is scaled from a 12-pixel design radius: walk frames use 12, so s is 1,
    // and the icon uses 6.9, so s is 0.575.
    const float s = radius / 12.0f;
    const Shape skull = circle(centre, radius);
    canvas.fillOutlined(skull, shaded(tones, {centre.x - 4.0f * s, centre.y - 5.0f * s}, 17.0f * s), palette::ink, 1.0f);
    // In side view the crest moves 3s back from the centre, behind the forward-turned face.
    const float crestX = facing == Facing::right ? centre.x - 3.0f * s : centre.x;
    canvas.fill(intersect(skull, roundedBox({crestX, centre.y - 7.0f * s}, {2.2f * s, 6.0f * s}, 2.0f * s)), tones.light);
    // Seen from behind, the only mark is a dark band low on the helmet, and no face is drawn.
    if (facing == Facing::up) {
        canvas.fill(intersect(skull, roundedBox({centre.x, centre.y + 7.5f * s}, {9.0f * s, 1.1f * s}, 1.0f * s)), tones.dark);
        return;
    }
    const bool side = facing == Facing::right;
    // In side view the face moves 4.5s forward and narrows from 8.5s to 6.5s wide.
    const Vec2 faceCentre{centre.x + (side ? 4.5f : 0.0f) * s, centre.y + 3.0f * s};
    const Shape face = intersect(grow(skull, -1.5f * s), ellipse(faceCentre, (side ? 6.5f : 8.5f) * s, 6.8f * s));
    canvas.fillOutlined(face, skinShading(faceCentre, 7.0f * s), palette::ink, 0.9f);
    // Side view shows one eye; the front view gets two eyes 3.4s either side of centre and a small
    // skin-shade mark below them.
    if (side) {
        paintEye(canvas, {faceCentre.x + 2.0f * s, faceCentre.y - 0.8f * s}, s);
        return;
    }
    paintEye(canvas, {faceCentre.x - 3.4f * s, faceCentre.y - 0.8f * s}, s);
    paintEye(canvas, {faceCentre.x + 3.4f * s, faceCentre.y - 0.8f * s}, s);
    canvas.fill(ellipse({faceCentre.x, faceCentre.y + 3.6f * s}, 1.6f * s, 0.8f * s), palette::skinShade);
}

// One leg from the hip to a boot; `lift` raises the boot, `stride` moves it sideways.
void paintLeg(Canvas& canvas, float hipX, float stride, float lift, float toe, const Colour& trouser) {
    // The hip is fixed at y 39 and the ankle sits at y 45.5 minus lift; toe pushes the boot
    // forward of the ankle.
    const Vec2 ankle{hipX + stride, 45.5f - lift};
    canvas.fillOutlined(capsule({hipX, 39.0f}, ankle, 2.5f), trouser, palette::ink, 1.0f);
    canvas.fillOutlined(ellipse({ankle.x + toe, ankle.y + 1.8f}, 3.8f, 2.6f), palette::boot, palette::ink, 1.0f);
}

void paintArm(Canvas& canvas, Vec2 shoulder, Vec2 hand, const Tones& tones) {
    canvas.fillOutlined(capsule(shoulder, hand, 2.5f), tones.base, palette::ink, 1.0f);
    // The hand circle sits 1 pixel below the arm's end point.
    canvas.fillOutlined(circle({hand.x, hand.y + 1.0f}, 2.4f), palette::skin, palette::ink, 1.0f);
}

void paintTorso(Canvas& canvas, float halfWidth, const Tones& tones) {
    canvas.fillOutlined(roundedBox({midX, 34.0f}, {halfWidth, 7.5f}, 4.0f),
                        shaded(tones, {midX - 4.0f, 29.0f}, 14.0f), palette::ink, 1.0f);
    // A boot-coloured belt at y 39.5 crosses the torso's lower edge, with a yellow buckle at its
    // centre.
    canvas.fill(roundedBox({midX, 39.5f}, {halfWidth - 0.5f, 1.2f}, 0.5f), palette::boot);
    canvas.fill(roundedBox({midX, 39.5f}, {1.6f, 1.3f}, 0.4f), palette::flameYellow);
}

// Walking seen from the front or the back: one boot lifts while the opposite arm swings.
void paintFacingViewer(Canvas& canvas, const Tones& tones, Facing facing, int step) {
    // Step 0 gives 0, step 1 gives +1, and any other step gives -1.
    const float swing = step == 0 ? 0.0f : (step == 1 ? 1.0f : -1.0f);
    const Colour trouser = tones.dark;
    // Legs come first, then the torso, arms and head, each painted over the last. At step 1 the
    // left boot rises 2.5, the left hand drops to y 38 and the right hand rises to y 35; step 2
    // mirrors this.
    paintLeg(canvas, midX - 4.0f, 0.0f, swing > 0.0f ? 2.5f : 0.0f, 0.0f, trouser);
    paintLeg(canvas, midX + 4.0f, 0.0f, swing < 0.0f ? 2.5f : 0.0f, 0.0f, trouser);
    paintTorso(canvas, 8.5f, tones);
    if (facing == Facing::up) {
        // Only the back view gets this darker panel over the torso.
        canvas.fillOutlined(roundedBox({midX, 33.0f}, {5.5f, 5.0f}, 2.0f), tones.dark, palette::ink, 0.8f);
    }
    paintArm(canvas, {midX - 8.5f, 29.5f}, {midX - 10.0f, 36.5f + 1.5f * swing}, tones);
    paintArm(canvas, {midX + 8.5f, 29.5f}, {midX + 10.0f, 36.5f - 1.5f * swing}, tones);
    paintHead(canvas, {midX, 15.5f}, 12.0f, tones, facing);
}

// Walking to the right, seen from the side: the legs scissor and the near arm swings against them.
void paintFacingRight(Canvas& canvas, const Tones& tones, int step) {
    const float swing = step == 0 ? 0.0f : (step == 1 ? 1.0f : -1.0f);
    // The far leg is darker and is drawn first, so the near leg covers it where they cross; the
    // legs move 4 pixels in opposite directions.
    paintLeg(canvas, midX - 1.0f, -4.0f * swing, 0.0f, 1.5f, mix(tones.dark, palette::ink, 0.35f));
    paintLeg(canvas, midX + 0.5f, 4.0f * swing, swing != 0.0f ? 1.0f : 0.0f, 1.5f, tones.dark);
    paintTorso(canvas, 7.0f, tones);
    // A single arm is drawn; it swings opposite the near leg, so at step 1 the near boot moves 4
    // forward and the hand moves 4 back.
    paintArm(canvas, {midX - 1.0f, 29.5f}, {midX - 1.0f - 4.0f * swing, 37.0f}, tones);
    paintHead(canvas, {midX, 15.5f}, 12.0f, tones, Facing::right);
}

}  // namespace

Canvas drawCombatant(int playerId, Facing facing, int step) {
    if (facing == Facing::left) {
        // Left is the right-facing frame mirrored. The recursion is one level deep, because the
        // right-facing path never recurses.
        return drawCombatant(playerId, Facing::right, step).mirroredLeftRight();
    }
    Canvas frame(combatantWidth, combatantHeight);
    const Tones tones = tonesOf(playerId);
    // The ground shadow is painted first so that the body lies over it.
    frame.fill(ellipse({midX, 49.0f}, 10.0f, 2.4f), palette::shadow);
    if (facing == Facing::right) {
        paintFacingRight(frame, tones, step);
    } else {
        paintFacingViewer(frame, tones, facing, step);
    }
    return frame;
}

Canvas drawIcon(int playerId) {
    Canvas icon(iconSize, iconSize);
    // The head is centred in the icon and faces the viewer, so it shows both eyes.
    paintHead(icon, {iconSize / 2.0f, iconSize / 2.0f}, 6.9f, tonesOf(playerId), Facing::down);
    return icon;
}

}  // namespace assetgen
