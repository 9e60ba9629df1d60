// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileout/svgwriter.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QTextItem>
#include <QXmlStreamWriter>

#include <algorithm>
#include <optional>

namespace {

// Writes what a QPainter draws as an SVG file. SvgWriter is the paint device and owns the engine,
// which does the work: QPainter calls begin() for the header, updateState() before drawings whose
// state changed, a draw function for each shape and end() for the closing tag. Coordinates are
// mapped by the transform before they are written, so the elements need no transform of their own.
// Clips are kept in the same mapped coordinates; lines are cut to a convex clip by calculation,
// while other shapes refer to a clipPath element that must be written before them.
constexpr qreal cssPixelsPerInch = 96;
constexpr qreal millimetresPerInch = 25.4;

// Seven significant digits, with a decimal point whatever the locale: 1234.56789 becomes 1234.568.
QString number(qreal value)
{
    return QString::number(value, 'g', 7);
}

// Gives #rrggbb without the alpha value, which writePaint adds for fills as fill-opacity.
QString colourOf(const QColor &colour)
{
    return colour.name(QColor::HexRgb);
}

// The path as SVG's path data, in the device's coordinates.
QString pathData(const QPainterPath &path)
{
    QString data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            data += QStringLiteral("M%1,%2 ").arg(number(element.x), number(element.y));
            break;
        case QPainterPath::LineToElement:
            data += QStringLiteral("L%1,%2 ").arg(number(element.x), number(element.y));
            break;
        // QPainterPath stores a cubic curve as three elements: this one holds the first control
        // point, the next two the second control point and the end. They are read together, and i
        // skips the two that are used up.
        case QPainterPath::CurveToElement: {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            data += QStringLiteral("C%1,%2 %3,%4 %5,%6 ")
                        .arg(number(element.x), number(element.y), number(c2.x), number(c2.y), number(end.x),
                             number(end.y));
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    return data.trimmed();
}

// The part of the line inside a convex polygon (Cyrus–Beck), or none.
std::optional<QLineF> clippedToConvex(const QLineF &line, const QPolygonF &polygon)
{
    qsizetype count = polygon.size();
    // A closed polygon repeats its first corner at the end; counted twice, it would make an edge
    // without length.
    if (count > 1 && polygon.first() == polygon.last())
        --count;
    if (count < 3)
        return std::nullopt;
    // Twice the signed area. Only its sign is used: it tells which way round the corners run, so
    // that inside is positive for both directions.
    qreal area = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const QPointF a = polygon[i], b = polygon[(i + 1) % count];
        area += a.x() * b.y() - b.x() * a.y();
    }
    const qreal orientation = area >= 0 ? 1 : -1;
    // The visible part as a range along the line, 0 at its start and 1 at its end; each edge can
    // only narrow it.
    qreal enter = 0, leave = 1;
    const QPointF d = line.p2() - line.p1();
    for (qsizetype i = 0; i < count; ++i) {
        const QPointF a = polygon[i], b = polygon[(i + 1) % count];
        // Inside is where the cross product with the edge has the polygon's sign.
        const QPointF edge = b - a;
        // How far inside this edge the line starts, and below how that changes along the line. For
        // the square from 0,0 to 10,10 and the line from -5,5 to 5,5, the left edge gives -50 and
        // 100, so the line enters at t = 0.5; the right edge gives t = 1.5, which does not shorten
        // it. What remains runs from 0,5 to 5,5.
        const qreal atStart = orientation * (edge.x() * (line.y1() - a.y()) - edge.y() * (line.x1() - a.x()));
        const qreal along = orientation * (edge.x() * d.y() - edge.y() * d.x());
        // Parallel to the edge, so there is no crossing and no division by zero: the line lies
        // wholly outside this edge, or the edge does not limit it.
        if (along == 0) {
            if (atStart < 0)
                return std::nullopt;
            continue;
        }
        const qreal t = -atStart / along;
        // A growing value means the line comes in across this edge, a falling one that it goes
        // out.
        if (along > 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave)
            return std::nullopt;
    }
    return QLineF(line.pointAt(enter), line.pointAt(leave));
}

// Compares the direction of the turn at each corner: a square turns the same way four times, an L
// shape turns the other way once and is refused.
bool isConvex(const QPolygonF &polygon)
{
    qsizetype count = polygon.size();
    if (count > 1 && polygon.first() == polygon.last())
        --count;
    if (count < 3)
        return false;
    int sign = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const QPointF a = polygon[i], b = polygon[(i + 1) % count], c = polygon[(i + 2) % count];
        const qreal turn = (b.x() - a.x()) * (c.y() - b.y()) - (b.y() - a.y()) * (c.x() - b.x());
        // A corner on a straight edge does not turn and says nothing about the direction.
        if (turn == 0)
            continue;
        if (sign == 0)
            sign = turn > 0 ? 1 : -1;
        else if ((turn > 0 ? 1 : -1) != sign)
            return false;
    }
    // Still 0 when all corners lie on one line, which encloses nothing to clip to.
    return sign != 0;
}

} // namespace

