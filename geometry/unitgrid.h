// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/cubemodel.h"
#include "geometry/paintorder.h"

#include <array>
#include <span>

// Unit cubes to count: where a and b are whole numbers, each face of a box is
// divided into its unit squares by lines across it at every whole unit.

// The largest a or b whose unit squares are drawn: beyond it they are too
// small to count.
inline constexpr int largestUnitCount = 12;

// Whether the summands (a and b, or a, b and c) are whole numbers from 1 to
// largestUnitCount.
bool unitSquaresPossible(std::span<const double> summands);

struct GridLine
{
    TVec3 from;
    TVec3 to;
};

// The lines across one face, at most largestUnitCount - 1 in each direction.
struct FaceGrid
{
    std::array<GridLine, 2 * (largestUnitCount - 1)> lines;
    int count = 0;
};

// The lines that divide the face (its corners in polygon order) of `box`
// into unit squares, where the box now is, for a cube of edge `unitEdge`
// units (a + b, a + b + c). Each line runs from one edge of the face to the
// opposite one.
FaceGrid faceGrid(const TCubeModel &model, int box, const Face &face, int unitEdge);
