// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/explosion.h"

#include <cmath>

double explodedScale(double apart)
{
    return apart <= 0 ? 1 : closedCubeRadius / (closedCubeRadius + apart);
}

void explodeCubeModel(TCubeModel &model, const std::array<double, 8> &distances, double scale)
{
    model.boxScale = scale;
    for (int box = 1; box <= 8; ++box) {
        TVec3 &centre = model.centre(box);
        const double length = std::sqrt(centre.x * centre.x + centre.y * centre.y + centre.z * centre.z);
        const double distance = distances[std::size_t(box - 1)];
        const double along = length > 0 ? distance / length : 0;
        const TVec3 shift{centre.x * along, centre.y * along, centre.z * along};
        model.boxShifts[std::size_t(box - 1)] = shift;
        centre = {(centre.x + shift.x) * scale, (centre.y + shift.y) * scale, (centre.z + shift.z) * scale};
    }
}
