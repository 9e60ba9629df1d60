// SPDX-License-Identifier: GPL-3.0-or-later
#include "raster/canvas.h"

#include "raster/layoutpixels.h"
#include "raster/outlineband.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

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
    fillPolygon(m_corners.data(), count, m_brushRow.data());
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

namespace {

// The rows a polygon covers: those whose y lies from its top up to but not
// including its bottom, within the picture.
struct RowRange
{
    int first = 0;
    int last = -1;
    int count() const { return last - first + 1; }
};

constexpr int noCrossing = std::numeric_limits<int>::min();

template <std::int64_t unit, typename Point>
RowRange rowsOf(const Point *points, int count, int height)
{
    std::int64_t top = points[0].y;
    std::int64_t bottom = top;
    for (int i = 1; i < count; ++i) {
        top = std::min(top, points[i].y);
        bottom = std::max(bottom, points[i].y);
    }
    return {int(std::max<std::int64_t>(ceilDiv(top, unit), 0)),
            int(std::min<std::int64_t>(ceilDiv(bottom, unit) - 1, height - 1))};
}

// Calls crossed(y, x) for each row y of `rows` that the edge p-q spans, with
// x the first pixel at or right of where the edge crosses the row: ceil(x).
// Half-open in y, the rows from the upper end up to but not including the
// lower one, so that a corner shared by two edges counts once; a horizontal
// edge crosses no row (the outline covers it).
template <std::int64_t unit, typename Point, typename Crossed>
void forEachCrossing(Point p, Point q, RowRange rows, int width, Crossed &&crossed)
{
    if (p.y == q.y)
        return;
    if (p.y > q.y)
        std::swap(p, q);
    const int from = int(std::max<std::int64_t>(ceilDiv(p.y, unit), rows.first));
    const int to = int(std::min<std::int64_t>(ceilDiv(q.y, unit) - 1, rows.last));

    // In pixels, x = n / d with n = p.x dy + (y unit - p.y) dx and d = dy unit,
    // stepped row by row in exact integers.
    const std::int64_t dx = q.x - p.x;
    const std::int64_t dy = q.y - p.y;
    const std::int64_t d = dy * unit;
    const std::int64_t n = p.x * dy + (std::int64_t(from) * unit - p.y) * dx;
    std::int64_t whole = floorDiv(n, d);
    std::int64_t remainder = n - whole * d; // 0 <= remainder < d
    const std::int64_t stepWhole = floorDiv(unit * dx, d);
    const std::int64_t stepRemainder = unit * dx - stepWhole * d;
    for (int y = from; y <= to; ++y) {
        const std::int64_t crossing = whole + (remainder != 0 ? 1 : 0);
        // Whole pixels stay within the range of their corners; fine ones
        // are kept in the range of int.
        if constexpr (unit == 1)
            crossed(y, int(crossing));
        else
            crossed(y, int(std::clamp<std::int64_t>(crossing, -1, std::int64_t(width) + 1)));
        // Without a branch: whether the remainder carries over is as good
        // as random from row to row, and a mispredicted jump costs more.
        remainder += stepRemainder;
        const std::int64_t carry = remainder >= d ? 1 : 0;
        whole += stepWhole + carry;
        remainder -= d & -carry;
    }
}

// How many times the outline turns from going down to going up or back,
// horizontal edges left out: 2 for a convex polygon, and for any other whose
// outline goes down once and up once.
template <typename Point>
int descentsAndAscents(const Point *points, int count)
{
    int turns = 0;
    int last = 0; // the direction of the last edge that was not horizontal
    int first = 0;
    for (int i = 0; i < count; ++i) {
        const auto dy = points[(i + 1) % count].y - points[i].y;
        const int direction = dy > 0 ? 1 : dy < 0 ? -1 : 0;
        if (direction == 0)
            continue;
        if (first == 0)
            first = direction;
        else if (direction != last)
            ++turns;
        last = direction;
    }
    if (first != 0 && last != first)
        ++turns;
    return turns;
}

// A convex polygon, or any whose outline goes down once and up once, crosses
// each row it covers twice: once on the way down and once on the way up. No
// sorting, no counting: the two crossings of row r go to crossings[2 r] and
// [2 r + 1], noCrossing where the polygon misses the row.
template <std::int64_t unit, typename Point>
void convexCrossings(const Point *points, int count, RowRange rows, int width, std::vector<int> &crossings)
{
    crossings.assign(std::size_t(rows.count()) * 2, noCrossing);
    for (int i = 0; i < count; ++i) {
        const Point p = points[i], q = points[(i + 1) % count];
        const std::size_t side = p.y < q.y ? 0 : 1;
        forEachCrossing<unit>(p, q, rows, width, [&](int y, int x) {
            crossings[std::size_t(y - rows.first) * 2 + side] = x;
        });
    }
}

} // namespace

