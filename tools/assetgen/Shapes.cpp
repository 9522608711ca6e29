// Shapes.cpp -- distance functions for circles, boxes, strokes and polygons.
#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace assetgen {

namespace {

// Small vector helpers used only by the shapes below.
float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

Vec2 minus(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }

}  // namespace

Shape circle(Vec2 centre, float radius) {
    // Exact signed distance: negative inside, zero on the rim, positive outside.
    return [centre, radius](Vec2 p) { return length(minus(p, centre)) - radius; };
}

Shape ellipse(Vec2 centre, float radiusX, float radiusY) {
    // Scaled circle distance: exact enough for the edge smoothing of small round parts.
    const float shortest = std::min(radiusX, radiusY);
    return [centre, radiusX, radiusY, shortest](Vec2 p) {
        // Maps the point into a space where the ellipse is the unit circle, then scales the result
        // by the shorter radius. The value is exact along the short axis and too small along the
        // long one. For radii 16 and 7, a point 4 beyond the long end gives 4 / 16 * 7 = 1.75.
        const Vec2 q{(p.x - centre.x) / radiusX, (p.y - centre.y) / radiusY};
        return (length(q) - 1.0f) * shortest;
    };
}

Shape roundedBox(Vec2 centre, Vec2 halfSize, float corner) {
    return [centre, halfSize, corner](Vec2 p) {
        // Measures against a box shrunk by `corner` on each side. A positive component means the
        // point lies beyond that face of the shrunken box.
        const Vec2 q{std::fabs(p.x - centre.x) - halfSize.x + corner, std::fabs(p.y - centre.y) - halfSize.y + corner};
        const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        // The length of the outside part covers points beyond a face or corner, and the min term
        // gives a negative depth inside. Subtracting `corner` puts the rounded rim back.
        return length(outside) + std::min(std::max(q.x, q.y), 0.0f) - corner;
    };
}

Shape capsule(Vec2 from, Vec2 to, float radius) {
    return [from, to, radius](Vec2 p) {
        const Vec2 along = minus(to, from);
        const Vec2 rel = minus(p, from);
        const float span = dot(along, along);
        // t is the projection of the point onto the segment, clamped to its ends. A zero-length
        // segment uses t = 0, which makes the shape a circle around `from`.
        const float t = span > 0.0f ? std::clamp(dot(rel, along) / span, 0.0f, 1.0f) : 0.0f;
        return length(minus(rel, {along.x * t, along.y * t})) - radius;
    };
}

Shape polygon(std::vector<Vec2> points) {
    return [points = std::move(points)](Vec2 p) {
        // Keeps the smallest squared distance to any edge and takes one square root at the end.
        // Needs at least one point, since points[0] and size() - 1 are used unguarded.
        float nearest = dot(minus(p, points[0]), minus(p, points[0]));
        bool inside = false;
        // j trails i by one and starts at the last point, so the closing edge from last back to
        // first is included.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Vec2 edge = minus(points[j], points[i]);
            const Vec2 rel = minus(p, points[i]);
            const float t = std::clamp(dot(rel, edge) / dot(edge, edge), 0.0f, 1.0f);
            const Vec2 off = minus(rel, {edge.x * t, edge.y * t});
            nearest = std::min(nearest, dot(off, off));
            // Even-odd ray test towards +x. An edge is only counted when its ends lie on opposite
            // sides of p.y, so edge.y is never zero in the division below.
            const bool crosses = (points[i].y > p.y) != (points[j].y > p.y);
            if (crosses && p.x < edge.x * (p.y - points[i].y) / edge.y + points[i].x) {
                inside = !inside;
            }
        }
        const float distance = std::sqrt(nearest);
        // The sign comes only from the crossing parity, which is why the points may run either way
        // round.
        return inside ? -distance : distance;
    };
}

Shape unite(Shape a, Shape b) {
    // Min gives a union and max an intersection. Inside and outside come out right, but away from
    // the edge the value is only a bound on the true distance.
    return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::min(a(p), b(p)); };
}

Shape intersect(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a(p), b(p)); };
}

Shape subtract(Shape from, Shape cut) {
    // Keeps points inside `from` and outside `cut`; negating cut's distance turns its inside into
    // outside.
    return [from = std::move(from), cut = std::move(cut)](Vec2 p) { return std::max(from(p), -cut(p)); };
}

Shape grow(Shape shape, float amount) {
    // Moves the edge outward by `amount`; a negative amount shrinks the shape.
    return [shape = std::move(shape), amount](Vec2 p) { return shape(p) - amount; };
}

float speckle(int x, int y, unsigned salt) {
    // Unsigned arithmetic wraps mod 2^32, so negative coordinates are well defined too. The same
    // x, y and salt always give the same value.
    unsigned n = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u + salt * 2246822519u;
    n = (n ^ (n >> 13)) * 1274126177u;
    n ^= n >> 16;
    // Keeping the low 16 bits gives 0 to 65535, so the result runs from 0 up to 65535/65536 and
    // never reaches 1.
    return static_cast<float>(n & 0xFFFFu) / 65536.0f;
}

}  // namespace assetgen
