// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/flatmodel.h"

#include "formula/floatingpoint.h"

#include <algorithm>
#include <cmath>

namespace {

// The figure's own edge, 10 model units, and the radius of its circle.
constexpr double figureSide = 10;
// Half the diagonal of a square of side 10: a figure whose longer side is 10 lies within this
// circle when centred.
constexpr double figureRadius = 7.0710678118654755; // 5 √2

// The summands' terms worked out and added from the left in extended
// precision, rounded once: a−b is 1·a + (−1)·b.
double lengthOf(Length length, std::span<const double> summands)
{
    using checked::add;
    using checked::multiply;
    // Starts with the first term, so there must be at least one summand.
    Extended sum = multiply(length.of[0], summands[0]);
    for (std::size_t summand = 1; summand < summands.size(); ++summand)
        sum = add(sum, multiply(length.of[summand], summands[summand]));
    return checked::toDouble(sum);
}

FlatRectangle rectangleOf(const FlatArea &area, std::span<const double> summands)
{
    return {lengthOf(area.left, summands), lengthOf(area.top, summands), lengthOf(area.right, summands),
            lengthOf(area.bottom, summands)};
}

// Gives 0 for a value of exactly 0, which keeps a centred piece from moving along that axis.
double sign(double value)
{
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

} // namespace

FlatModel buildFlatModel(const Identity &identity, std::span<const double> summands)
{
    FlatModel model;
    // Summands beyond those the identity has are ignored.
    summands = summands.first(std::min(summands.size(), identity.summands.size()));
    // The three lists grow together, one entry per piece, because moveFlatPiecesApart uses one
    // index for all of them.
    for (const Piece &piece : identity.pieces) {
        model.pieces.push_back(rectangleOf(piece.area, summands));
        model.labelAreas.push_back(rectangleOf(piece.labelArea.isEmpty() ? piece.area : piece.labelArea, summands));
        model.origins.push_back(piece.comesFrom.isEmpty() ? std::nullopt
                                                          : std::optional(rectangleOf(piece.comesFrom, summands)));
    }
    // The bounds start at 0, so the point (0, 0) always counts as part of the figure. Only the
    // pieces widen them; an origin may lie outside.
    double left = 0, top = 0, right = 0, bottom = 0;
    for (const FlatRectangle &piece : model.pieces) {
        left = std::min(left, piece.left);
        top = std::min(top, piece.top);
        right = std::max(right, piece.right);
        bottom = std::max(bottom, piece.bottom);
    }
    const double side = std::max(right - left, bottom - top);
    // An infinite side cannot be scaled to 10 units, so it is reported before anything is placed.
    if (!std::isfinite(side))
        throw FloatingPointError(FloatingPointError::Kind::InvalidOperation);
    const double factor = checked::toDouble(checked::divide(figureSide, side));
    const double middleX = (left + right) / 2;
    const double middleY = (top + bottom) / 2;
    // Centres first, then scales. With a = 3, b = 2 and a figure from 0 to 5, the middle is 2.5
    // and the factor 2: the edges go to −5 and 5, the cut at 3 to 1.
    const auto place = [&](FlatRectangle &rectangle) {
        rectangle = {(rectangle.left - middleX) * factor, (rectangle.top - middleY) * factor,
                     (rectangle.right - middleX) * factor, (rectangle.bottom - middleY) * factor};
    };
    // Pieces, label areas and origins all go through the same placing, so they stay comparable in
    // model units.
    std::for_each(model.pieces.begin(), model.pieces.end(), place);
    std::for_each(model.labelAreas.begin(), model.labelAreas.end(), place);
    for (std::optional<FlatRectangle> &origin : model.origins)
        if (origin)
            place(*origin);
    model.unit = factor;
    // The figure's upper left corner after placing, from which the unit lines are counted.
    model.originX = (left - middleX) * factor;
    model.originY = (top - middleY) * factor;
    return model;
}

// Changes the model in place, so a second call would start from the moved pieces. Each piece is
// first set on its way from its origin, if it has one, then pushed outwards, then scaled.
void moveFlatPiecesApart(FlatModel &model, double apart, std::span<const double> arriving, double scale)
{
    for (std::size_t piece = 0; piece < model.pieces.size(); ++piece) {
        FlatRectangle &rectangle = model.pieces[piece];
        FlatRectangle &label = model.labelAreas[piece];
        // A piece without an entry in arriving counts as having arrived.
        const double coming = piece < arriving.size() ? arriving[piece] : 0;
        const std::optional<FlatRectangle> &origin = model.origins[piece];
        double outwards = apart + coming;
        // With coming = 2 of 8, back is 0.25: the piece stands a quarter of the way back towards
        // its origin. From 8 on it stays at the origin.
        if (origin && coming > 0) {
            // Part of the way back to where it comes from, its label with it.
            const double back = std::min(coming / flatArrivalDistance, 1.0);
            const auto along = [back](double to, double from) { return to + (from - to) * back; };
            // The label is shifted by the movement of the piece's centre and keeps its size, while
            // the piece itself may change size on the way. Both shifts must be taken before the
            // rectangle is overwritten.
            const double dx = along(rectangle.centreX(), origin->centreX()) - rectangle.centreX();
            const double dy = along(rectangle.centreY(), origin->centreY()) - rectangle.centreY();
            label = {label.left + dx, label.top + dy, label.right + dx, label.bottom + dy};
            rectangle = {along(rectangle.left, origin->left), along(rectangle.top, origin->top),
                         along(rectangle.right, origin->right), along(rectangle.bottom, origin->bottom)};
            // The arrival is already in the position, so only the gap remains to be added.
            outwards = apart;
        }
        // The direction comes from where the piece now stands. Both shifts are fixed before the
        // loop, which changes the rectangle they are read from.
        const double dx = outwards * sign(rectangle.centreX());
        const double dy = outwards * sign(rectangle.centreY());
        for (FlatRectangle *moved : {&rectangle, &label})
            *moved = {(moved->left + dx) * scale, (moved->top + dy) * scale, (moved->right + dx) * scale,
                      (moved->bottom + dy) * scale};
    }
    // The grid follows the scale only; the gap between pieces is not added to its corner.
    model.unit *= scale;
    model.originX *= scale;
    model.originY *= scale;
}

// A corner on the circle moves by at most apart along both axes, that is apart · √2 outwards. For
// apart = 5 the radius doubles, so the factor is 0.5. Distances still to be covered by arriving
// pieces are not counted.
double flatApartScale(double apart)
{
    if (apart <= 0)
        return 1;
    return figureRadius / (figureRadius + apart * std::sqrt(2.0));
}
