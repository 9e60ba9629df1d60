// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "picture/picture.h"

#include <QImage>
#include <QSize>

class QPainter;

// The picture of the cube for a file or another program: the screen's
// picture drawn at another resolution by the same painting, never enlarged.
struct PictureExport
{
    // How many times as wide and high as the view: 1 is the picture as the
    // label fit test reads it, byte for byte.
    qreal scale = 1;
    // Transparent instead of white where nothing is painted.
    bool transparent = false;
};

// Throws what paintPicture() throws; `progress` as there.
QImage exportedPicture(const PictureScene &scene, QSize viewSize, const PictureExport &options,
                       const PaintProgress &progress = {});

// The picture with every white pixel made transparent: nothing painted on
// the cube is white, so exactly the background goes.
QImage withTransparentBackground(const QImage &picture);

// The same picture as vectors, through a painter in the view's coordinates
// (a view pixel is one unit): on white, or on nothing where transparent.
// Throws what paintPicture() throws.
void paintExportedVectors(const PictureScene &scene, QSize viewSize, bool transparent, QPainter &painter);
