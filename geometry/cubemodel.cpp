// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/cubemodel.h"

#include "formula/floatingpoint.h"

TCubeModel::TCubeModel(const CubeCut &cut, int pieces)
    : cut(cut)
    , lattice(cut.numbering, pieces)
    , pointCount(lattice.pointCount())
    , boxCount(lattice.boxCount())
{
    for (int box = 1; box <= boxCount; ++box)
        drawOrder[std::size_t(box - 1)] = box;
}

TCubeModel BuildCubeModel(const CubeCut &cut, std::span<const double> summands)
{
    using checked::add;
    using checked::divide;
    using checked::toDouble;

    const int pieces = int(summands.size());
    TCubeModel model(cut, pieces);

    // The edge becomes 10 model units whatever the summands are.
    Extended total = summands[0];
    for (std::size_t summand = 1; summand < summands.size(); ++summand)
        total = add(total, summands[summand]);
    const double factor = toDouble(divide(10, total));
    std::array<double, Lattice::mostPieces> widths{};
    for (std::size_t piece = 0; piece < summands.size(); ++piece)
        widths[piece] = toDouble(checked::multiply(factor, summands[piece]));

    // The levels 0, a, a+b, … along each axis, and their middles, where the
    // box centres lie.
    std::array<Extended, Lattice::mostPieces + 1> levels{};
    for (int piece = 0; piece < pieces; ++piece)
        levels[std::size_t(piece + 1)] =
            piece == 0 ? Extended(widths[0]) : add(levels[std::size_t(piece)], widths[std::size_t(piece)]);
    std::array<double, Lattice::mostPieces> middles{};
    for (int piece = 0; piece < pieces; ++piece)
        middles[std::size_t(piece)] = toDouble(add(divide(widths[std::size_t(piece)], 2), levels[std::size_t(piece)]));

    // Centred on the origin, so that the cube turns about its own centre.
    // The first window's model has always rounded each level to a double
    // before centring it.
    const Extended half = divide(levels[std::size_t(pieces)], 2);
    const bool roundsLevels = cut.numbering == CubeCut::Numbering::FirstWindow;
    std::array<double, Lattice::mostPieces + 1> centred{};
    for (int level = 0; level <= pieces; ++level) {
        const Extended exact = levels[std::size_t(level)];
        centred[std::size_t(level)] =
            toDouble(checked::subtract(roundsLevels ? Extended(toDouble(exact)) : exact, half));
    }
    for (int n = 1; n <= model.pointCount; ++n) {
        const auto [i, j, k] = model.lattice.levelsOf(n);
        model.point(n) = {centred[std::size_t(i)], centred[std::size_t(j)], centred[std::size_t(k)]};
    }
    const auto centredMiddle = [&](int piece) {
        return toDouble(checked::subtract(middles[std::size_t(piece)], half));
    };
    for (int box = 1; box <= model.boxCount; ++box) {
        const auto [i, j, k] = model.lattice.piecesOf(box);
        model.centre(box) = {centredMiddle(i), centredMiddle(j), centredMiddle(k)};
    }
    return model;
}
