// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/finesurface.h"

#include "raster/outlineband.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

// Puts one painting onto a target finer than the view's pixels, either through a canvas on an
// enlarged picture or as vectors through a QPainter. The caller sets a box look first, then sends
// a face, then that face's unit lines and label. The order matters because faces are filled in the
// look's colour, and vector unit lines are clipped to the fill remembered from the last face.
// Positions arrive in view pixels, and faces and lines are moved by half a pixel to pixel centres.
SharpPictureSurface::SharpPictureSurface(QImage &sharpPicture, const Identity &identity)
    : m_canvas(sharpPicture)
    , m_pixelRatio(sharpPicture.devicePixelRatio())
    , m_outlineWidth(std::max(1, qRound(m_pixelRatio)))
    , m_unitLineWidth(std::max(1, qRound(m_pixelRatio / 2)))
    , m_labels(LabelFont::instance(identity).labelsAt(m_pixelRatio))
{
    m_canvas.setFont(LabelFont::instance(identity).font());
    m_canvas.setPenColour(qRgb(0, 0, 0));
}

void SharpPictureSurface::setBoxLook(const TermGroup &group)
{
    m_boxColour = group.colour;
    m_canvas.setBrushColour(group.colour);
}

// The view's pixel x spans x .. x + 1 and so ratio x .. ratio (x + 1) on the
// screen; the canvas counts a pixel by its centre.
QPointF SharpPictureSurface::devicePoint(UnroundedScreenPoint p) const
{
    // At a ratio of 2, p.x = 3 gives 2 * 3.5 - 0.5 = 6.5, midway between device pixels 6 and 7,
    // which together make up view pixel 3.
    return {m_pixelRatio * (p.x + 0.5) - 0.5, m_pixelRatio * (p.y + 0.5) - 0.5};
}

void SharpPictureSurface::face(const std::array<UnroundedScreenPoint, 4> &corners)
{
    std::array<QPointF, 4> polygon;
    for (std::size_t corner = 0; corner < polygon.size(); ++corner)
        polygon[corner] = devicePoint(corners[corner]);
    m_canvas.finePolygon(polygon.data(), int(polygon.size()), m_outlineWidth);
}

void SharpPictureSurface::unitLine(UnroundedScreenPoint from, UnroundedScreenPoint to, QRgb colour)
{
    m_canvas.lineOver(devicePoint(from), devicePoint(to), m_unitLineWidth, colour, m_boxColour);
}

// Texts are placed in the picture's own coordinates, the view's.
void SharpPictureSurface::label(int x, int y, std::size_t labelIndex)
{
    m_canvas.textOut(x, y, (*m_labels)[labelIndex]);
}

namespace {

// The lines of a hatched face, in view pixels.
constexpr qreal hatchSpacing = 5;
constexpr qreal hatchWidth = 0.8;

QPolygonF polygonOf(const ConvexPolygon &convex)
{
    return QPolygonF(QList<QPointF>(convex.points.begin(), convex.points.begin() + convex.count));
}

} // namespace

VectorSurface::VectorSurface(QPainter &painter, VectorLook look, const Identity &identity)
    : m_painter(painter)
    , m_look(look)
    , m_labelFont(LabelFont::instance(identity))
{
    // Paired with the restore in the destructor, so the painter must outlive this object, and any
    // save made in between must be undone first.
    m_painter.save();
    m_painter.setPen(Qt::NoPen);
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setFont(m_labelFont.font());
}

VectorSurface::~VectorSurface()
{
    m_painter.restore();
}

void VectorSurface::setBoxLook(const TermGroup &group)
{
    m_boxColour = group.colour;
    m_hatching = group.hatching;
}

void VectorSurface::face(const std::array<UnroundedScreenPoint, 4> &corners)
{
    std::array<QPointF, 4> polygon;
    for (std::size_t corner = 0; corner < polygon.size(); ++corner)
        polygon[corner] = {corners[corner].x + 0.5, corners[corner].y + 0.5};
    // The outline as a band: black where the face grown by half a pixel
    // reaches, the face's colour where the face shrunk by it does.
    const OutlineBand band = outlineBand(polygon.data(), int(polygon.size()), 0.5);
    // Black goes first and the smaller fill on top, which leaves the ring between them as the
    // outline. A square from 0 to 10 is moved to 0.5 to 10.5, so its black spans 0 to 11 and its
    // fill 1 to 10.
    m_painter.setBrush(Qt::black);
    m_painter.drawPolygon(polygonOf(band.outer));
    // Replaced even when the face is too thin to be filled, so that its unit lines are dropped
    // instead of being clipped to the previous face.
    m_lastFill = polygonOf(band.inner);
    if (band.inner.count >= 3) {
        m_painter.setBrush(QColor(m_boxColour));
        m_painter.drawPolygon(m_lastFill);
        if (m_look == VectorLook::Hatched)
            paintHatching(m_painter, m_lastFill, m_boxColour, m_hatching, hatchSpacing, hatchWidth);
    }
}

void VectorSurface::unitLine(UnroundedScreenPoint from, UnroundedScreenPoint to, QRgb colour)
{
    if (m_lastFill.size() < 3)
        return;
    m_painter.save();
    QPainterPath fill;
    fill.addPolygon(m_lastFill);
    fill.closeSubpath();
    m_painter.setClipPath(fill, Qt::IntersectClip);
    m_painter.setPen(QPen(QColor(colour), 0.5, Qt::SolidLine, Qt::FlatCap));
    m_painter.drawLine(QPointF(from.x + 0.5, from.y + 0.5), QPointF(to.x + 0.5, to.y + 0.5));
    m_painter.restore();
}

void VectorSurface::label(int x, int y, std::size_t labelIndex)
{
    const Canvas::Text &label = m_labelFont.labels()[labelIndex];
    // The plain cell hides hatching and unit lines under the text.
    m_painter.fillRect(QRectF(x, y, label.width, label.height), QColor(m_boxColour));
    m_painter.setPen(m_look == VectorLook::Hatched && isDarkBoxColour(m_boxColour) ? Qt::white : Qt::black);
    m_painter.drawText(QPointF(x, y + QFontMetricsF(m_painter.font()).ascent()), label.layout.text());
    // Back to no pen, or the next face's polygons would be stroked as well as filled.
    m_painter.setPen(Qt::NoPen);
}