// Keeps the painter's state (transform, brush, pen, font, clip) and writes
// each drawing as an element that carries what of it applies.
class SvgPaintEngine final : public QPaintEngine
{
public:
    // Only stores its arguments; writing starts in begin(). The output is not owned and must stay
    // open until end() has run.
    SvgPaintEngine(QIODevice *output, QSize viewSize, qreal scale, const QString &title, const QString &description)
        // As Qt's own SVG writer: everything but what SVG Tiny has no word for.
        : QPaintEngine(PaintEngineFeatures(AllFeatures)
                       & ~PaintEngineFeatures(PatternBrush | PerspectiveTransform | ConicalGradientFill | PorterDuff))
        , m_output(output)
        , m_viewSize(viewSize)
        , m_scale(scale)
        , m_title(title)
        , m_description(description)
    {
    }

    bool begin(QPaintDevice *) override
    {
        m_xml.setDevice(m_output);
        m_xml.setAutoFormatting(true);
        m_xml.writeStartDocument();
        m_xml.writeStartElement(QStringLiteral("svg"));
        // The printed size carries the scale, the viewBox does not: a view 800 pixels wide at
        // scale 2 gets the width 423.3333mm and still has coordinates from 0 to 800.
        const auto millimetres = [this](int pixels) {
            return number(pixels * m_scale / cssPixelsPerInch * millimetresPerInch) + QStringLiteral("mm");
        };
        m_xml.writeAttribute(QStringLiteral("width"), millimetres(m_viewSize.width()));
        m_xml.writeAttribute(QStringLiteral("height"), millimetres(m_viewSize.height()));
        m_xml.writeAttribute(QStringLiteral("viewBox"),
                             QStringLiteral("0 0 %1 %2").arg(m_viewSize.width()).arg(m_viewSize.height()));
        m_xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
        m_xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.2"));
        m_xml.writeAttribute(QStringLiteral("baseProfile"), QStringLiteral("tiny"));
        m_xml.writeTextElement(QStringLiteral("title"), m_title);
        m_xml.writeTextElement(QStringLiteral("desc"), m_description);
        // False here leaves the painter inactive, which writeSvgFile checks before it paints.
        return !m_xml.hasError();
    }

