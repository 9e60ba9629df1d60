// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPainter>

// A painter on a picture counts in the picture's device-independent pixels,
// the layout's. Qt 6.4's painter scales by a picture's device pixel ratio
// only where the ratio is above 1; a picture drawn smaller than its layout
// (presentation on a screen or a browser page smaller than the window) has
// one below 1, applied here. Call it right after the painter has begun.
inline void countInLayoutPixels(QPainter &painter, const QImage &picture)
{
    const qreal ratio = picture.devicePixelRatio();
    const qreal applied = painter.deviceTransform().m11();
    if (applied > 0 && !qFuzzyCompare(applied, ratio))
        painter.scale(ratio / applied, ratio / applied);
}
