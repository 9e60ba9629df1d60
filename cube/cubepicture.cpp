// SPDX-License-Identifier: GPL-3.0-or-later
#include "cube/cubepicture.h"

#include "cube/cubemodel.h"
#include "cube/explosion.h"
#include "cube/projection.h"
#include "cube/unitgrid.h"
#include "cube/viewcentre.h"

#include <algorithm>

CubePicture paintCubePicture(const CubeScene &scene, QSize size, qreal pixelRatio)
{
    // A new picture is white all over: what is not painted below shows as
    // the white background, and the label fit test relies on it.
    CubePicture result;
    result.picture = QImage(size, QImage::Format_RGB32);
    result.picture.fill(Qt::white);
    const ScreenPoint centre = viewCentre(size.width(), size.height());

    // On a high-density screen (or where the view is drawn larger) the same
    // picture is also painted at the screen's resolution, so that the view
    // does not show an enlarged copy.
    if (pixelRatio != 1) {
        result.sharpPicture = QImage(size * pixelRatio, QImage::Format_RGB32);
        result.sharpPicture.setDevicePixelRatio(pixelRatio);
        result.sharpPicture.fill(Qt::white);
    }

    if (scene.a > 0 && scene.b > 0) {
        TCubeModel model = BuildCubeModel(scene.a, scene.b);
        RotateCubeModel(model, scene.zDegrees, scene.yDegrees, scene.xDegrees);
        // The closed cube is not moved at all, not even by nothing.
        if (scene.apart > 0 || std::any_of(scene.arriving.begin(), scene.arriving.end(), [](double d) { return d > 0; })) {
            std::array<double, 8> distances;
            for (std::size_t box = 0; box < distances.size(); ++box)
                distances[box] = scene.apart + scene.arriving[box];
            explodeCubeModel(model, distances, explodedScale(scene.apart));
        }
        ShownBoxes shown = scene.shown;
        if (scene.unitSquares && unitSquaresPossible(scene.a, scene.b))
            shown.unitEdge = int(scene.a + scene.b);
        PaintCubeModel(model, result.picture, centre, shown,
                       result.sharpPicture.isNull() ? nullptr : &result.sharpPicture);
    }
    return result;
}
