// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/cubepicture.h"

#include "geometry/cubemodel.h"
#include "geometry/explosion.h"
#include "geometry/projection.h"
#include "geometry/trinomialmodel.h"
#include "geometry/unitgrid.h"
#include "geometry/viewcentre.h"
#include "picture/finesurface.h"

#include <algorithm>

namespace {

// Paints the scene's cube, built, turned and moved apart as the scene says,
// around the view's centre into a picture of the view's size, and onto the
// finer surface if there is one. For a or b not above 0 nothing is painted.
bool somethingApart(const CubeScene &scene)
{
    return scene.apart > 0 || std::any_of(scene.arriving.begin(), scene.arriving.end(), [](double d) { return d > 0; });
}

// The same for the cube of (a+b+c)³.
void paintTrinomialScene(const CubeScene &scene, double c, QImage &picture, FineSurface *fine,
                         const PaintProgress &progress)
{
    if (!(scene.a > 0 && scene.b > 0 && c > 0))
        return;
    TrinomialModel model = BuildTrinomialModel(scene.a, scene.b, c);
    rotateTrinomialModel(model, scene.zDegrees, scene.yDegrees, scene.xDegrees);
    if (somethingApart(scene)) {
        std::array<double, TrinomialModel::boxCount> distances;
        for (std::size_t box = 0; box < distances.size(); ++box)
            distances[box] = scene.apart + scene.arriving[box];
        explodeTrinomialModel(model, distances, trinomialExplodedScale(scene.apart));
    }
    ShownBoxes shown = scene.shown;
    const double summands[] = {scene.a, scene.b, c};
    if (scene.unitSquares && unitSquaresPossible(summands))
        shown.unitEdge = int(scene.a + scene.b + c);
    paintTrinomialModel(model, picture, viewCentre(picture.width(), picture.height()), shown, fine, progress);
}

void paintScene(const CubeScene &scene, QImage &picture, FineSurface *fine, const PaintProgress &progress = {})
{
    if (scene.c) {
        paintTrinomialScene(scene, *scene.c, picture, fine, progress);
        return;
    }
    if (!(scene.a > 0 && scene.b > 0))
        return;
    TCubeModel model = BuildCubeModel(scene.a, scene.b);
    RotateCubeModel(model, scene.zDegrees, scene.yDegrees, scene.xDegrees);
    // The closed cube is not moved at all, not even by nothing.
    if (somethingApart(scene)) {
        std::array<double, 8> distances;
        for (std::size_t box = 0; box < distances.size(); ++box)
            distances[box] = scene.apart + scene.arriving[box];
        explodeCubeModel(model, distances, explodedScale(scene.apart));
    }
    ShownBoxes shown = scene.shown;
    const double summands[] = {scene.a, scene.b};
    if (scene.unitSquares && unitSquaresPossible(summands))
        shown.unitEdge = int(scene.a + scene.b);
    PaintCubeModel(model, picture, viewCentre(picture.width(), picture.height()), shown, fine, progress);
}

LabelSet labelSetOf(const CubeScene &scene)
{
    return scene.c ? LabelSet::Trinomial : LabelSet::Binomial;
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
    SharpPictureSurface sharp(result.sharpPicture, labelSetOf(scene));
    paintScene(scene, result.picture, &sharp, progress);
    return result;
}

QImage paintCubeVectors(const CubeScene &scene, QSize size, QPainter &painter, VectorLook look)
{
    QImage picture = whitePicture(size);
    VectorSurface vectors(painter, look, labelSetOf(scene));
    paintScene(scene, picture, &vectors);
    return picture;
}
