/*
 * Turns the cube model in space and maps its points to whole screen pixels. A rotation changes the
 * lattice points and box centres in place, about z, then y, then x, so a second call adds to the
 * first. Projection afterwards scales x and y, shifts them to the view's centre and ignores depth.
 */
#include "cube/projection.h"

namespace {

// Both new coordinates come from the old ones before either is stored.
template <typename Turn>
void turnAll(TCubeModel &model, Turn &&turn)
{
    for (TVec3 &p : model.latticePoints)
        turn(p);
    for (TVec3 &c : model.boxCentres)
        turn(c);
}

double radiansOf(const Extended &degrees)
{
    return nearestDouble(radiansPerDegree * degrees);
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The floor makes this hold below
// zero too: -2.5 splits into -3 and 0.5, and the odd -3 goes up to -2.
int roundedHalfToEven(const Extended &x)
{
    const Extended whole = floorOf(x);
    const Extended fraction = x - whole;
    long long n = (long long)nearestDouble(whole);
    if (fraction > Extended(0.5) || (fraction == Extended(0.5) && (n & 1) != 0))
        ++n;
    return int(n);
}

} // namespace

void RotateCubeModel(TCubeModel &model, const Extended &zDegrees, const Extended &yDegrees,
                     const Extended &xDegrees)
{
    const Extended alpha = radiansOf(zDegrees);
    const Extended beta = radiansOf(yDegrees);
    const Extended gamma = radiansOf(xDegrees);
    const Extended cosAlpha = cosOf(alpha), sinAlpha = sinOf(alpha);
    // The turn about y uses its cosine rounded to a double.
    const Extended cosBeta = nearestDouble(cosOf(beta)), sinBeta = sinOf(beta);
    const Extended cosGamma = cosOf(gamma), sinGamma = sinOf(gamma);

    // The order of the three turns matters, as does rounding to double after each one: the next
    // turn starts from the stored, rounded values.
    turnAll(model, [&](TVec3 &p) {
        const Extended x = p.x, y = p.y;
        p.x = nearestDouble(cosAlpha * x + sinAlpha * y);
        p.y = nearestDouble(-sinAlpha * x + cosAlpha * y);
    });
    turnAll(model, [&](TVec3 &p) {
        const Extended x = p.x, z = p.z;
        p.x = nearestDouble(cosBeta * x + sinBeta * z);
        p.z = nearestDouble(-sinBeta * x + cosBeta * z);
    });
    turnAll(model, [&](TVec3 &p) {
        const Extended y = p.y, z = p.z;
        p.y = nearestDouble(cosGamma * y + sinGamma * z);
        p.z = nearestDouble(-sinGamma * y + cosGamma * z);
    });
}

ScreenPoint ProjectPoint(const TVec3 &point, ScreenPoint centre)
{
    return {roundedHalfToEven(Extended(viewScale) * point.x + centre.x),
            roundedHalfToEven(Extended(viewScale) * point.y + centre.y)};
}
