// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/cubepicture.h"

#include "geometry/cubemodel.h"
#include "geometry/explosion.h"
#include "geometry/projection.h"
#include "geometry/unitgrid.h"
#include "geometry/viewcentre.h"
#include "identity/catalogue.h"
#include "picture/finesurface.h"

#include <algorithm>

const Identity &CubeScene::shownIdentity() const
{
    return identity ? *identity : binomialCube();
}

std::span<const double> CubeScene::summands(std::array<double, 3> &storage) const
{
    storage = {a, b, c};
    return std::span<const double>(storage).first(shownIdentity().summands.size());
}

namespace {

bool somethingApart(const CubeScene &scene)
{
    return scene.apart > 0 || std::any_of(scene.arriving.begin(), scene.arriving.end(), [](double d) { return d > 0; });
}

// Paints the scene's cube, built, turned and moved apart as the scene says,
// around the view's centre into a picture of the view's size, and onto the
// finer surface if there is one. For a summand not above 0 nothing is painted.
void paintScene(const CubeScene &scene, QImage &picture, FineSurface *fine, const PaintProgress &progress = {})
{
    const Identity &identity = scene.shownIdentity();
    std::array<double, 3> storage;
    const std::span<const double> summands = scene.summands(storage);
    if (!std::all_of(summands.begin(), summands.end(), [](double summand) { return summand > 0; }))
        return;
    TCubeModel model = BuildCubeModel(identity.cut, summands);
    RotateCubeModel(model, scene.zDegrees, scene.yDegrees, scene.xDegrees);
    // The closed cube is not moved at all, not even by nothing.
    if (somethingApart(scene)) {
        std::array<double, Lattice::mostBoxes> distances{};
        for (std::size_t box = 0; box < std::size_t(model.boxCount); ++box)
            distances[box] = scene.apart + scene.arriving[box];
        explodeCubeModel(model, distances, explodedScale(identity.cut.apart, scene.apart));
    }
    ShownBoxes shown = scene.shown;
    if (scene.unitSquares && unitSquaresPossible(summands)) {
        double edge = summands[0];
        for (std::size_t summand = 1; summand < summands.size(); ++summand)
            edge += summands[summand];
        shown.unitEdge = int(edge);
    }
    PaintCubeModel(model, identity, picture, viewCentre(picture.width(), picture.height()), shown, fine, progress);
}

// A new picture is white all over: what is not painted shows as the white
// background, and the label fit test relies on it.
QImage whitePicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

} // namespace

CubePicture paintCubePicture(const CubeScene &scene, QSize size, qreal pixelRatio, const PaintProgress &progress)
{
    CubePicture result;
    result.picture = whitePicture(size);
    if (pixelRatio == 1) {
        paintScene(scene, result.picture, nullptr, progress);
        return result;
    }
    // On a high-density screen (or where the view is drawn larger) the same
    // picture is also painted at the screen's resolution, so that the view
    // does not show an enlarged copy.
    result.sharpPicture = whitePicture(size * pixelRatio);
    result.sharpPicture.setDevicePixelRatio(pixelRatio);
    SharpPictureSurface sharp(result.sharpPicture, scene.shownIdentity());
    paintScene(scene, result.picture, &sharp, progress);
    return result;
}

QImage paintCubeVectors(const CubeScene &scene, QSize size, QPainter &painter, VectorLook look)
{
    QImage picture = whitePicture(size);
    VectorSurface vectors(painter, look, scene.shownIdentity());
    paintScene(scene, picture, &vectors);
    return picture;
}
