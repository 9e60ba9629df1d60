// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QStaticText>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// A drawing surface on a 32-bit picture, with a brush, a pen and a font.
//
// Filled polygons are scan-converted straight into the picture's memory:
// the cube is dozens of large faces painted over each other at every repaint,
// and a general path rasterizer spends most of the repaint on them. Fills and
// outlines are never blended, so a pixel reads back exactly the colour that
// was painted there.
class Canvas
{
public:
    // Draws on the picture's pixels. Positions given to polygon() and
    // finePolygon() are device pixels; texts are placed in the picture's own
    // coordinates, which differ where it has a device pixel ratio.
    explicit Canvas(QImage &picture);
    ~Canvas();

    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;

    void setBrushColour(QRgb colour);
    void setPenColour(QRgb colour) { m_pen = colour | 0xff000000u; }
    void setFont(const QFont &font) { m_font = font; }

    // A text laid out once in a font, with its extent: the labels of the
    // cube are a handful of constant texts written dozens of times a repaint.
    struct Text
    {
        Text() = default;
        // For a picture with the device pixel ratio given.
        Text(const QString &text, const QFont &font, qreal pixelRatio = 1);

        QStaticText layout;
        int width = 0;
        int height = 0;

    private:
        friend class Canvas;
        // The cell as written on a picture without a device pixel ratio, one
        // for each brush colour met: the same few labels are written at every
        // repaint, and copying their pixels costs a fraction of drawing the
        // glyphs. Only where the text's ink stays within its cell, so that
        // the copy is all the drawing would change.
        const QImage *writtenCell(QRgb brush, const QFont &font, QImage::Format format) const;
        mutable QFont m_cellFont;
        mutable QImage::Format m_cellFormat = QImage::Format_Invalid;
        mutable int m_inkInCell = -1; // unknown
        mutable std::vector<std::pair<QRgb, QImage>> m_cells;
    };

    // Fills the closed polygon through the points with the brush: every pixel
    // whose position lies inside (even-odd rule; on a left edge counts as
    // inside, on a right edge as outside). Then draws its edges with the
    // one-pixel pen through the corner pixels, each edge from its first to
    // its last pixel, so that no filled pixel lies outside its outline.
    void polygon(const QPoint *points, int count);

    // The same at sub-pixel precision, for a picture drawn finer than the
    // view's pixels: the corners in device pixels, a pixel's own position at
    // its centre. The outline is a band `outlineWidth` pixels wide centred
    // on the edges, with square ends, so sharp corners get no spikes.
    // The polygon must be convex, as every face of the cube is.
    void finePolygon(const QPointF *points, int count, int outlineWidth);

    // A line `width` pixels wide from one point to the other (device
    // pixels, rounded to the nearest), in `colour` but only over pixels of
    // the colour `over`: lines across a face stay within its outline.
    void lineOver(QPointF from, QPointF to, int width, QRgb colour, QRgb over);

    // Writes the text in black with its cell's top-left corner at (x, y): the
    // cell, as wide and high as the text's extent, is filled with the brush first.
    void textOut(int x, int y, const Text &text);

    // The colour of one pixel; a point outside the picture reads as a value
    // that equals no colour.
    QRgb pixel(int x, int y) const;
    static constexpr QRgb noColour = 0;

private:
    // A corner in 1/unit of a pixel.
    struct FixedPoint
    {
        std::int64_t x = 0;
        std::int64_t y = 0;
    };
    static constexpr std::int64_t fineUnit = 256;

    // Fill with pixels copied from a row of the picture's width in one colour.
    void fillPolygon(const FixedPoint *points, int count, const QRgb *colourRow); // whole pixels
    // Spans of a face are long and copied as a block; a fine face brings
    // the short spans of its outline too, which are stored pixel by pixel.
    enum class SpanCopy { Block, ByLength };
    template <SpanCopy copy = SpanCopy::ByLength>
    void fillSpan(int y, int from, int to, const QRgb *colourRow)
    {
        from = std::max(from, 0);
        to = std::min(to, m_width);
        if (from >= to)
            return;
        QRgb *start = m_rows + qsizetype(y) * m_stride + from;
        // The outlines are a few pixels wide: storing them costs less than
        // calling the block copy, which wins on the long spans of the faces.
        if (copy == SpanCopy::ByLength && to - from <= shortSpan) {
            std::fill(start, start + (to - from), colourRow[0]);
            return;
        }
        if (copy == SpanCopy::Block) { storeColour(start, to - from, colourRow[0]); return; }
        std::memcpy(start, colourRow, std::size_t(to - from) * sizeof(QRgb));
    }

    static void storeColour(QRgb *start, int count, QRgb colour)
    {
#if defined(__SSE2__)
        const __m128i four = _mm_set1_epi32(int(colour));
        int i = 0;
        for (; i + 16 <= count; i += 16) {
            _mm_storeu_si128(reinterpret_cast<__m128i *>(start + i), four);
            _mm_storeu_si128(reinterpret_cast<__m128i *>(start + i + 4), four);
            _mm_storeu_si128(reinterpret_cast<__m128i *>(start + i + 8), four);
            _mm_storeu_si128(reinterpret_cast<__m128i *>(start + i + 12), four);
        }
        for (; i + 4 <= count; i += 4)
            _mm_storeu_si128(reinterpret_cast<__m128i *>(start + i), four);
        for (; i < count; ++i)
            start[i] = colour;
#else
        std::fill(start, start + count, colour);
#endif
    }
    static constexpr int shortSpan = 16;
    // The pixels of a written cell, with its top-left corner at (x, y).
    void copyCell(int x, int y, const QImage &cell);
    void line(QPoint from, QPoint to);
    void lineWithin(QPoint from, QPoint to);
    void plot(int x, int y)
    {
        if (x >= 0 && y >= 0 && x < m_width && y < m_height)
            m_rows[y * m_stride + x] = m_pen;
    }

    QImage &m_picture;
    QRgb *const m_rows;
    const qsizetype m_stride; // in pixels
    const int m_width;
    const int m_height;
    QRgb m_brush = 0xffffffffu;
    // One row of the picture in the brush colour, copied into the rows of a
    // fill: a block copy is several times faster than storing pixel by pixel.
    std::vector<QRgb> m_brushRow;
    std::vector<QRgb> m_penRow; // the same for the wide outlines of finePolygon()
    // Scratch space of a fill, kept for the canvas's life: the corners, the
    // crossings of the polygon's edges with each row, and how many each row has.
    std::vector<FixedPoint> m_corners;
    std::vector<FixedPoint> m_innerCorners;
    std::vector<int> m_crossings;
    std::vector<int> m_innerCrossings;
    std::vector<int> m_crossingCounts;
    QRgb m_pen = 0xff000000u;
    QFont m_font;
    // Made only for the first text: most faces get no label.
    std::optional<QPainter> m_textPainter;
};
