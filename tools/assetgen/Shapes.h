// Shapes.h -- signed-distance shapes the art is built from, and ways to combine them.
#pragma once

#include <vector>

#include "Canvas.h"

namespace assetgen {

Shape circle(Vec2 centre, float radius);
Shape ellipse(Vec2 centre, float radiusX, float radiusY);
// A box given by its centre and half sizes, its corners rounded by `corner`.
Shape roundedBox(Vec2 centre, Vec2 halfSize, float corner);
// A thick line with round ends: every point within `radius` of the segment.
Shape capsule(Vec2 from, Vec2 to, float radius);
// A closed polygon; the points may run either way round.
Shape polygon(std::vector<Vec2> points);

Shape unite(Shape a, Shape b);
Shape intersect(Shape a, Shape b);
Shape subtract(Shape from, Shape cut);
Shape grow(Shape shape, float amount);

// Cheap repeatable noise in [0, 1) for a pixel, so texture speckles come out the same every run.
float speckle(int x, int y, unsigned salt);

}  // namespace assetgen
