// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPolygonF>
#include <QRgb>

#include <span>

class QPainter;

// For copies in black and white, where the yellow of a³ and the pale yellow
// of ab² come out the same grey: each box colour gets lines of its own over
// it (a³ upright, a²b rising, ab² falling, b³ crossed; the six more groups
// of the trinomial level, on a grid or at 30° and 60°), white on a dark
// colour and black on a light one.
bool isDarkBoxColour(QRgb colour);

// Fills the area of the colour with its group's lines (their directions in
// degrees from the horizontal, TermGroup::hatching), `spacing` apart and
// `width` wide, in the painter's units. Leaves the painter's pen, brush and
// clip as they were.
void paintHatching(QPainter &painter, const QPolygonF &area, QRgb colour, std::span<const int> directions,
                   qreal spacing, qreal width);

// How a picture of the cube is drawn as vectors: in its colours, or in its
// colours with each group's lines over them, for black-and-white copies.
enum class VectorLook { Colour, Hatched };
