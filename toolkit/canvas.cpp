// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

Canvas::Canvas(QImage &picture, QImage *sharpPicture)
    : m_picture(picture)
    , m_rows(reinterpret_cast<QRgb *>(picture.bits()))
    , m_stride(picture.bytesPerLine() / qsizetype(sizeof(QRgb)))
    , m_width(picture.width())
    , m_height(picture.height())
    , m_brushRow(std::size_t(std::max(picture.width(), 0)), m_brush)
{
    Q_ASSERT(picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32);
    if (sharpPicture) {
        m_sharpPainter.emplace(sharpPicture);
        m_sharpPainter->setRenderHint(QPainter::Antialiasing, true);
        m_sharpPainter->setRenderHint(QPainter::TextAntialiasing, true);
    }
}

Canvas::~Canvas() = default;

void Canvas::setBrushColour(QRgb colour)
{
    m_brush = colour | 0xff000000u;
    std::fill(m_brushRow.begin(), m_brushRow.end(), m_brush);
}

void Canvas::polygon(const QPoint *points, int count)
{
    if (count < 2)
        return;
    fillPolygon(points, count);
    for (int i = 0; i < count; ++i)
        line(points[i], points[(i + 1) % count]);

    if (m_sharpPainter) {
        // Through the pixel centres, so that the one-pixel outline covers
        // the same pixels as in the picture, only finer.
        QPolygonF sharp(count);
        for (int i = 0; i < count; ++i)
            sharp[i] = QPointF(points[i]) + QPointF(0.5, 0.5);
        QPen outline(QColor(m_pen), 1.0);
        outline.setJoinStyle(Qt::MiterJoin);
        m_sharpPainter->setPen(outline);
        m_sharpPainter->setBrush(QColor(m_brush));
        m_sharpPainter->drawPolygon(sharp);
    }
}

