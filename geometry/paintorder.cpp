// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/paintorder.h"

#include <algorithm>
#include <utility>

namespace {

// Settles what is painted before what: the boxes of a turned cube model, and the six faces within
// one box. The model's cut picks one of two rules for the boxes; both refill the draw order with
// ascending box numbers before sorting, so an earlier order has no influence. The z values must
// already be turned when the sorting starts.
void sortByCentreDepth(TCubeModel &model)
{
    std::array<double, Lattice::mostBoxes> depths;
    for (int box = 1; box <= model.boxCount; ++box) {
        depths[std::size_t(box - 1)] = model.centre(box).z;
        model.drawOrder[std::size_t(box - 1)] = box;
    }
    const std::size_t boxes = std::size_t(model.boxCount);
    exchangeSort(std::span(depths).first(boxes), std::span(model.drawOrder).first(boxes));
}

void sortByRank(TCubeModel &model)
{
    const Lattice &lattice = model.lattice;
    const int far = lattice.pieces();
    // Whether z grows (1), falls (-1) or stays along each axis of the cube.
    const auto direction = [&](int i, int j, int k) {
        const double dz = model.point(lattice.point(i, j, k)).z - model.point(lattice.point(0, 0, 0)).z;
        return dz > 0 ? 1 : dz < 0 ? -1 : 0;
    };
    const std::array<int, 3> away{direction(far, 0, 0), direction(0, far, 0), direction(0, 0, far)};
    std::array<int, Lattice::mostBoxes> rank;
    for (int box = 1; box <= model.boxCount; ++box) {
        const std::array<int, 3> pieces = lattice.piecesOf(box);
        // With away = {1, -1, 0}, a box of pieces (1, 0, 0) gets rank 1 and one of (0, 1, 0) rank
        // -1, so the first is painted earlier.
        rank[std::size_t(box - 1)] = away[0] * pieces[0] + away[1] * pieces[1] + away[2] * pieces[2];
        model.drawOrder[std::size_t(box - 1)] = box;
    }
    std::stable_sort(model.drawOrder.begin(), model.drawOrder.begin() + model.boxCount,
                     [&](int first, int second) { return rank[std::size_t(first - 1)] > rank[std::size_t(second - 1)]; });
}

} // namespace

void exchangeSort(std::span<double> depths, std::span<int> numbers)
{
    // Comparing i + 1 with the size, not i with size - 1, keeps an empty span from wrapping
    // around.
    for (std::size_t i = 0; i + 1 < depths.size(); ++i) {
        for (std::size_t j = i + 1; j < depths.size(); ++j) {
            // A swap with a later entry can reverse ties: depths {1, 1, 2} with numbers {1, 2, 3}
            // end as numbers {3, 2, 1}.
            if (depths[i] < depths[j]) {
                std::swap(depths[i], depths[j]);
                std::swap(numbers[i], numbers[j]);
            }
        }
    }
}

void sortDrawOrder(TCubeModel &model)
{
    switch (model.cut.order) {
    case CubeCut::Order::CentreDepth:
        sortByCentreDepth(model);
        return;
    case CubeCut::Order::RankAlongAxes:
        sortByRank(model);
        return;
    }
}

double faceDepth(const TCubeModel &model, const Face &face)
{
    double sum = 0;
    for (int point : face)
        sum += model.point(point).z;
    return sum / 4;
}

std::array<int, 6> faceOrder(const TCubeModel &model, int box)
{
    const std::array<Face, 6> faces = model.lattice.faces(box);
    std::array<double, 6> depths;
    std::array<int, 6> order{1, 2, 3, 4, 5, 6};
    for (std::size_t f = 0; f < 6; ++f)
        depths[f] = faceDepth(model, faces[f]);
    // Entry f of both arrays belongs to face f + 1 until the sort moves them together.
    exchangeSort(depths, order);
    return order;
}
