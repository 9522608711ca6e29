// Canvas.cpp -- painting and compositing on the generator's RGBA pictures.
#include "Canvas.h"

#include <algorithm>

namespace assetgen {

namespace {

// Clamps to the 0..1 range every channel and coverage value uses, so mix never extrapolates and
// blend never lays on more than full paint.
float clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

}  // namespace

// Divides each 0..255 step by 255, so 255 gives 1.0 and 128 about 0.502; alpha is already on the
// 0..1 scale and passes through unchanged.
Colour rgb(int r, int g, int b, float a) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, a};
}

Colour mix(const Colour& from, const Colour& to, float t) {
    // Clamping t holds the result between the two colours; for example, shaded in Combatants.cpp
    // can pass factors above 1 at a shape's edge and still gets plain dark.
    const float k = clamp01(t);
    return {from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k, from.b + (to.b - from.b) * k,
            from.a + (to.a - from.a) * k};
}

Colour withAlpha(const Colour& colour, float a) { return {colour.r, colour.g, colour.b, a}; }

Canvas::Canvas(int width, int height)
    : w(width), h(height), pixels(static_cast<std::size_t>(width * height), Colour{0, 0, 0, 0}) {}

int Canvas::width() const { return w; }

int Canvas::height() const { return h; }

// Row-major index with no bounds check; callers keep x in 0..width-1 and y in 0..height-1.
const Colour& Canvas::at(int x, int y) const { return pixels[static_cast<std::size_t>(y * w + x)]; }

void Canvas::clear(const Colour& colour) { std::fill(pixels.begin(), pixels.end(), colour); }

void Canvas::blend(int x, int y, const Colour& colour, float coverage) {
    // Points off the canvas are dropped silently, which is what lets stamp place a picture partly
    // outside.
    if (x < 0 || y < 0 || x >= w || y >= h) {
        return;
    }
    Colour& under = pixels[static_cast<std::size_t>(y * w + x)];
    const float top = clamp01(colour.a * coverage);
    // The "over" rule on straight colour. With top 0.5 over an opaque pixel, outA is 1 and keep is
    // 0.5, giving the average of the two colours. Over a clear pixel, keep is 0, so the result is
    // the new colour at alpha top.
    const float outA = top + under.a * (1.0f - top);
    // This happens only when both the paint and the pixel are clear; the early return avoids
    // dividing by zero.
    if (outA <= 0.0f) {
        under = Colour{0, 0, 0, 0};
        return;
    }
    const float keep = under.a * (1.0f - top);
    // The result is divided by outA because colours are stored straight rather than premultiplied.
    under.r = (colour.r * top + under.r * keep) / outA;
    under.g = (colour.g * top + under.g * keep) / outA;
    under.b = (colour.b * top + under.b * keep) / outA;
    under.a = outA;
}

void Canvas::fill(const Shape& shape, const Paint& paint) {
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Vec2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // Coverage ramps across one pixel: a distance of -0.5 or less gives full paint, +0.5
            // or more gives none, and exactly on the edge gives half.
            const float coverage = clamp01(0.5f - shape(centre));
            if (coverage > 0.0f) {
                blend(x, y, paint(centre), coverage);
            }
        }
    }
}

void Canvas::fill(const Shape& shape, const Colour& colour) {
    fill(shape, [colour](Vec2) { return colour; });
}

void Canvas::fillOutlined(const Shape& shape, const Paint& paint, const Colour& ink, float rim) {
    // Ink fills the shape grown by rim, then the body is painted over it, leaving an ink band rim
    // pixels wide; a circle of radius 12 with rim 1 gives an ink disc of 13 under a body of 12.
    fill([shape, rim](Vec2 p) { return shape(p) - rim; }, ink);
    fill(shape, paint);
}

void Canvas::fillOutlined(const Shape& shape, const Colour& colour, const Colour& ink, float rim) {
    fillOutlined(shape, [colour](Vec2) { return colour; }, ink, rim);
}

void Canvas::recolour(const std::function<Colour(int, int, const Colour&)>& change) {
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Colour& pixel = pixels[static_cast<std::size_t>(y * w + x)];
            pixel = change(x, y, pixel);
        }
    }
}

void Canvas::stamp(const Canvas& picture, int left, int top) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Coverage 1 lets the picture's own alpha decide how much shows through; pixels
            // falling outside this canvas are skipped by blend.
            blend(left + x, top + y, picture.at(x, y), 1.0f);
        }
    }
}

Canvas Canvas::mirroredLeftRight() const {
    Canvas mirrored(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Column x takes column w-1-x, so in a 40-wide picture column 0 copies column 39.
            mirrored.pixels[static_cast<std::size_t>(y * w + x)] = at(w - 1 - x, y);
        }
    }
    return mirrored;
}

}  // namespace assetgen
