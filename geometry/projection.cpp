// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/projection.h"

#include <initializer_list>
#include <span>

namespace {

// Both new coordinates come from the old ones before either is stored.
template <typename Turn>
void turnAll(std::initializer_list<std::span<TVec3>> pointSets, Turn &&turn)
{
    for (std::span<TVec3> points : pointSets)
        for (TVec3 &p : points)
            turn(p);
}

double radiansOf(const Extended &degrees)
{
    return nearestDouble(radiansPerDegree * degrees);
}

// Exact halves go to the even neighbour, 204.5 to 204 and 205.5 to 206. The rounded value must fit
// an int.
int pixelOf(const Extended &coordinate)
{
    return int(nearestDouble(roundedHalfToEven(coordinate)));
}

// Turns the points about z, then y, then x.
void rotatePointSets(std::initializer_list<std::span<TVec3>> pointSets, const Extended &zDegrees,
                     const Extended &yDegrees, const Extended &xDegrees)
{
    const Extended alpha = radiansOf(zDegrees);
    const Extended beta = radiansOf(yDegrees);
    const Extended gamma = radiansOf(xDegrees);
    const Extended cosAlpha = cosOf(alpha), sinAlpha = sinOf(alpha);
    // The turn about y uses its cosine rounded to a double.
    const Extended cosBeta = nearestDouble(cosOf(beta)), sinBeta = sinOf(beta);
    const Extended cosGamma = cosOf(gamma), sinGamma = sinOf(gamma);

    // At 90 degrees the point (10, 0, 0) goes to about (0, -10, 0), which is up on the screen
    // because y grows downwards.
    turnAll(pointSets, [&](TVec3 &p) {
        const Extended x = p.x, y = p.y;
        p.x = nearestDouble(cosAlpha * x + sinAlpha * y);
        p.y = nearestDouble(-sinAlpha * x + cosAlpha * y);
    });
    // This turn reads the x already turned about z and rounded to a double, so swapping the stages
    // would change the picture. At 90 degrees (10, 0, 0) goes to about z = -10, towards the
    // viewer.
    turnAll(pointSets, [&](TVec3 &p) {
        const Extended x = p.x, z = p.z;
        p.x = nearestDouble(cosBeta * x + sinBeta * z);
        p.z = nearestDouble(-sinBeta * x + cosBeta * z);
    });
    turnAll(pointSets, [&](TVec3 &p) {
        const Extended y = p.y, z = p.z;
        p.y = nearestDouble(cosGamma * y + sinGamma * z);
        p.z = nearestDouble(-sinGamma * y + cosGamma * z);
    });
}

} // namespace

void RotateCubeModel(TCubeModel &model, const Extended &zDegrees, const Extended &yDegrees,
                     const Extended &xDegrees)
{
    // The centres turn with the points because the depth sort reads their z. The angles apply to
    // the points as they stand, so a second call adds its turn to the first.
    rotatePointSets({model.points(), model.centres()}, zDegrees, yDegrees, xDegrees);
}

ScreenPoint ProjectPoint(const TVec3 &point, ScreenPoint centre)
{
    // z plays no part in the position. The centre is added before rounding: x = 0.125 around
    // centre 200 gives 204.5 and so pixel 204.
    return {pixelOf(Extended(viewScale) * point.x + centre.x), pixelOf(Extended(viewScale) * point.y + centre.y)};
}

UnroundedScreenPoint projectPointUnrounded(const TVec3 &point, ScreenPoint centre)
{
    return {nearestDouble(Extended(viewScale) * point.x + centre.x),
            nearestDouble(Extended(viewScale) * point.y + centre.y)};
}
