// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/lattice.h"
#include "geometry/vec3.h"

#include <array>
#include <span>

struct CubeCut;

// The cube of edge a+b (or a+b+c) cut into the boxes of its identity,
// scaled to an edge of 10 model units and centred on the origin: for (a+b)³
// 27 lattice points and 8 boxes, for (a+b+c)³ 64 and 27.
//
// point(n) and centre(k) take the lattice's point and box numbers.
struct TCubeModel
{
    TCubeModel(const CubeCut &cut, int pieces);

    CubeCut cut;
    Lattice lattice;
    int pointCount = 0;
    int boxCount = 0;
    std::array<TVec3, Lattice::mostPoints> latticePoints{};
    std::array<TVec3, Lattice::mostBoxes> boxCentres{};
    // Box numbers in the order they are painted, farthest first once sorted.
    std::array<int, Lattice::mostBoxes> drawOrder{};
    // With the boxes apart (see explosion.h): how far each box is moved, and
    // the factor the whole is drawn smaller by. The lattice points stay those
    // of the closed cube, which the boxes share.
    std::array<TVec3, Lattice::mostBoxes> boxShifts{};
    double boxScale = 1;

    TVec3 &point(int number) { return latticePoints[std::size_t(number - 1)]; }
    const TVec3 &point(int number) const { return latticePoints[std::size_t(number - 1)]; }
    TVec3 &centre(int box) { return boxCentres[std::size_t(box - 1)]; }
    const TVec3 &centre(int box) const { return boxCentres[std::size_t(box - 1)]; }
    // The model's own points, centres and order, without the room to spare.
    std::span<TVec3> points() { return std::span(latticePoints).first(std::size_t(pointCount)); }
    std::span<TVec3> centres() { return std::span(boxCentres).first(std::size_t(boxCount)); }
    std::span<const TVec3> points() const { return std::span(latticePoints).first(std::size_t(pointCount)); }
    std::span<const TVec3> centres() const { return std::span(boxCentres).first(std::size_t(boxCount)); }
    std::span<const int> order() const { return std::span(drawOrder).first(std::size_t(boxCount)); }

    // Lattice point `number` as a corner of `box`, where that box now is;
    // for the closed cube the lattice point itself.
    TVec3 boxPoint(int box, int number) const
    {
        const TVec3 &p = point(number);
        const TVec3 &shift = boxShifts[std::size_t(box - 1)];
        return {(p.x + shift.x) * boxScale, (p.y + shift.y) * boxScale, (p.z + shift.z) * boxScale};
    }
};

// Builds the model of the cut for the summands, each > 0, a piece of the
// edge each; they are scaled by 10 / (a+b…) first. Throws FloatingPointError:
// an overflow when their sum is so small that the factor exceeds a double,
// an invalid operation when one is infinite.
TCubeModel BuildCubeModel(const CubeCut &cut, std::span<const double> summands);
