// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "identity/identity.h"

#include <optional>
#include <span>
#include <vector>

// The picture of a formula shown face-on, a square of side a+b, say, cut
// into its pieces: rectangles in model units, x to the right and y
// downwards, the whole figure scaled so that its longer side is 10 units
// (as the cube's edge) and centred on the origin. Nothing turns it; the
// projection of the cube's picture draws it, at z = 0.
struct FlatRectangle
{
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    double width() const { return right - left; }
    double height() const { return bottom - top; }
    double centreX() const { return (left + right) / 2; }
    double centreY() const { return (top + bottom) / 2; }
};

struct FlatModel
{
    // Piece k (box k + 1 of the identity) where it now is, and the part of
    // it that carries its label.
    std::vector<FlatRectangle> pieces;
    std::vector<FlatRectangle> labelAreas;
    // Where the build moves a piece from; none where it comes from outside.
    std::vector<std::optional<FlatRectangle>> origins;
    // Model units per unit of length (a = 3 is three of them): where the
    // lines between unit squares lie, counted from the figure's corner.
    double unit = 0;
    double originX = 0;
    double originY = 0;
};

// The pieces for these summands (each > 0, a > b for a difference). Throws
// FloatingPointError where the figure is too small or too large to scale
// (an overflow) or a length is infinite (an invalid operation).
FlatModel buildFlatModel(const Identity &identity, std::span<const double> summands);

// How far a piece still has to come when the build starts bringing it, in
// model units: the build's start distance.
inline constexpr double flatArrivalDistance = 8;

// Moves each piece away from the figure's centre by `apart` plus, while
// the build brings it, arriving[k] along x and along y (in the direction
// its own centre lies; not along an axis on which it is centred), then
// draws the whole smaller by `scale` around the centre. A piece with an
// origin comes from there instead: arriving[k] / flatArrivalDistance of the
// way back towards it. The unit squares move and shrink with their pieces.
void moveFlatPiecesApart(FlatModel &model, double apart, std::span<const double> arriving, double scale);

// The factor the flat figure is drawn smaller by with its pieces `apart`
// apart: the figure and its moved pieces stay within the closed figure's
// circle.
double flatApartScale(double apart);
