// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formula/extended.h"
#include "identity/catalogue.h"
#include "picture/hatching.h"
#include "picture/painting.h"

#include <QImage>
#include <QSize>

#include <span>

class QPainter;

// Everything the picture of the cube depends on, as plain values: the
// identity, its summands as read from their fields, the three angles as
// the exact decimals the angle fields show, and which boxes the check list
// shows.
struct PictureScene
{
    // The summands' values in the identity's order: a and b, (a, b, c), …
    std::array<double, mostSummands> values{3, 4};
    Extended zDegrees = 40;
    Extended yDegrees = 70;
    Extended xDegrees = 0;
    ShownBoxes shown;
    // How far the boxes stand apart, in units of the closed cube's 10-unit
    // edge (0: the closed cube), and, while the cube is being built, how
    // much farther each box still has to come in.
    double apart = 0;
    std::array<double, ShownBoxes::mostBoxes> arriving{};
    // Faces divided into unit squares, where a and b allow it.
    bool unitSquares = false;
    // Whose cube: the first window's (a+b)³ unless another is named.
    const Identity *identity = &binomialCube();

    const Identity &shownIdentity() const;
    // The values of the identity's own summands.
    std::span<const double> summands() const;
};

// The picture of a scene. `picture` has the view's size: the label fit test
// reads it, and it is what the view and the tests compare. With a pixel ratio
// other than 1 (a high-density screen, a view drawn larger) `sharpPicture` is
// the same picture at that resolution, shown in its place; otherwise it is null.
struct CubePicture
{
    QImage picture;
    QImage sharpPicture;
};

// Makes the picture of the view from nothing: a white picture of the view's
// size, and on it, where every summand is above 0, the identity's cube
// built, turned by the scene's angles and painted around the view's centre.
// Otherwise the picture stays white.
//
// Throws FloatingPointError when a and b are too extreme for the model
// (see BuildCubeModel); nothing is left behind then.
//
// `progress`, where given, is told how far the painting has come (see
// PaintCubeModel); what it throws passes on.
CubePicture paintPicture(const PictureScene &scene, QSize size, qreal pixelRatio = 1,
                             const PaintProgress &progress = {});

// The same picture as vectors: faces, outlines, unit lines and labels drawn
// through the painter in the view's coordinates (a view pixel is one unit,
// (0, 0) its top-left corner), for an SVG file, a PDF or a printer. Nothing
// is drawn where the picture is white: the painter's background shows.
// Returns the picture of the view's own pixels that placed the labels.
// Hatched, each group of boxes carries lines of its own (see hatching.h).
//
// Throws what paintPicture() throws; the painter may then hold part of
// the cube.
QImage paintCubeVectors(const PictureScene &scene, QSize size, QPainter &painter,
                        VectorLook look = VectorLook::Colour);
