// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/pictureexport.h"

#include <QPainter>

// Turns a scene into pixels or vectors for use outside the view, leaving the painting itself to
// paintPicture() and paintCubeVectors(). For pixels, transparency is a pass over the finished
// picture; for vectors it only means that no white ground is laid.
QImage exportedPicture(const PictureScene &scene, QSize viewSize, const PictureExport &options,
                       const PaintProgress &progress)
{
    const CubePicture cube = paintPicture(scene, viewSize, options.scale, progress);
    // paintPicture() leaves sharpPicture null at ratio 1, so this test must match the one there.
    QImage picture = options.scale == 1 ? cube.picture : cube.sharpPicture;
    // A file has pixels, not device-independent ones.
    picture.setDevicePixelRatio(1);
    return options.transparent ? withTransparentBackground(picture) : picture;
}

QImage withTransparentBackground(const QImage &picture)
{
    // RGB32 stores no alpha; converted, each pixel is opaque, so background white equals qRgb(255,
    // 255, 255), whose alpha is 255.
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < result.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if (row[x] == white)
                row[x] = qRgba(0, 0, 0, 0);
    }
    return result;
}

void paintExportedVectors(const PictureScene &scene, QSize viewSize, bool transparent, QPainter &painter)
{
    // Filled first, or the white would cover the drawing.
    if (!transparent)
        painter.fillRect(QRect(QPoint(0, 0), viewSize), Qt::white);
    paintCubeVectors(scene, viewSize, painter);
}
