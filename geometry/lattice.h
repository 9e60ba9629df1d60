// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "identity/identity.h"

#include <array>

// The four lattice point numbers of a face of a box, in polygon order.
using Face = std::array<int, 4>;

// How a cube cut into `pieces` along each edge is numbered: its lattice of
// (pieces + 1)³ points at the levels 0..pieces along each axis, and its
// pieces³ boxes, piece 0..pieces−1 along each axis. Point and box numbers
// start at 1.
//
// The first window's numbering is its own: point 1 is (0, 0, 0), point 9
// (2, 0, 0), box 2 the box beyond a along x; the regular numbering counts
// k fastest, then j, then i.
class Lattice
{
public:
    static constexpr int mostPieces = 3;
    static constexpr int mostPoints = (mostPieces + 1) * (mostPieces + 1) * (mostPieces + 1);
    static constexpr int mostBoxes = mostPieces * mostPieces * mostPieces;

    Lattice(CubeCut::Numbering numbering, int pieces);

    int pieces() const { return m_pieces; }
    int pointCount() const { return (m_pieces + 1) * (m_pieces + 1) * (m_pieces + 1); }
    int boxCount() const { return m_pieces * m_pieces * m_pieces; }

    // The levels (0..pieces) of point 1..pointCount along x, y and z.
    std::array<int, 3> levelsOf(int point) const;
    // The number of the point at these levels.
    int point(int i, int j, int k) const;
    // The pieces (0..pieces−1) of box 1..boxCount along x, y and z.
    std::array<int, 3> piecesOf(int box) const;
    // The number of the box of these pieces.
    int box(int i, int j, int k) const;
    // The six faces of a box: in the first window's numbering its constant
    // face table; otherwise the two faces across x, then across y, then
    // across z.
    std::array<Face, 6> faces(int box) const;

private:
    CubeCut::Numbering m_numbering;
    int m_pieces;
};
