// SPDX-License-Identifier: GPL-3.0-or-later
#include "cube/cubepicture.h"

#include "cube/cubemodel.h"
#include "cube/projection.h"
#include "cube/viewcentre.h"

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
        PaintCubeModel(model, result.picture, centre, scene.shown,
                       result.sharpPicture.isNull() ? nullptr : &result.sharpPicture);
    }
    return result;
}
