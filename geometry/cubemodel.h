// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/vec3.h"

#include <array>

// The cube of edge a+b cut into the eight boxes of (a+b)³, scaled to an edge
// of 10 model units and centred on the origin.
//
// Lattice points are numbered 1 to 27 and boxes 1 to 8, as the face table
// names them; point(n) and centre(k) take those numbers.
struct TCubeModel
{
    std::array<TVec3, 27> latticePoints;
    std::array<TVec3, 8> boxCentres;
    // Box numbers in the order they are painted, farthest first once sorted.
    std::array<int, 8> drawOrder{1, 2, 3, 4, 5, 6, 7, 8};
    // With the boxes apart (see explosion.h): how far each box is moved, and
    // the factor the whole is drawn smaller by. The lattice points stay those
    // of the closed cube, which the boxes share.
    std::array<TVec3, 8> boxShifts{};
    double boxScale = 1;

    TVec3 &point(int number) { return latticePoints[std::size_t(number - 1)]; }
    const TVec3 &point(int number) const { return latticePoints[std::size_t(number - 1)]; }
    TVec3 &centre(int box) { return boxCentres[std::size_t(box - 1)]; }
    const TVec3 &centre(int box) const { return boxCentres[std::size_t(box - 1)]; }

    // Lattice point `number` as a corner of `box`, where that box now is;
    // for the closed cube the lattice point itself.
    TVec3 boxPoint(int box, int number) const
    {
        const TVec3 &p = point(number);
        const TVec3 &shift = boxShifts[std::size_t(box - 1)];
        return {(p.x + shift.x) * boxScale, (p.y + shift.y) * boxScale, (p.z + shift.z) * boxScale};
    }
};

// Builds the model for a > 0 and b > 0. a and b are scaled by 10 / (a+b) first.
// Throws FloatingPointError: an overflow when a+b is so small that the factor
// exceeds a double, an invalid operation when a or b is infinite.
TCubeModel BuildCubeModel(double a, double b);
