// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/trinomialmodel.h"

#include "formula/floatingpoint.h"
#include "geometry/explosion.h"

#include <algorithm>
#include <cmath>

// Builds the cube of (a+b+c)³ as 64 lattice points and 27 boxes, orders its boxes and faces for
// painting, and moves the boxes apart. Boxes own no corners: they share the lattice points, and a
// box's place is found from its number by arithmetic. Sorting and moving apart both read the
// directions of the cube's axes from the lattice points, so they belong after the model has been
// turned. Moving apart leaves the lattice itself untouched and only fills the shifts and the scale
// that boxPoint applies.
TrinomialModel BuildTrinomialModel(double a, double b, double c)
{
    using checked::add;
    using checked::multiply;
    using checked::toDouble;

    const double factor = toDouble(checked::divide(10, add(add(a, b), c)));
    const double na = toDouble(multiply(factor, a));
    const double nb = toDouble(multiply(factor, b));
    const double nc = toDouble(multiply(factor, c));
    // The edge is summed from the rounded lengths instead of being taken as 10, so the outer
    // levels lie evenly about the origin. For a = 3, b = 4, c = 2 the factor is 10/9 and the
    // levels are about -5, -1.67, 2.78 and 5.
    const Extended edge = add(add(na, nb), nc);
    const Extended half = checked::divide(edge, 2);
    // The four levels along each axis, centred on the origin.
    const std::array<double, 4> levels{toDouble(checked::subtract(0, half)),
                                       toDouble(checked::subtract(na, half)),
                                       toDouble(checked::subtract(add(na, nb), half)),
                                       toDouble(checked::subtract(edge, half))};

    TrinomialModel model;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k)
                model.point(trinomialPoint(i, j, k)) = {levels[std::size_t(i)], levels[std::size_t(j)],
                                                        levels[std::size_t(k)]};
    // Plain number order, which is no painting order until sortTrinomialDrawOrder has run.
    for (int box = 1; box <= TrinomialModel::boxCount; ++box)
        model.drawOrder[std::size_t(box - 1)] = box;
    return model;
}

std::array<Face, 6> trinomialFacesOf(int box)
{
    const auto [i, j, k] = trinomialPieces(box);
    const auto p = trinomialPoint;
    std::array<Face, 6> faces;
    for (int side = 0; side < 2; ++side) {
        // Side 0 is the face at the box's lower level, side 1 the one at its upper level. Box 1
        // gets the points 1, 5, 6, 2 as its first face, walking round the edge so that no side of
        // the polygon crosses another.
        const int x = i + side, y = j + side, z = k + side;
        faces[std::size_t(side)] = {p(x, j, k), p(x, j + 1, k), p(x, j + 1, k + 1), p(x, j, k + 1)};
        faces[std::size_t(2 + side)] = {p(i, y, k), p(i + 1, y, k), p(i + 1, y, k + 1), p(i, y, k + 1)};
        faces[std::size_t(4 + side)] = {p(i, j, z), p(i + 1, j, z), p(i + 1, j + 1, z), p(i, j + 1, z)};
    }
    return faces;
}

std::array<int, 6> trinomialFaceOrder(const TrinomialModel &model, int box)
{
    const std::array<Face, 6> faces = trinomialFacesOf(box);
    std::array<double, 6> depths;
    std::array<int, 6> order{1, 2, 3, 4, 5, 6};
    for (std::size_t f = 0; f < 6; ++f) {
        double sum = 0;
        for (int point : faces[f])
            sum += model.point(point).z;
        depths[f] = sum / 4;
    }
    exchangeSort(depths, order);
    return order;
}

void sortTrinomialDrawOrder(TrinomialModel &model)
{
    // Whether z grows (1), falls (-1) or stays along each axis of the cube.
    const auto direction = [&](int i, int j, int k) {
        // The whole edge from point 1 to the far corner gives the sign for all boxes at once,
        // since their edges run parallel to it.
        const double dz = model.point(trinomialPoint(i, j, k)).z - model.point(trinomialPoint(0, 0, 0)).z;
        return dz > 0 ? 1 : dz < 0 ? -1 : 0;
    };
    const std::array<int, 3> away{direction(3, 0, 0), direction(0, 3, 0), direction(0, 0, 3)};
    std::array<int, TrinomialModel::boxCount> rank;
    for (int box = 1; box <= TrinomialModel::boxCount; ++box) {
        const std::array<int, 3> pieces = trinomialPieces(box);
        // With away = {1, 1, -1}, box 19 of pieces (2, 0, 0) has rank 2 and box 3 of pieces (0, 0,
        // 2) rank -2, so 19 is painted first.
        rank[std::size_t(box - 1)] = away[0] * pieces[0] + away[1] * pieces[1] + away[2] * pieces[2];
        model.drawOrder[std::size_t(box - 1)] = box;
    }
    // Boxes of equal rank keep the ascending order just filled in, so the same directions give the
    // same order each time.
    std::stable_sort(model.drawOrder.begin(), model.drawOrder.end(),
                     [&](int first, int second) { return rank[std::size_t(first - 1)] > rank[std::size_t(second - 1)]; });
}

void explodeTrinomialModel(TrinomialModel &model, const std::array<double, TrinomialModel::boxCount> &distances,
                           double scale)
{
    model.boxScale = scale;
    // The directions in the turned model: along the cube's own axes.
    const auto axis = [&](int i, int j, int k) {
        const TVec3 &from = model.point(trinomialPoint(0, 0, 0));
        const TVec3 &to = model.point(trinomialPoint(i, j, k));
        // The length is above zero because a, b and c are, so the divisions below give a unit
        // vector.
        const double length = std::hypot(to.x - from.x, to.y - from.y, to.z - from.z);
        return TVec3{(to.x - from.x) / length, (to.y - from.y) / length, (to.z - from.z) / length};
    };
    const std::array<TVec3, 3> axes{axis(3, 0, 0), axis(0, 3, 0), axis(0, 0, 3)};
    for (int box = 1; box <= TrinomialModel::boxCount; ++box) {
        const std::array<int, 3> pieces = trinomialPieces(box);
        const double distance = distances[std::size_t(box - 1)];
        TVec3 shift;
        for (std::size_t axisIndex = 0; axisIndex < 3; ++axisIndex) {
            // Pieces 0, 1 and 2 become steps of -1, 0 and 1. With distance 2, box 1 moves by -2
            // along each axis, while box 14, the middle one, gets no shift whatever its distance.
            const double along = distance * (pieces[axisIndex] - 1);
            shift.x += axes[axisIndex].x * along;
            shift.y += axes[axisIndex].y * along;
            shift.z += axes[axisIndex].z * along;
        }
        model.boxShifts[std::size_t(box - 1)] = shift;
    }
}

double trinomialExplodedScale(double apart)
{
    // A corner box moves by apart along three perpendicular axes, hence the root of 3. Where that
    // way equals closedCubeRadius the factor is 1/2; for zero or less the picture keeps its size.
    return apart <= 0 ? 1 : closedCubeRadius / (closedCubeRadius + apart * std::sqrt(3.0));
}
