// Canvas.h -- a small floating-point RGBA picture that the art is painted on before it is saved.
#pragma once

#include <functional>
#include <vector>

namespace assetgen {

struct Vec2 {
    float x;
    float y;
};

// Straight (not premultiplied) colour, every channel from 0 to 1.
struct Colour {
    float r;
    float g;
    float b;
    float a;
};

// A colour given in the usual 0..255 steps, fully opaque unless told otherwise.
Colour rgb(int r, int g, int b, float a = 1.0f);
Colour mix(const Colour& from, const Colour& to, float t);
Colour withAlpha(const Colour& colour, float a);

// Signed distance in pixels to the edge of a shape: negative inside, positive outside.
using Shape = std::function<float(Vec2)>;
// The colour a shape is filled with at a given point.
using Paint = std::function<Colour(Vec2)>;

class Canvas {
public:
    Canvas(int width, int height);

    int width() const;
    int height() const;
    const Colour& at(int x, int y) const;

    // Covers every pixel with one colour, replacing what was there.
    void clear(const Colour& colour);
    // Lays a colour over one pixel with the given coverage (0..1), as paint over paint.
    void blend(int x, int y, const Colour& colour, float coverage);
    // Fills a shape with smooth one-pixel edges, so small sprites stay clean without scaling.
    void fill(const Shape& shape, const Paint& paint);
    void fill(const Shape& shape, const Colour& colour);
    // Fills a shape after a dark rim of the given width, the outline every sprite shares.
    void fillOutlined(const Shape& shape, const Paint& paint, const Colour& ink, float rim);
    void fillOutlined(const Shape& shape, const Colour& colour, const Colour& ink, float rim);
    // Rewrites every pixel through a function of its position and current colour.
    void recolour(const std::function<Colour(int, int, const Colour&)>& change);
    // Lays another canvas over this one with its top-left corner at (left, top).
    void stamp(const Canvas& picture, int left, int top);
    Canvas mirroredLeftRight() const;

private:
    int w;
    int h;
    std::vector<Colour> pixels;
};

}  // namespace assetgen
