// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

Canvas::Canvas(QImage &picture)
    : m_picture(picture)
    , m_rows(reinterpret_cast<QRgb *>(picture.bits()))
    , m_stride(picture.bytesPerLine() / qsizetype(sizeof(QRgb)))
    , m_width(picture.width())
    , m_height(picture.height())
    , m_brushRow(std::size_t(std::max(picture.width(), 0)), m_brush)
{
    Q_ASSERT(picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32);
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
    m_corners.resize(std::size_t(count));
    for (int i = 0; i < count; ++i)
        m_corners[std::size_t(i)] = {points[i].x(), points[i].y()};
    fillPolygon(m_corners.data(), count, 1, m_brushRow.data());
    for (int i = 0; i < count; ++i)
        line(points[i], points[(i + 1) % count]);
}

namespace {

// floor(n / d) and ceil(n / d) for d > 0.
std::int64_t floorDiv(std::int64_t n, std::int64_t d)
{
    const std::int64_t q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

std::int64_t ceilDiv(std::int64_t n, std::int64_t d)
{
    return -floorDiv(-n, d);
}

} // namespace

void Canvas::finePolygon(const QPointF *points, int count, int outlineWidth)
{
    if (count < 2)
        return;
    m_corners.resize(std::size_t(count));
    for (int i = 0; i < count; ++i)
        m_corners[std::size_t(i)] = {std::llround(points[i].x() * fineUnit), std::llround(points[i].y() * fineUnit)};
    fillPolygon(m_corners.data(), count, fineUnit, m_brushRow.data());

    if (m_penRow.empty() || m_penRow.front() != m_pen)
        m_penRow.assign(m_brushRow.size(), m_pen);
    const std::int64_t halfWidth = std::max(outlineWidth, 1) * fineUnit / 2;
    for (int i = 0; i < count; ++i)
        fillBand(m_corners[std::size_t(i)], m_corners[std::size_t((i + 1) % count)], halfWidth);
}

// The pixels within halfWidth of the segment, measured along each axis: the
// segment swept by a square, a hexagon with the square's corners at its ends.
void Canvas::fillBand(FixedPoint from, FixedPoint to, std::int64_t halfWidth)
{
    FixedPoint corners[8];
    int n = 0;
    for (const FixedPoint end : {from, to})
        for (const std::int64_t dx : {-halfWidth, halfWidth})
            for (const std::int64_t dy : {-halfWidth, halfWidth})
                corners[n++] = {end.x + dx, end.y + dy};

    // Their convex hull (monotone chain), counter-clockwise.
    std::sort(corners, corners + n, [](FixedPoint a, FixedPoint b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto turn = [](FixedPoint o, FixedPoint a, FixedPoint b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    FixedPoint hull[16];
    int size = 0;
    for (int i = 0; i < n; ++i) {
        while (size >= 2 && turn(hull[size - 2], hull[size - 1], corners[i]) <= 0)
            --size;
        hull[size++] = corners[i];
    }
    for (int i = n - 2, lower = size + 1; i >= 0; --i) {
        while (size >= lower && turn(hull[size - 2], hull[size - 1], corners[i]) <= 0)
            --size;
        hull[size++] = corners[i];
    }
    fillPolygon(hull, size - 1, fineUnit, m_penRow.data());
}

void Canvas::fillPolygon(const FixedPoint *points, int count, std::int64_t unit, const QRgb *colourRow)
{
    std::int64_t top = points[0].y;
    std::int64_t bottom = top;
    for (int i = 1; i < count; ++i) {
        top = std::min(top, points[i].y);
        bottom = std::max(bottom, points[i].y);
    }
    // The outline passes through the pixels of the polygon's corners, so a
    // pixel is inside when its own position (x, y), not its centre, lies
    // inside the polygon: then every filled pixel lies on or within the
    // outline drawn around it, on every side.
    const int firstRow = int(std::max<std::int64_t>(ceilDiv(top, unit), 0));
    const int lastRow = int(std::min<std::int64_t>(ceilDiv(bottom, unit) - 1, m_height - 1));
    if (firstRow > lastRow)
        return;
    const int rows = lastRow - firstRow + 1;

    // Where each edge crosses each row it spans, as the first pixel at or
    // right of the crossing: ceil(x).
    m_crossings.resize(std::size_t(rows) * std::size_t(count));
    m_crossingCounts.assign(std::size_t(rows), 0);
    for (int i = 0; i < count; ++i) {
        FixedPoint p = points[i];
        FixedPoint q = points[(i + 1) % count];
        if (p.y == q.y)
            continue; // a horizontal edge crosses no row: the outline covers it
        if (p.y > q.y)
            std::swap(p, q);
        // Half-open in y: the rows from p.y up to but not including q.y, so
        // a vertex shared by two edges counts once.
        const int from = int(std::max<std::int64_t>(ceilDiv(p.y, unit), firstRow));
        const int to = int(std::min<std::int64_t>(ceilDiv(q.y, unit) - 1, lastRow));
        if (from > to)
            continue;

        // In pixels, x = n / d with n = p.x dy + (y unit - p.y) dx and
        // d = dy unit, stepped row by row in exact integers.
        const std::int64_t dx = q.x - p.x;
        const std::int64_t dy = q.y - p.y;
        const std::int64_t d = dy * unit;
        const std::int64_t n = p.x * dy + (std::int64_t(from) * unit - p.y) * dx;
        std::int64_t whole = floorDiv(n, d);
        std::int64_t remainder = n - whole * d; // 0 <= remainder < d
        const std::int64_t stepWhole = floorDiv(unit * dx, d);
        const std::int64_t stepRemainder = unit * dx - stepWhole * d;
        for (int y = from; y <= to; ++y) {
            const std::size_t row = std::size_t(y - firstRow);
            const std::int64_t crossing = whole + (remainder != 0 ? 1 : 0);
            m_crossings[row * std::size_t(count) + m_crossingCounts[row]++] =
                int(std::clamp<std::int64_t>(crossing, -1, std::int64_t(m_width) + 1));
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
                std::memcpy(line + from, colourRow, std::size_t(to - from) * sizeof(QRgb));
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

}

QRgb Canvas::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return noColour;
    return m_rows[y * m_stride + x];
}
