// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own SVG writer: the document's frame, filled shapes, text,
// and clipping as SVG Tiny readers can show it.

#include "fileout/svgwriter.h"
#include "toolkit/verdana.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One start tag of a written document with its attributes. The text stays empty except for "text"
// and "title" elements, the two whose content the tests compare.
struct Element
{
    QString name;
    QXmlStreamAttributes attributes;
    QString text;
};

// Flattens the document into its start tags in document order, so nesting is lost and positions
// can be compared directly. Malformed XML gives an empty list, which makes the callers' first
// check fail instead of letting half a document pass.
QList<Element> elementsOf(const QByteArray &svg)
{
    QList<Element> elements;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            elements.append({reader.name().toString(), reader.attributes(), QString()});
            // The attributes are stored before this, because readElementText() moves the reader on
            // to the end tag. It also raises an error at a child element, so a text split into
            // parts inside one element would empty the whole result.
            if (reader.name() == QLatin1String("text") || reader.name() == QLatin1String("title"))
                elements.last().text = reader.readElementText();
        }
    }
    return reader.hasError() ? QList<Element>{} : elements;
}

// Runs the given painting on a 200 by 100 page and returns the bytes written. The scale changes
// the printed size only: with 2 the viewBox is still 200 by 100.
QByteArray painted(const std::function<void(QPainter &)> &paint, qreal scale = 1)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    SvgWriter svg(&file, QSize(200, 100), scale, QStringLiteral("Würfel (a+b)³"), QStringLiteral("Gezeichnet mit Tessaron"));
    {
        // The painter lives in its own block so that its destructor ends the painting before the
        // buffer is read; whatever the writer adds at the end is then in the data.
        QPainter painter(&svg);
        paint(painter);
    }
    return file.data();
}

} // namespace

class SvgWriterTest : public QObject
{
    Q_OBJECT

private slots:
    // The program's font, DejaVu Sans where Verdana is missing, has every
    // letter of "a²b": the text is one element on every system.
    void initTestCase() { installVerdanaFallback(); }
    void documentOpensAtItsSize();
    void shapesAndTextAsElements();
    void linesClippedByAConvexOutlineAreCut();
    void otherClipsAreClipPaths();
};

void SvgWriterTest::documentOpensAtItsSize()
{
    const QList<Element> elements = elementsOf(painted([](QPainter &) {}, 2));
    QVERIFY(!elements.isEmpty());
    const Element &svg = elements.first();
    QCOMPARE(svg.name, QStringLiteral("svg"));
    QCOMPARE(svg.attributes.value(QStringLiteral("viewBox")).toString(), QStringLiteral("0 0 200 100"));
    // 400 CSS pixels at 96 per inch.
    QCOMPARE(svg.attributes.value(QStringLiteral("width")).toString(), QStringLiteral("105.8333mm"));
    // Element 0 is the root, so the title comes directly after it. The umlaut and the raised 3
    // must survive the trip through the file's encoding.
    QCOMPARE(elements.at(1).text, QStringLiteral("Würfel (a+b)³"));
}

