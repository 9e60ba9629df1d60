// SPDX-License-Identifier: GPL-3.0-or-later
#include "cube/hatching.h"

#include "cube/boxcolours.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// The directions of a colour's lines, in degrees from the horizontal.
std::vector<qreal> directionsOf(QRgb colour)
{
    switch (colour) {
    case BoxColours::cubeA:
        return {90};
    case BoxColours::boxA2B:
        return {45};
    case BoxColours::boxAB2:
        return {-45};
    // Two directions make crossed lines, which set b³ apart from a²b and ab² without colour.
    case BoxColours::cubeB:
        return {45, -45};
    case BoxColours::cubeC:
        return {0, 90};
    case BoxColours::boxA2C:
        return {0};
    case BoxColours::boxAC2:
        return {60};
    case BoxColours::boxB2C:
        return {-60};
    case BoxColours::boxBC2:
        return {30};
    case BoxColours::boxABC:
        return {-30};
    default:
        return {0};
    }
}

} // namespace

// Pure blue gives about 18 and red about 54, so both get white lines; yellow gives about 237 and
// gets black ones.
bool isDarkBoxColour(QRgb colour)
{
    // Rec. 709 luma, as a copier sees the colour.
    return 0.2126 * qRed(colour) + 0.7152 * qGreen(colour) + 0.0722 * qBlue(colour) < 128;
}

void paintHatching(QPainter &painter, const QPolygonF &area, QRgb colour, qreal spacing, qreal width)
{
    // A spacing of zero or less would keep the loop below from ever reaching its end.
    if (area.size() < 3 || spacing <= 0)
        return;
    painter.save();
    QPainterPath clip;
    clip.addPolygon(area);
    clip.closeSubpath();
    // Intersecting keeps a clip the caller has already set.
    painter.setClipPath(clip, Qt::IntersectClip);
    painter.setPen(QPen(isDarkBoxColour(colour) ? Qt::white : Qt::black, width, Qt::SolidLine, Qt::FlatCap));
    const QRectF bounds = area.boundingRect();
    const QPointF centre = bounds.center();
    // Half the diagonal covers the area at any angle, and one spacing is added to spare: bounds of
    // 30 by 40 with spacing 5 give 25 + 5 = 30.
    const qreal reach = std::hypot(bounds.width(), bounds.height()) / 2 + spacing;
    for (qreal degrees : directionsOf(colour)) {
        const qreal radians = degrees * std::numbers::pi / 180;
        // The sine is negated because y grows downwards on the screen, so 45 degrees rises to the
        // right.
        const QPointF along(std::cos(radians), -std::sin(radians));
        const QPointF across(-along.y(), along.x());
        // Lines through points a whole number of spacings from the origin,
        // so that neighbouring faces of one colour continue each other's lines.
        const qreal centreOffset = QPointF::dotProduct(centre, across);
        // With centreOffset 102, reach 30 and spacing 5, 72 is rounded down to 70, and the lines
        // run from 70 to 130.
        const qreal first = std::floor((centreOffset - reach) / spacing) * spacing;
        for (qreal offset = first; offset <= centreOffset + reach; offset += spacing) {
            // Steps from the centre, not the origin, so that each line's middle stays beside the
            // area and reach suffices on both sides.
            const QPointF onLine = centre + across * (offset - centreOffset);
            painter.drawLine(QLineF(onLine - along * reach, onLine + along * reach));
        }
    }
    painter.restore();
}
