// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/cubemodel.h"

#include "formula/floatingpoint.h"

namespace {

// Which of the levels 0, a and s each coordinate of lattice points 1..27 takes.
enum Level { Zero, A, S };
constexpr Level latticeLevels[27][3] = {
    {Zero, Zero, Zero}, {Zero, Zero, A}, {Zero, A, Zero}, {Zero, A, A},    // 1-4
    {A, Zero, Zero},    {A, Zero, A},    {A, A, Zero},    {A, A, A},       // 5-8
    {S, Zero, Zero},    {S, Zero, A},    {S, A, Zero},    {S, A, A},       // 9-12
    {Zero, S, Zero},    {Zero, S, A},    {A, S, Zero},    {A, S, A},       // 13-16
    {Zero, Zero, S},    {A, Zero, S},    {A, A, S},       {Zero, A, S},    // 17-20
    {S, S, Zero},       {S, S, A},       {A, S, S},       {Zero, S, S},    // 21-24
    {S, Zero, S},       {S, A, S},       {S, S, S},                        // 25-27
};

// Whether box 1..8 lies between 0 and a (near) or between a and s (far) along x, y, z.
constexpr bool boxIsFar[8][3] = {
    {false, false, false}, {true, false, false}, {false, true, false}, {false, false, true},
    {true, true, false},   {false, true, true},  {true, false, true},  {true, true, true},
};

} // namespace

TCubeModel BuildCubeModel(double a, double b)
{
    using checked::add;
    using checked::multiply;
    using checked::toDouble;

    // The edge becomes 10 model units whatever a and b are.
    const double factor = toDouble(checked::divide(10, add(a, b)));
    const double na = toDouble(multiply(factor, a));
    const double nb = toDouble(multiply(factor, b));
    const double s = toDouble(add(na, nb));

    TCubeModel model;
    const double levels[] = {0, na, s};
    for (int n = 1; n <= 27; ++n) {
        const Level *level = latticeLevels[n - 1];
        model.point(n) = {levels[level[0]], levels[level[1]], levels[level[2]]};
    }
    const double nearMiddle = toDouble(checked::divide(na, 2));
    const double farMiddle = toDouble(add(checked::divide(nb, 2), na));
    for (int box = 1; box <= 8; ++box) {
        const bool *far = boxIsFar[box - 1];
        model.centre(box) = {far[0] ? farMiddle : nearMiddle, far[1] ? farMiddle : nearMiddle,
                             far[2] ? farMiddle : nearMiddle};
    }

    // Centre the cube on the origin, so that it turns about its own centre.
    const Extended half = checked::divide(add(na, nb), 2);
    const auto centred = [&](double coordinate) { return toDouble(checked::subtract(coordinate, half)); };
    for (TVec3 &p : model.latticePoints)
        p = {centred(p.x), centred(p.y), centred(p.z)};
    for (TVec3 &c : model.boxCentres)
        c = {centred(c.x), centred(c.y), centred(c.z)};
    return model;
}