// Filled shapes come out as polygons, a rectangle included, and without a pen they bring no
// outline element. Text takes its fill from the pen, so the black pen is set only after the
// polygon is drawn.
void SvgWriterTest::shapesAndTextAsElements()
{
    const QList<Element> elements = elementsOf(painted([](QPainter &painter) {
        painter.setPen(Qt::NoPen);
        painter.fillRect(QRectF(10, 10, 20, 20), QColor(255, 255, 0));
        painter.setBrush(QColor(0, 0, 255));
        painter.drawPolygon(QPolygonF{{50, 10}, {90, 10}, {70, 40}});
        painter.setPen(Qt::black);
        painter.setFont(verdana(12));
        painter.drawText(QPointF(20, 80), QStringLiteral("a²b"));
    }));
    QStringList names;
    for (const Element &element : elements)
        names << element.name;
    // The names stand in painting order. A mismatch leaves the test here, so the fixed positions 3
    // to 5 below are in range.
    QCOMPARE(names, (QStringList{"svg", "title", "desc", "polygon", "polygon", "text"}));
    QCOMPARE(elements.at(3).attributes.value(QStringLiteral("fill")).toString(), QStringLiteral("#ffff00"));
    QCOMPARE(elements.at(4).attributes.value(QStringLiteral("points")).toString(), QStringLiteral("50,10 90,10 70,40"));
    QCOMPARE(elements.at(4).attributes.value(QStringLiteral("fill")).toString(), QStringLiteral("#0000ff"));
    const Element &text = elements.at(5);
    QCOMPARE(text.text, QStringLiteral("a²b"));
    QCOMPARE(text.attributes.value(QStringLiteral("x")).toString(), QStringLiteral("20"));
    QCOMPARE(text.attributes.value(QStringLiteral("y")).toString(), QStringLiteral("80"));
    QCOMPARE(text.attributes.value(QStringLiteral("font-size")).toString(), QStringLiteral("12"));
    QCOMPARE(text.attributes.value(QStringLiteral("fill")).toString(), QStringLiteral("#000000"));
}

// SVG Tiny has no clip paths: a line clipped by a convex outline is written
// as its part inside, and nothing is left of a line outside.
void SvgWriterTest::linesClippedByAConvexOutlineAreCut()
{
    const QList<Element> elements = elementsOf(painted([](QPainter &painter) {
        QPainterPath square;
        square.addRect(QRectF(20, 20, 40, 40));
        painter.setClipPath(square);
        painter.setPen(QPen(Qt::red, 0.5));
        painter.drawLine(QPointF(0, 30), QPointF(100, 30));
        painter.drawLine(QPointF(0, 90), QPointF(100, 90)); // outside
        // With clipping off again the third line must come out whole, from 0 to 100: the cut
        // belongs to the clip, not to the lines that follow it.
        painter.setClipping(false);
        painter.drawLine(QPointF(0, 95), QPointF(100, 95));
    }));
    QList<QLineF> lines;
    for (const Element &element : elements) {
        QVERIFY(element.name != QLatin1String("clipPath"));
        if (element.name == QLatin1String("line"))
            lines << QLineF(element.attributes.value(QStringLiteral("x1")).toDouble(),
                            element.attributes.value(QStringLiteral("y1")).toDouble(),
                            element.attributes.value(QStringLiteral("x2")).toDouble(),
                            element.attributes.value(QStringLiteral("y2")).toDouble());
    }
    // The square spans 20 to 60, so the line at y = 30 keeps just that stretch, with its direction
    // unchanged. The one at y = 90 leaves no element.
    QCOMPARE(lines, (QList<QLineF>{QLineF(20, 30, 60, 30), QLineF(0, 95, 100, 95)}));
}

// Two nested ellipses under the path's default odd-even rule make a ring with a hole. That is no
// convex outline, so the writer has to use a clip path.
void SvgWriterTest::otherClipsAreClipPaths()
{
    const QList<Element> elements = elementsOf(painted([](QPainter &painter) {
        QPainterPath ring;
        ring.addEllipse(QRectF(10, 10, 80, 80));
        ring.addEllipse(QRectF(30, 30, 40, 40));
        painter.setClipPath(ring);
        painter.fillRect(QRectF(0, 0, 100, 100), Qt::red);
    }));
    QStringList names;
    for (const Element &element : elements)
        names << element.name;
    QVERIFY2(names.contains(QStringLiteral("clipPath")), qPrintable(names.join(' ')));
    QCOMPARE(elements.last().name, QStringLiteral("polygon"));
    // Only the start of the reference is compared; the rest of the clip's name is left to the
    // writer.
    QVERIFY(elements.last().attributes.value(QStringLiteral("clip-path")).startsWith(QLatin1String("url(#clip")));
}

QTEST_MAIN(SvgWriterTest)
#include "tst_svgwriter.moc"
