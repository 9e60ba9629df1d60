// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A point in model space, in model units: x to the right, y downward and z
// away from the viewer, with the cube's centre at the origin.
struct TVec3
{
    double x = 0;
    double y = 0;
    double z = 0;
};