namespace {

// floor(n / d) for d > 0.
std::int64_t floorDiv(std::int64_t n, std::int64_t d)
{
    const std::int64_t q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

} // namespace

void Canvas::fillPolygon(const QPoint *points, int count)
{
    int top = points[0].y();
    int bottom = top;
    for (int i = 1; i < count; ++i) {
        top = std::min(top, points[i].y());
        bottom = std::max(bottom, points[i].y());
    }
    // The outline passes through the pixels of the polygon's corners, so a
    // pixel is inside when its own position (x, y), not its centre, lies
    // inside the polygon: then every filled pixel lies on or within the
    // outline drawn around it, on every side.
    const int firstRow = std::max(top, 0);
    const int lastRow = std::min(bottom - 1, m_height - 1);
    if (firstRow > lastRow)
        return;
    const int rows = lastRow - firstRow + 1;

    // Where each edge crosses each row it spans, as the first pixel at or
    // right of the crossing: ceil(x).
    m_crossings.resize(std::size_t(rows) * std::size_t(count));
    m_crossingCounts.assign(std::size_t(rows), 0);
    for (int i = 0; i < count; ++i) {
        QPoint p = points[i];
        QPoint q = points[(i + 1) % count];
        if (p.y() == q.y())
            continue; // a horizontal edge crosses no row: the outline covers it
        if (p.y() > q.y())
            std::swap(p, q);
        // Half-open in y: rows p.y .. q.y - 1, so a vertex shared by two
        // edges counts once.
        const int from = std::max(p.y(), firstRow);
        const int to = std::min(q.y() - 1, lastRow);
        if (from > to)
            continue;

        // x = p.x + n / d with n = (y - p.y) dx and d = dy, stepped row by
        // row in exact integers.
        const std::int64_t dx = std::int64_t(q.x()) - p.x();
        const std::int64_t d = std::int64_t(q.y()) - p.y();
        const std::int64_t n = (std::int64_t(from) - p.y()) * dx;
        std::int64_t whole = floorDiv(n, d);
        std::int64_t remainder = n - whole * d; // 0 <= remainder < d
        const std::int64_t stepWhole = floorDiv(dx, d);
        const std::int64_t stepRemainder = dx - stepWhole * d;
        for (int y = from; y <= to; ++y) {
            const std::size_t row = std::size_t(y - firstRow);
            m_crossings[row * std::size_t(count) + m_crossingCounts[row]++] =
                int(p.x() + whole + (remainder != 0 ? 1 : 0));
            whole += stepWhole;
            remainder += stepRemainder;
            if (remainder >= d) {
                remainder -= d;
                ++whole;
            }
        }
    }

    for (int row = 0; row < rows; ++row) {
        int *crossings = m_crossings.data() + std::size_t(row) * std::size_t(count);
        const int found = m_crossingCounts[std::size_t(row)];
        for (int i = 1; i < found; ++i) // a handful at most
            for (int j = i; j > 0 && crossings[j - 1] > crossings[j]; --j)
                std::swap(crossings[j - 1], crossings[j]);
        QRgb *line = m_rows + qsizetype(firstRow + row) * m_stride;
        // Even-odd: pixels from one crossing up to the next are inside.
        for (int i = 0; i + 1 < found; i += 2) {
            const int from = std::max(crossings[i], 0);
            const int to = std::min(crossings[i + 1], m_width);
            if (from < to)
                std::memcpy(line + from, m_brushRow.data(), std::size_t(to - from) * sizeof(QRgb));
        }
    }
}

void Canvas::line(QPoint from, QPoint to)
{
    // Bresenham, both end points included: the major axis advances by one
    // pixel a step, the minor one when the error says so.
    const int dx = std::abs(to.x() - from.x());
    const int dy = std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    const bool inside = std::min(from.x(), to.x()) >= 0 && std::max(from.x(), to.x()) < m_width
                     && std::min(from.y(), to.y()) >= 0 && std::max(from.y(), to.y()) < m_height;
    const auto put = [&](int x, int y) {
        if (inside)
            m_rows[qsizetype(y) * m_stride + x] = m_pen;
        else
            plot(x, y);
    };

    int x = from.x();
    int y = from.y();
    if (dx >= dy) {
        int error = 2 * dy - dx;
        for (int i = 0; i <= dx; ++i, x += stepX) {
            put(x, y);
            if (error > 0 || (error == 0 && stepX > 0)) {
                y += stepY;
                error -= 2 * dx;
            }
            error += 2 * dy;
        }
    } else {
        int error = 2 * dx - dy;
        for (int i = 0; i <= dy; ++i, y += stepY) {
            put(x, y);
            if (error > 0 || (error == 0 && stepY > 0)) {
                x += stepX;
                error -= 2 * dy;
            }
            error += 2 * dx;
        }
    }
}

Canvas::Text::Text(const QString &text, const QFont &font)
    : layout(text)
{
    const QFontMetrics metrics(font);
    width = metrics.horizontalAdvance(text);
    height = metrics.height();
    layout.setTextFormat(Qt::PlainText);
    layout.setPerformanceHint(QStaticText::AggressiveCaching);
    layout.prepare(QTransform(), font);
}

void Canvas::textOut(int x, int y, const Text &text)
{
    if (!m_textPainter) {
        m_textPainter.emplace(&m_picture);
        m_textPainter->setPen(Qt::black);
    }
    QPainter &painter = *m_textPainter;
    painter.setFont(m_font);
    painter.fillRect(QRect(x, y, text.width, text.height), QColor(m_brush));
    painter.drawStaticText(x, y, text.layout);

    if (m_sharpPainter) {
        m_sharpPainter->setFont(m_font);
        m_sharpPainter->fillRect(QRect(x, y, text.width, text.height), QColor(m_brush));
        m_sharpPainter->setPen(Qt::black);
        m_sharpPainter->drawStaticText(x, y, text.layout);
    }
}

QRgb Canvas::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return noColour;
    return m_rows[y * m_stride + x];
}