// The outline passes through the pixels of the polygon's corners, so a pixel
// is inside when its own position (x, y), not its centre, lies inside the
// polygon: then every filled pixel lies on or within the outline drawn
// around it, on every side.
void Canvas::fillPolygon(const FixedPoint *points, int count, const QRgb *colourRow)
{
    const RowRange rows = rowsOf<1>(points, count, m_height);
    if (rows.count() <= 0)
        return;

    // Nearly every face: one way down the outline and one way up, so each
    // row is crossed twice and needs no counting or sorting.
    if (descentsAndAscents(points, count) <= 2) {
        convexCrossings<1>(points, count, rows, m_width, m_crossings);
        for (int row = 0; row < rows.count(); ++row) {
            const int a = m_crossings[std::size_t(row) * 2], b = m_crossings[std::size_t(row) * 2 + 1];
            if (a != noCrossing && b != noCrossing)
                fillSpan<SpanCopy::Block>(rows.first + row, std::min(a, b), std::max(a, b), colourRow);
        }
        return;
    }

    m_crossings.resize(std::size_t(rows.count()) * std::size_t(count));
    m_crossingCounts.assign(std::size_t(rows.count()), 0);
    for (int i = 0; i < count; ++i)
        forEachCrossing<1>(points[i], points[(i + 1) % count], rows, m_width, [&](int y, int x) {
            const std::size_t row = std::size_t(y - rows.first);
            m_crossings[row * std::size_t(count) + m_crossingCounts[row]++] = x;
        });

    for (int row = 0; row < rows.count(); ++row) {
        int *crossings = m_crossings.data() + std::size_t(row) * std::size_t(count);
        const int found = m_crossingCounts[std::size_t(row)];
        for (int i = 1; i < found; ++i) // a handful at most
            for (int j = i; j > 0 && crossings[j - 1] > crossings[j]; --j)
                std::swap(crossings[j - 1], crossings[j]);
        // Even-odd: pixels from one crossing up to the next are inside.
        for (int i = 0; i + 1 < found; i += 2)
            fillSpan<SpanCopy::Block>(rows.first + row, crossings[i], crossings[i + 1], colourRow);
    }
}

