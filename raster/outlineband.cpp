// SPDX-License-Identifier: GPL-3.0-or-later
#include "raster/outlineband.h"

#include <algorithm>
#include <cmath>

namespace {

// Twice the signed area of the triangle o, a, b: positive when the turn from a to b about o goes
// from +x towards +y, zero when the three lie on one line.
double cross(QPointF o, QPointF a, QPointF b)
{
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

// The convex hull of the points (monotone chain).
ConvexPolygon convexHull(std::array<QPointF, ConvexPolygon::capacity * 2> &points, int count)
{
    std::sort(points.begin(), points.begin() + count, [](QPointF a, QPointF b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    std::array<QPointF, ConvexPolygon::capacity * 2 + 1> hull;
    int size = 0;
    for (int i = 0; i < count; ++i) {
        // The <= also drops points in the middle of a straight side and repeated points, since
        // both give a cross product of zero.
        while (size >= 2 && cross(hull[size - 2], hull[size - 1], points[i]) <= 0)
            --size;
        hull[size++] = points[i];
    }
    // The way back starts at the second-to-last point, as the last one is already on the hull;
    // lower keeps this pass from removing corners of the first.
    for (int i = count - 2, lower = size + 1; i >= 0; --i) {
        while (size >= lower && cross(hull[size - 2], hull[size - 1], points[i]) <= 0)
            --size;
        hull[size++] = points[i];
    }
    ConvexPolygon result;
    // The second pass ends on the starting point again, so the last entry is left out.
    result.count = std::min(std::max(size - 1, 0), ConvexPolygon::capacity);
    std::copy_n(hull.begin(), result.count, result.points.begin());
    return result;
}

// Every edge moved inward until a square of half-width h standing on it
// just fits inside; none when the polygon is too thin for that.
ConvexPolygon shrunk(const QPointF *points, int count, double h)
{
    double twiceArea = 0;
    for (int i = 0; i < count; ++i)
        twiceArea += cross(QPointF(), points[i], points[(i + 1) % count]);
    if (std::abs(twiceArea) < 1e-9)
        return {};
    // The sign of the area gives the winding, so the normals point inward whichever way round the
    // corners are listed.
    const double orientation = twiceArea > 0 ? 1 : -1;

    // Edge i: the points p with normal · p >= offset.
    std::array<QPointF, 8> normals;
    std::array<double, 8> offsets;
    for (int i = 0; i < count; ++i) {
        const QPointF d = points[(i + 1) % count] - points[i];
        const double length = std::hypot(d.x(), d.y());
        if (length == 0)
            return {};
        const QPointF inward = orientation * QPointF(-d.y(), d.x()) / length;
        normals[std::size_t(i)] = inward;
        // Along a unit normal the square reaches h * (|x| + |y|): h for an upright or level edge,
        // about 1.41 h for a diagonal one.
        offsets[std::size_t(i)] = QPointF::dotProduct(inward, points[i])
                                + h * (std::abs(inward.x()) + std::abs(inward.y()));
    }
    ConvexPolygon result;
    for (int i = 0; i < count; ++i) {
        // Corner i is where moved edges i - 1 and i cross; parallel edges have no single crossing,
        // and det would divide by zero.
        const std::size_t a = std::size_t((i + count - 1) % count), b = std::size_t(i);
        const double det = normals[a].x() * normals[b].y() - normals[a].y() * normals[b].x();
        if (std::abs(det) < 1e-12)
            return {};
        result.points[std::size_t(i)] = QPointF((offsets[a] * normals[b].y() - offsets[b] * normals[a].y()) / det,
                                               (normals[a].x() * offsets[b] - normals[b].x() * offsets[a]) / det);
    }
    result.count = count;
    // Too thin: the moved edges have passed each other and turned round.
    for (int i = 0; i < count; ++i) {
        // A square of side 10 with h = 6 has its left edge moved to 6 and its right edge to 4, so
        // its level edges reverse and the product is negative.
        const QPointF before = points[(i + 1) % count] - points[i];
        const QPointF after = result.points[std::size_t((i + 1) % count)] - result.points[std::size_t(i)];
        if (QPointF::dotProduct(before, after) <= 0)
            return {};
    }
    return result;
}

} // namespace

// The outer corners always run in the direction of positive cross(), while the inner ones keep the
// order of the points given, so the two may wind oppositely.
OutlineBand outlineBand(const QPointF *points, int count, double halfWidth)
{
    // Eight corners fill the edge arrays of shrunk() and, at four square corners each, the 32
    // places below.
    count = std::clamp(count, 0, 8);
    OutlineBand band;
    std::array<QPointF, ConvexPolygon::capacity * 2> corners;
    int n = 0;
    for (int i = 0; i < count; ++i)
        for (const double dx : {-halfWidth, halfWidth})
            for (const double dy : {-halfWidth, halfWidth})
                corners[std::size_t(n++)] = points[i] + QPointF(dx, dy);
    band.outer = convexHull(corners, n);
    if (count >= 3)
        band.inner = shrunk(points, count, halfWidth);
    return band;
}
