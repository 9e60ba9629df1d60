// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/lattice.h"

#include <cassert>

namespace {

// The first window's lattice: which of the levels 0, a and a+b each
// coordinate of points 1..27 takes.
constexpr std::array<int, 3> firstWindowLevels[27] = {
    {0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 1, 1}, // 1-4
    {1, 0, 0}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1}, // 5-8
    {2, 0, 0}, {2, 0, 1}, {2, 1, 0}, {2, 1, 1}, // 9-12
    {0, 2, 0}, {0, 2, 1}, {1, 2, 0}, {1, 2, 1}, // 13-16
    {0, 0, 2}, {1, 0, 2}, {1, 1, 2}, {0, 1, 2}, // 17-20
    {2, 2, 0}, {2, 2, 1}, {1, 2, 2}, {0, 2, 2}, // 21-24
    {2, 0, 2}, {2, 1, 2}, {2, 2, 2},            // 25-27
};

// Whether box 1..8 lies between 0 and a (piece 0) or between a and a+b
// (piece 1) along x, y and z.
constexpr std::array<int, 3> firstWindowPieces[8] = {
    {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1},
};

// Six faces a box, each packing its four lattice point numbers two decimal
// digits apiece, the first point in the last two digits.
constexpr int firstWindowFaces[8][6] = {
    {1020403, 1030705, 1020605, 5070806, 2060804, 3070804},    // box 1
    {5070806, 5091006, 5091107, 9101211, 6101208, 7111208},    // box 2
    {3070804, 13151614, 7151608, 3131404, 4081614, 3071513},   // box 3
    {2060804, 17181920, 6081918, 2042017, 2061817, 4081920},   // box 4
    {7112115, 8122216, 11212212, 7151608, 7111208, 15212216},  // box 5
    {4081614, 20192324, 8162319, 4142420, 4081920, 14162324},  // box 6
    {6101208, 18252619, 10122625, 6081918, 6102518, 8122619},  // box 7
    {8122216, 19262723, 12222726, 8162319, 8122619, 16222723}, // box 8
};

bool isFirstWindows(CubeCut::Numbering numbering)
{
    return numbering == CubeCut::Numbering::FirstWindow;
}

} // namespace

Lattice::Lattice(CubeCut::Numbering numbering, int pieces)
    : m_numbering(numbering)
    , m_pieces(pieces)
{
    // The first window's tables are those of two pieces an edge.
    assert(pieces >= 1 && pieces <= mostPieces && (!isFirstWindows(numbering) || pieces == 2));
}

std::array<int, 3> Lattice::levelsOf(int point) const
{
    if (isFirstWindows(m_numbering))
        return firstWindowLevels[point - 1];
    const int side = m_pieces + 1;
    return {(point - 1) / (side * side), (point - 1) / side % side, (point - 1) % side};
}

int Lattice::point(int i, int j, int k) const
{
    if (isFirstWindows(m_numbering)) {
        for (int n = 1; n <= pointCount(); ++n)
            if (firstWindowLevels[n - 1] == std::array{i, j, k})
                return n;
        return 0;
    }
    const int side = m_pieces + 1;
    return 1 + side * side * i + side * j + k;
}

std::array<int, 3> Lattice::piecesOf(int box) const
{
    if (isFirstWindows(m_numbering))
        return firstWindowPieces[box - 1];
    return {(box - 1) / (m_pieces * m_pieces), (box - 1) / m_pieces % m_pieces, (box - 1) % m_pieces};
}

int Lattice::box(int i, int j, int k) const
{
    if (isFirstWindows(m_numbering)) {
        for (int n = 1; n <= boxCount(); ++n)
            if (firstWindowPieces[n - 1] == std::array{i, j, k})
                return n;
        return 0;
    }
    return 1 + m_pieces * m_pieces * i + m_pieces * j + k;
}

std::array<Face, 6> Lattice::faces(int box) const
{
    std::array<Face, 6> faces;
    if (isFirstWindows(m_numbering)) {
        for (std::size_t f = 0; f < 6; ++f) {
            int packed = firstWindowFaces[box - 1][f];
            for (int &number : faces[f]) {
                number = packed % 100;
                packed /= 100;
            }
        }
        return faces;
    }
    const auto [i, j, k] = piecesOf(box);
    const auto p = [this](int x, int y, int z) { return point(x, y, z); };
    for (int side = 0; side < 2; ++side) {
        const int x = i + side, y = j + side, z = k + side;
        faces[std::size_t(side)] = {p(x, j, k), p(x, j + 1, k), p(x, j + 1, k + 1), p(x, j, k + 1)};
        faces[std::size_t(2 + side)] = {p(i, y, k), p(i + 1, y, k), p(i + 1, y, k + 1), p(i, y, k + 1)};
        faces[std::size_t(4 + side)] = {p(i, j, z), p(i + 1, j, z), p(i + 1, j + 1, z), p(i, j + 1, z)};
    }
    return faces;
}