void Canvas::finePolygon(const QPointF *points, int count, int outlineWidth)
{
    if (count < 2)
        return;
    if (m_penRow.empty() || m_penRow.front() != m_pen)
        m_penRow.assign(m_brushRow.size(), m_pen);

    // One pass, each pixel written once: the outline's pen from the grown
    // polygon's left edge to the shrunk one's, the brush across the shrunk
    // one, the pen again to the grown one's right edge.
    const OutlineBand band = outlineBand(points, count, std::max(outlineWidth, 1) / 2.0);
    const auto toFixed = [](const ConvexPolygon &polygon, std::vector<FixedPoint> &corners) {
        corners.resize(std::size_t(polygon.count));
        for (int i = 0; i < polygon.count; ++i)
            corners[std::size_t(i)] = {std::llround(polygon.points[std::size_t(i)].x() * fineUnit),
                                       std::llround(polygon.points[std::size_t(i)].y() * fineUnit)};
    };
    toFixed(band.outer, m_corners);
    toFixed(band.inner, m_innerCorners);
    if (m_corners.size() < 2)
        return;

    const RowRange rows = rowsOf<fineUnit>(m_corners.data(), int(m_corners.size()), m_height);
    if (rows.count() <= 0)
        return;
    convexCrossings<fineUnit>(m_corners.data(), int(m_corners.size()), rows, m_width, m_crossings);
    m_innerCrossings.assign(std::size_t(rows.count()) * 2, noCrossing);
    if (m_innerCorners.size() >= 3)
        convexCrossings<fineUnit>(m_innerCorners.data(), int(m_innerCorners.size()), rows, m_width, m_innerCrossings);

    for (int row = 0; row < rows.count(); ++row) {
        const int a = m_crossings[std::size_t(row) * 2], b = m_crossings[std::size_t(row) * 2 + 1];
        if (a == noCrossing || b == noCrossing)
            continue;
        const int left = std::min(a, b), right = std::max(a, b);
        const int y = rows.first + row;
        const int c = m_innerCrossings[std::size_t(row) * 2], d = m_innerCrossings[std::size_t(row) * 2 + 1];
        if (c == noCrossing || d == noCrossing || std::min(c, d) >= std::max(c, d)) {
            fillSpan(y, left, right, m_penRow.data());
            continue;
        }
        const int innerLeft = std::clamp(std::min(c, d), left, right);
        const int innerRight = std::clamp(std::max(c, d), innerLeft, right);
        fillSpan(y, left, innerLeft, m_penRow.data());
        fillSpan(y, innerLeft, innerRight, m_brushRow.data());
        fillSpan(y, innerRight, right, m_penRow.data());
    }
}

