// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>

#include <array>

// A small convex polygon, its corners in order.
struct ConvexPolygon
{
    static constexpr int capacity = 16;
    std::array<QPointF, capacity> points;
    int count = 0;
};

// The outline of a convex polygon drawn with a square pen of half-width h,
// as two convex polygons: `outer`, the polygon grown by the square (every
// point within h of it, measured along each axis), and `inner`, the polygon
// shrunk by it (the points farther than h from its outline). The outline is
// outer without inner; inner is empty where the outline covers the whole
// polygon. At most 8 corners.
struct OutlineBand
{
    ConvexPolygon outer;
    ConvexPolygon inner;
};
OutlineBand outlineBand(const QPointF *points, int count, double halfWidth);
