// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/unitgrid.h"

#include <algorithm>
#include <cmath>

namespace {

bool isWholeCount(double value)
{
    return value >= 1 && value <= largestUnitCount && value == std::floor(value);
}

TVec3 between(const TVec3 &from, const TVec3 &to, double t)
{
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t};
}

// How many units an edge of the closed cube is long: the model's edge is 10.
int unitsAlong(const TVec3 &from, const TVec3 &to, int unitEdge)
{
    const double length = std::hypot(to.x - from.x, to.y - from.y, to.z - from.z);
    return int(std::lround(length * unitEdge / 10));
}

} // namespace

FaceGrid faceGrid(const TCubeModel &model, int box, const Face &face, int unitEdge)
{
    FaceGrid grid;
    std::array<TVec3, 4> corner;
    for (std::size_t i = 0; i < corner.size(); ++i)
        corner[i] = model.boxPoint(box, face[i]);

    // Lines across the edges 0-1 and 3-2, then across 0-3 and 1-2; the
    // lengths come from the lattice, which turning and moving apart keep.
    const int alongFirst = unitsAlong(model.point(face[0]), model.point(face[1]), unitEdge);
    const int alongSecond = unitsAlong(model.point(face[0]), model.point(face[3]), unitEdge);
    const auto addLines = [&](int units, const TVec3 &a0, const TVec3 &a1, const TVec3 &b0, const TVec3 &b1) {
        for (int step = 1; step < units && step < largestUnitCount; ++step) {
            const double t = double(step) / units;
            grid.lines[std::size_t(grid.count++)] = {between(a0, a1, t), between(b0, b1, t)};
        }
    };
    addLines(alongFirst, corner[0], corner[1], corner[3], corner[2]);
    addLines(alongSecond, corner[0], corner[3], corner[1], corner[2]);
    return grid;
}

bool unitSquaresPossible(std::span<const double> summands)
{
    return !summands.empty() && std::all_of(summands.begin(), summands.end(), isWholeCount);
}