    bool end() override
    {
        m_xml.writeEndElement(); // svg
        m_xml.writeEndDocument();
        return !m_xml.hasError();
    }

    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState &state) override
    {
        const QPaintEngine::DirtyFlags dirty = state.state();
        // Comes before the clips, which are mapped with the new transform below. Once mapped, a
        // clip stays where it is when the transform changes later.
        if (dirty & DirtyTransform)
            m_transform = state.transform();
        if (dirty & DirtyBrush)
            m_brush = state.brush();
        if (dirty & DirtyPen)
            m_pen = state.pen();
        // Comes before the clip itself, since setClip() switches clipping on again for a new one.
        if (dirty & DirtyClipEnabled)
            m_clipEnabled = state.isClipEnabled();
        if (dirty & DirtyClipPath)
            setClip(state.clipOperation(), m_transform.map(state.clipPath()));
        if (dirty & DirtyClipRegion) {
            QPainterPath region;
            region.addRegion(state.clipRegion());
            setClip(state.clipOperation(), m_transform.map(region));
        }
    }

    void drawPath(const QPainterPath &path) override
    {
        const QPainterPath mapped = m_transform.map(path);
        // Must run before the element is started: a clipPath written later would end up inside it.
        prepareClip();
        m_xml.writeStartElement(QStringLiteral("path"));
        m_xml.writeAttribute(QStringLiteral("d"), pathData(mapped));
        // SVG fills by the nonzero rule unless told otherwise, so only the other rule is written.
        if (mapped.fillRule() == Qt::OddEvenFill)
            m_xml.writeAttribute(QStringLiteral("fill-rule"), QStringLiteral("evenodd"));
        writePaint();
        m_xml.writeEndElement();
    }

    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        // The points belong to the caller and are copied into a polygon before mapping.
        writePolygon(m_transform.map(QPolygonF(QList<QPointF>(points, points + count))), mode);
    }

    void drawRects(const QRectF *rects, int count) override
    {
        // Written as polygons, since a rectangle under a rotating transform is no longer parallel
        // to the axes.
        for (int i = 0; i < count; ++i)
            writePolygon(m_transform.map(QPolygonF(rects[i])), WindingMode);
    }

    void writePolygon(const QPolygonF &corners, PolygonDrawMode mode)
    {
        QString list;
        for (const QPointF &p : corners)
            list += number(p.x()) + QLatin1Char(',') + number(p.y()) + QLatin1Char(' ');
        prepareClip();
        m_xml.writeStartElement(mode == PolylineMode ? QStringLiteral("polyline") : QStringLiteral("polygon"));
        m_xml.writeAttribute(QStringLiteral("points"), list.trimmed());
        if (mode == OddEvenMode)
            m_xml.writeAttribute(QStringLiteral("fill-rule"), QStringLiteral("evenodd"));
        // A polyline is open and gets no fill, even when the painter has a brush set.
        writePaint(mode == PolylineMode);
        m_xml.writeEndElement();
    }

    void drawLines(const QLineF *lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            QLineF line = m_transform.map(lines[i]);
            // SVG Tiny, which most readers of these files speak, has no clip
            // paths: a line clipped by a convex outline (a face's unit
            // lines) is written as the part of it inside.
            bool clippedHere = false;
            if (m_clipEnabled && m_convexClip) {
                // Both are in mapped coordinates already. A line that lies wholly outside gets no
                // element at all.
                const std::optional<QLineF> inside = clippedToConvex(line, *m_convexClip);
                if (!inside)
                    continue;
                line = *inside;
                clippedHere = true;
            }
            m_xml.writeStartElement(QStringLiteral("line"));
            m_xml.writeAttribute(QStringLiteral("x1"), number(line.x1()));
            m_xml.writeAttribute(QStringLiteral("y1"), number(line.y1()));
            m_xml.writeAttribute(QStringLiteral("x2"), number(line.x2()));
            m_xml.writeAttribute(QStringLiteral("y2"), number(line.y2()));
            // A line cut here needs no reference to a clip; with a clip that is not convex it
            // still gets one.
            writePaint(true, !clippedHere);
            m_xml.writeEndElement();
        }
    }

    void drawTextItem(const QPointF &position, const QTextItem &item) override
    {
        const QPointF at = m_transform.map(position);
        const QFont font = item.font();
        // pixelSize() is -1 for a font set in points. Such a size is converted at 96 pixels per
        // inch: 12 points become 16 pixels.
        const qreal size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * cssPixelsPerInch / 72;
        prepareClip();
        m_xml.writeStartElement(QStringLiteral("text"));
        m_xml.writeAttribute(QStringLiteral("x"), number(at.x()));
        m_xml.writeAttribute(QStringLiteral("y"), number(at.y()));
        // QPainter draws text in the pen's colour, while SVG fills its letters, so the pen goes
        // into fill and the brush is not used.
        m_xml.writeAttribute(QStringLiteral("fill"), colourOf(m_pen.color()));
        m_xml.writeAttribute(QStringLiteral("stroke"), QStringLiteral("none"));
        m_xml.writeAttribute(QStringLiteral("font-family"), font.family());
        m_xml.writeAttribute(QStringLiteral("font-size"), number(size * m_transform.m22()));
        m_xml.writeAttribute(QStringLiteral("font-weight"), font.bold() ? QStringLiteral("700") : QStringLiteral("400"));
        // Otherwise readers would drop leading spaces and merge several into one.
        m_xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        // Attributes have to be complete before the characters are written, which close the start
        // tag.
        writeClip();
        m_xml.writeCharacters(item.text());
        m_xml.writeEndElement();
    }

    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override
    {
        // The vector painting draws no pictures.
    }

