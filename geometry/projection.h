// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formula/extended.h"
#include "geometry/cubemodel.h"
#include "geometry/viewcentre.h"

// Pixels per model unit: the cube's 10-unit edge is 360 pixels unturned.
inline constexpr double viewScale = 36.0;

// Turns every lattice point and box centre in place: first about the z-axis by
// the angle of the z field, then about the y-axis, then about the x-axis
// (angles in degrees). A growing z angle turns the picture counter-clockwise.
void RotateCubeModel(TCubeModel &model, const Extended &zDegrees, const Extended &yDegrees,
                     const Extended &xDegrees);

// The pixel a turned point is drawn at: a parallel projection along z around
// the view centre, rounded to the nearest pixel with exact halves to even.
ScreenPoint ProjectPoint(const TVec3 &point, ScreenPoint centre);

// The same point before the rounding, for a picture drawn finer than the
// view's pixels: (x, y) is where the centre of pixel (x, y) would lie.
struct UnroundedScreenPoint
{
    double x = 0;
    double y = 0;
};
UnroundedScreenPoint projectPointUnrounded(const TVec3 &point, ScreenPoint centre);
