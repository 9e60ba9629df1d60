// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/explosion.h"

#include <cmath>

namespace {

// Moves the boxes of a built model apart, by the rule its cut names, and notes the scale for
// drawing. Both rules leave the lattice points alone and store unscaled shifts, which
// TCubeModel::boxPoint adds before it scales. The rule from the centre also moves and scales the
// box centres in place, so a second run on the same model would start from centres already moved.
void explodeFromTheCentre(TCubeModel &model, std::span<const double> distances, double scale)
{
    for (int box = 1; box <= model.boxCount; ++box) {
        TVec3 &centre = model.centre(box);
        const double length = std::sqrt(centre.x * centre.x + centre.y * centre.y + centre.z * centre.z);
        const double distance = distances[std::size_t(box - 1)];
        // A box centred on the origin has no direction; 0 keeps it there and avoids dividing by
        // zero.
        const double along = length > 0 ? distance / length : 0;
        const TVec3 shift{centre.x * along, centre.y * along, centre.z * along};
        model.boxShifts[std::size_t(box - 1)] = shift;
        centre = {(centre.x + shift.x) * scale, (centre.y + shift.y) * scale, (centre.z + shift.z) * scale};
    }
}

void explodeAlongTheAxes(TCubeModel &model, std::span<const double> distances)
{
    const Lattice &lattice = model.lattice;
    const int far = lattice.pieces();
    // The directions in the turned model: along the cube's own axes.
    const auto axis = [&](int i, int j, int k) {
        // Read from the lattice points, so the axes follow whatever turn the points have been
        // given.
        const TVec3 &from = model.point(lattice.point(0, 0, 0));
        const TVec3 &to = model.point(lattice.point(i, j, k));
        const double length = std::hypot(to.x - from.x, to.y - from.y, to.z - from.z);
        return TVec3{(to.x - from.x) / length, (to.y - from.y) / length, (to.z - from.z) / length};
    };
    const std::array<TVec3, 3> axes{axis(far, 0, 0), axis(0, far, 0), axis(0, 0, far)};
    // Two pieces give 0.5, so the boxes move by half the distance either way; three give 1, so
    // they move by −1, 0 and +1 times it.
    const double middle = (far - 1) / 2.0;
    for (int box = 1; box <= model.boxCount; ++box) {
        const std::array<int, 3> pieces = lattice.piecesOf(box);
        const double distance = distances[std::size_t(box - 1)];
        TVec3 shift;
        for (std::size_t axisIndex = 0; axisIndex < 3; ++axisIndex) {
            const double along = distance * (pieces[axisIndex] - middle);
            shift.x += axes[axisIndex].x * along;
            shift.y += axes[axisIndex].y * along;
            shift.z += axes[axisIndex].z * along;
        }
        model.boxShifts[std::size_t(box - 1)] = shift;
    }
}

} // namespace

double explodedScale(CubeCut::Apart rule, double apart)
{
    if (apart <= 0)
        return 1;
    // Radius over radius plus farthest move: along the axes, apart 1 adds √3, a fifth of the
    // radius, and gives 1 / 1.2, about 0.83.
    return rule == CubeCut::Apart::AlongAxes ? closedCubeRadius / (closedCubeRadius + apart * std::sqrt(3.0))
                                             : closedCubeRadius / (closedCubeRadius + apart);
}

void explodeCubeModel(TCubeModel &model, std::span<const double> distances, double scale)
{
    model.boxScale = scale;
    switch (model.cut.apart) {
    case CubeCut::Apart::FromCentre:
        explodeFromTheCentre(model, distances, scale);
        return;
    case CubeCut::Apart::AlongAxes:
        explodeAlongTheAxes(model, distances);
        return;
    }
}