private:
    // Fill and stroke as the painter has them, and the clip.
    void writePaint(bool lineOnly = false, bool clipped = true)
    {
        if (lineOnly || m_brush.style() == Qt::NoBrush) {
            m_xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
        } else {
            m_xml.writeAttribute(QStringLiteral("fill"), colourOf(m_brush.color()));
            if (m_brush.color().alphaF() < 1)
                m_xml.writeAttribute(QStringLiteral("fill-opacity"), number(m_brush.color().alphaF()));
        }
        if (m_pen.style() == Qt::NoPen) {
            m_xml.writeAttribute(QStringLiteral("stroke"), QStringLiteral("none"));
        } else {
            m_xml.writeAttribute(QStringLiteral("stroke"), colourOf(m_pen.color()));
            // A cosmetic pen (width 0) is one device pixel wide.
            const qreal width = m_pen.widthF() > 0 ? m_pen.widthF() * m_transform.m11() : 1;
            // The points are written mapped, so the width is multiplied too: a pen 1.5 wide under
            // a scaling of 2 gives 3.
            m_xml.writeAttribute(QStringLiteral("stroke-width"), number(width));
            // Written for each pen, as the defaults differ: SVG ends lines butt, a QPen square.
            m_xml.writeAttribute(QStringLiteral("stroke-linecap"),
                                 m_pen.capStyle() == Qt::FlatCap     ? QStringLiteral("butt")
                                 : m_pen.capStyle() == Qt::RoundCap ? QStringLiteral("round")
                                                                    : QStringLiteral("square"));
        }
        if (clipped)
            writeClip();
    }

    void writeClip()
    {
        // An empty name means that no clipPath element exists for this clip, as for a convex one
        // that only lines have used so far.
        if (m_clipEnabled && !m_clipId.isEmpty())
            m_xml.writeAttribute(QStringLiteral("clip-path"), QStringLiteral("url(#%1)").arg(m_clipId));
    }

    // A convex clip is kept to clip lines by; any other is written as a
    // clip path where it is set, and the elements after it refer to it by
    // its name (for readers of full SVG).
    void setClip(Qt::ClipOperation operation, const QPainterPath &path)
    {
        m_convexClip.reset();
        if (operation == Qt::NoClip) {
            m_clipPath = QPainterPath();
            m_clipId.clear();
            return;
        }
        // Without an earlier clip there is nothing to intersect with, and the new path is taken as
        // it is.
        m_clipPath = operation == Qt::IntersectClip && !m_clipPath.isEmpty() ? m_clipPath.intersected(path) : path;
        const QList<QPolygonF> outlines = m_clipPath.toFillPolygons();
        // The clip has changed, so elements to come must not refer to the one written before.
        m_clipId.clear();
        m_clipEnabled = true;
        if (outlines.size() == 1 && isConvex(outlines.first())) {
            m_convexClip = outlines.first();
            return; // written only if something other than a line needs it
        }
        // Called through updateState(), between two elements, so the clipPath stands beside the
        // shapes and not inside one.
        writeClipPath();
    }

    void writeClipPath()
    {
        // The number goes up with each clip written and is not reset, so clip1 keeps its meaning
        // for the elements that already refer to it.
        m_clipId = QStringLiteral("clip%1").arg(++m_clipCount);
        m_xml.writeStartElement(QStringLiteral("clipPath"));
        m_xml.writeAttribute(QStringLiteral("id"), m_clipId);
        m_xml.writeStartElement(QStringLiteral("path"));
        m_xml.writeAttribute(QStringLiteral("d"), pathData(m_clipPath));
        m_xml.writeEndElement();
        m_xml.writeEndElement();
    }

    // Before an element other than a line that a convex clip applies to.
    void prepareClip()
    {
        // The name is empty only until the clip is written, so several shapes under the same
        // convex clip share one clipPath element.
        if (m_clipEnabled && m_convexClip && m_clipId.isEmpty())
            writeClipPath();
    }

    QIODevice *const m_output;
    const QSize m_viewSize;
    const qreal m_scale;
    const QString m_title;
    const QString m_description;
    QXmlStreamWriter m_xml;

    // The painter's state as last reported. updateState() replaces only the parts marked as
    // changed, so these must keep their values between calls.
    QTransform m_transform;
    QBrush m_brush;
    QPen m_pen;
    bool m_clipEnabled = false;
    QPainterPath m_clipPath;
    // Set only while the current clip is a single convex outline; drawLines() cuts lines to it.
    std::optional<QPolygonF> m_convexClip;
    QString m_clipId;
    int m_clipCount = 0;
};

SvgWriter::SvgWriter(QIODevice *output, QSize viewSize, qreal scale, const QString &title, const QString &description)
    : m_viewSize(viewSize)
    , m_engine(std::make_unique<SvgPaintEngine>(output, viewSize, scale, title, description))
{
}

SvgWriter::~SvgWriter() = default;

QPaintEngine *SvgWriter::paintEngine() const
{
    // The same engine each time, owned by the writer: a painter has to end before the writer is
    // destroyed.
    return m_engine.get();
}

int SvgWriter::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_viewSize.width();
    case PdmHeight:
        return m_viewSize.height();
    case PdmWidthMM:
        // The size at scale 1, rounded to whole millimetres: 800 pixels give 212. The scale shows
        // only in the file's header.
        return qRound(m_viewSize.width() / cssPixelsPerInch * millimetresPerInch);
    case PdmHeightMM:
        return qRound(m_viewSize.height() / cssPixelsPerInch * millimetresPerInch);
    case PdmNumColors:
        return 0xffffff;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        // Matches the conversion in drawTextItem(), so that text measured while painting has the
        // size it gets in the file.
        return int(cssPixelsPerInch);
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // Qt asks for the pixel ratio as a whole number multiplied by this factor; the factor
        // alone stands for a ratio of 1.
        return int(devicePixelRatioFScale());
    }
    return 0;
}
