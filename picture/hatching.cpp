// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/hatching.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>
#include <vector>

// Draws parallel lines over a polygon, in white or black depending on how bright its colour is.
// The lines are clipped to the polygon and placed by their distance from the painter's origin, not
// from the polygon, and the painter's state is saved and restored around them.
bool isDarkBoxColour(QRgb colour)
{
    // Rec. 709 luma, as a copier sees the colour.
    return 0.2126 * qRed(colour) + 0.7152 * qGreen(colour) + 0.0722 * qBlue(colour) < 128;
}

void paintHatching(QPainter &painter, const QPolygonF &area, QRgb colour, std::span<const int> directions,
                   qreal spacing, qreal width)
{
    if (area.size() < 3 || spacing <= 0)
        return;
    painter.save();
    QPainterPath clip;
    clip.addPolygon(area);
    clip.closeSubpath();
    painter.setClipPath(clip, Qt::IntersectClip);
    painter.setPen(QPen(isDarkBoxColour(colour) ? Qt::white : Qt::black, width, Qt::SolidLine, Qt::FlatCap));
    const QRectF bounds = area.boundingRect();
    const QPointF centre = bounds.center();
    // Half the diagonal plus one spacing reaches past the corners at any angle: bounds of 30 by 40
    // with spacing 5 give 25 + 5 = 30.
    const qreal reach = std::hypot(bounds.width(), bounds.height()) / 2 + spacing;
    for (const int degrees : directions) {
        const qreal radians = degrees * std::numbers::pi / 180;
        // The sine is negated because y grows downwards, so positive degrees rise to the right.
        const QPointF along(std::cos(radians), -std::sin(radians));
        const QPointF across(-along.y(), along.x());
        // Lines through points a whole number of spacings from the origin,
        // so that neighbouring faces of one colour continue each other's lines.
        const qreal centreOffset = QPointF::dotProduct(centre, across);
        const qreal first = std::floor((centreOffset - reach) / spacing) * spacing;
        for (qreal offset = first; offset <= centreOffset + reach; offset += spacing) {
            const QPointF onLine = centre + across * (offset - centreOffset);
            painter.drawLine(QLineF(onLine - along * reach, onLine + along * reach));
        }
    }
    painter.restore();
}
