// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/paintorder.h"
#include "geometry/vec3.h"

#include <array>

// The cube of edge a+b+c cut into the 27 boxes of (a+b+c)³, scaled to an
// edge of 10 model units and centred on the origin, as the binomial's cube.
//
// Along each axis the edge is cut into the pieces a, b and c: the lattice
// has 4 levels a side, 0, a, a+b and a+b+c. Lattice point (i, j, k), each
// 0..3, has the number 1 + 16i + 4j + k; box (i, j, k), each 0..2 (piece a,
// b or c along x, y, z), the number 1 + 9i + 3j + k. point(n) and boxPoint()
// take those numbers, as the binomial's model does.
struct TrinomialModel
{
    static constexpr int boxCount = 27;

    std::array<TVec3, 64> latticePoints;
    // Box numbers in the order they are painted, farthest first once sorted.
    std::array<int, boxCount> drawOrder{};
    // With the boxes apart: how far each box is moved, and the factor the
    // whole is drawn smaller by. The lattice stays that of the closed cube.
    std::array<TVec3, boxCount> boxShifts{};
    double boxScale = 1;

    TVec3 &point(int number) { return latticePoints[std::size_t(number - 1)]; }
    const TVec3 &point(int number) const { return latticePoints[std::size_t(number - 1)]; }

    TVec3 boxPoint(int box, int number) const
    {
        const TVec3 &p = point(number);
        const TVec3 &shift = boxShifts[std::size_t(box - 1)];
        return {(p.x + shift.x) * boxScale, (p.y + shift.y) * boxScale, (p.z + shift.z) * boxScale};
    }
};

constexpr int trinomialPoint(int i, int j, int k)
{
    return 1 + 16 * i + 4 * j + k;
}

constexpr int trinomialBox(int i, int j, int k)
{
    return 1 + 9 * i + 3 * j + k;
}

// Which piece (0: a, 1: b, 2: c) box 1..27 is along x, y and z.
constexpr std::array<int, 3> trinomialPieces(int box)
{
    return {(box - 1) / 9, (box - 1) / 3 % 3, (box - 1) % 3};
}

// Builds the model for a, b and c > 0; they are scaled by 10 / (a+b+c) first.
// Throws FloatingPointError as BuildCubeModel does.
TrinomialModel BuildTrinomialModel(double a, double b, double c);

// The six faces of box 1..27, lattice point numbers in polygon order: the
// two faces across x, then across y, then across z.
std::array<Face, 6> trinomialFacesOf(int box);

// Face numbers 1..6 of a box, farthest first, by the mean turned z of their
// corners (as a binomial box's faces).
std::array<int, 6> trinomialFaceOrder(const TrinomialModel &model, int box);

// Sorts the draw order for the turned model. The boxes are a grid of boxes
// parted by planes across the axes, and a box can only cover one that lies
// farther along every axis in which the two differ; so a box comes after
// every box whose rank (its pieces counted along the axes in the direction
// away from the viewer) is larger. This holds at any angle and for any
// lengths, also with the boxes apart (see explodeTrinomialModel).
void sortTrinomialDrawOrder(TrinomialModel &model);

// Takes the cube apart: box (i, j, k) moves by distances[box] along
// (i-1, j-1, k-1), so the boxes stay parted by planes across the axes with a
// gap of at least the smaller distance, and the whole is drawn smaller by
// `scale`. The middle box (b, b, b pieces) stays where it is.
void explodeTrinomialModel(TrinomialModel &model, const std::array<double, TrinomialModel::boxCount> &distances,
                           double scale);

// The factor the picture is drawn smaller by with every box `apart` apart:
// the farthest corner then moves by at most apart · √3, and the whole stays
// inside the sphere around the closed cube.
double trinomialExplodedScale(double apart);