namespace {

// Bresenham, both end points included: the major axis advances by one pixel
// a step, the minor one when the error says so.
template <typename Put>
void walkLine(QPoint from, QPoint to, Put &&put)
{
    const int dx = std::abs(to.x() - from.x());
    const int dy = std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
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

} // namespace

void Canvas::line(QPoint from, QPoint to)
{
    const bool inside = std::min(from.x(), to.x()) >= 0 && std::max(from.x(), to.x()) < m_width
                     && std::min(from.y(), to.y()) >= 0 && std::max(from.y(), to.y()) < m_height;
    if (inside)
        lineWithin(from, to);
    else
        walkLine(from, to, [&](int x, int y) { plot(x, y); });
}

// The pixels of walkLine() for a line that lies within the picture, stepped
// through as offsets into the picture's memory, the minor axis's step taken
// without a jump: the outlines are thousands of pixels a repaint.
void Canvas::lineWithin(QPoint from, QPoint to)
{
    const int dx = std::abs(to.x() - from.x());
    const int dy = std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    const qsizetype rowStep = stepY * m_stride;
    qsizetype offset = qsizetype(from.y()) * m_stride + from.x();
    // Along the longer axis one pixel a step; the shorter axis's step taken
    // where walkLine() takes it, at an error of 0 only when going right (or
    // down): the threshold is 0 then, otherwise 1.
    const bool alongX = dx >= dy;
    const int major = alongX ? dx : dy;
    const int minor = alongX ? dy : dx;
    const qsizetype majorStep = alongX ? stepX : rowStep;
    const qsizetype minorStep = alongX ? rowStep : stepX;
    const int threshold = (alongX ? stepX : stepY) > 0 ? 0 : 1;
    int error = 2 * minor - major;
    for (int i = 0; i <= major; ++i) {
        m_rows[offset] = m_pen;
        const bool stepsMinor = error >= threshold;
        offset += majorStep + (stepsMinor ? minorStep : 0);
        error += 2 * minor - (stepsMinor ? 2 * major : 0);
    }
}

void Canvas::lineOver(QPointF from, QPointF to, int width, QRgb colour, QRgb over)
{
    colour |= 0xff000000u;
    over |= 0xff000000u;
    // A square of width × width pixels along the line, its centre on it.
    const int before = (width - 1) / 2;
    walkLine(from.toPoint(), to.toPoint(), [&](int x, int y) {
        for (int row = y - before; row < y - before + width; ++row) {
            if (row < 0 || row >= m_height)
                continue;
            QRgb *const pixels = m_rows + qsizetype(row) * m_stride;
            for (int column = std::max(0, x - before); column < std::min(m_width, x - before + width); ++column)
                if (pixels[column] == over)
                    pixels[column] = colour;
        }
    });
}

Canvas::Text::Text(const QString &text, const QFont &font, qreal pixelRatio)
    : layout(text)
{
    const QFontMetrics metrics(font);
    width = metrics.horizontalAdvance(text);
    height = metrics.height();
    layout.setTextFormat(Qt::PlainText);
    layout.setPerformanceHint(QStaticText::AggressiveCaching);
    // Laid out for the picture's scale, so that writing it does not lay it out again.
    layout.prepare(QTransform::fromScale(pixelRatio, pixelRatio), font);
}

namespace {

// Whether the text, written at (margin, margin) on white, leaves every pixel
// outside its cell white.
bool inkStaysInCell(const QStaticText &layout, int width, int height, const QFont &font, QImage::Format format)
{
    const int margin = std::max(height, 8);
    QImage probe(width + 2 * margin, height + 2 * margin, format);
    probe.fill(Qt::white);
    {
        QPainter painter(&probe);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawStaticText(margin, margin, layout);
    }
    const QRect cell(margin, margin, width, height);
    const QRgb white = probe.pixel(0, 0);
    for (int y = 0; y < probe.height(); ++y)
        for (int x = 0; x < probe.width(); ++x)
            if (!cell.contains(x, y) && probe.pixel(x, y) != white)
                return false;
    return true;
}

} // namespace

const QImage *Canvas::Text::writtenCell(QRgb brush, const QFont &font, QImage::Format format) const
{
    if (m_inkInCell < 0 || font != m_cellFont || format != m_cellFormat) {
        m_cells.clear();
        m_cellFont = font;
        m_cellFormat = format;
        m_inkInCell = width > 0 && height > 0 && inkStaysInCell(layout, width, height, font, format) ? 1 : 0;
    }
    if (m_inkInCell == 0)
        return nullptr;
    for (const auto &[colour, cell] : m_cells)
        if (colour == brush)
            return &cell;
    // The cube has four colours; keep a few more for other pictures.
    if (m_cells.size() == 8)
        m_cells.erase(m_cells.begin());
    QImage cell(width, height, format);
    cell.fill(brush);
    {
        QPainter painter(&cell);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawStaticText(0, 0, layout);
    }
    m_cells.emplace_back(brush, std::move(cell));
    return &m_cells.back().second;
}

void Canvas::textOut(int x, int y, const Text &text)
{
    if (m_picture.devicePixelRatio() == 1) {
        if (const QImage *cell = text.writtenCell(m_brush, m_font, m_picture.format())) {
            copyCell(x, y, *cell);
            return;
        }
    }
    if (!m_textPainter) {
        m_textPainter.emplace(&m_picture);
        countInLayoutPixels(*m_textPainter, m_picture);
        m_textPainter->setPen(Qt::black);
    }
    QPainter &painter = *m_textPainter;
    painter.setFont(m_font);
    painter.fillRect(QRect(x, y, text.width, text.height), QColor(m_brush));
    painter.drawStaticText(x, y, text.layout);
}

void Canvas::copyCell(int x, int y, const QImage &cell)
{
    const int left = std::max(x, 0);
    const int right = std::min(x + cell.width(), m_width);
    if (left >= right)
        return;
    for (int row = std::max(y, 0); row < std::min(y + cell.height(), m_height); ++row) {
        const QRgb *from = reinterpret_cast<const QRgb *>(cell.constScanLine(row - y)) + (left - x);
        std::memcpy(m_rows + qsizetype(row) * m_stride + left, from, std::size_t(right - left) * sizeof(QRgb));
    }
}

QRgb Canvas::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return noColour;
    return m_rows[y * m_stride + x];
}
