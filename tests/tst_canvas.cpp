// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas: fill rule, clipping and the text cell, read back pixel by pixel.

#include "raster/canvas.h"

#include <QPainter>
#include <QPolygon>
#include <QRandomGenerator>
#include <QTest>

class CanvasTest : public QObject
{
    Q_OBJECT

private slots:
    void canvasFillsWithinTheOutline_data();
    void canvasFillsWithinTheOutline();
    void canvasFillsByTheEvenOddRule_data();
    void canvasFillsByTheEvenOddRule();
    void canvasClipsAtThePictureEdge();
    void canvasTextFillsItsCell();
    void canvasTextAsAPainterWritesIt_data();
    void canvasTextAsAPainterWritesIt();
};

namespace {

constexpr QRgb brush = 0xffff0000u;
constexpr QRgb pen = 0xff000000u;
constexpr QRgb background = 0xffffffffu;

QImage blankPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(background);
    return picture;
}

// The picture as rows of characters: '#' pen, 'o' brush, '.' background.
QStringList rowsOf(const QImage &picture)
{
    QStringList rows;
    for (int y = 0; y < picture.height(); ++y) {
        QString row;
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb colour = picture.pixel(x, y);
            row += colour == pen ? u'#' : colour == brush ? u'o' : colour == background ? u'.' : u'?';
        }
        rows << row;
    }
    return rows;
}

} // namespace

void CanvasTest::canvasFillsWithinTheOutline_data()
{
    QTest::addColumn<QPolygon>("polygon");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("square") << QPolygon({QPoint(1, 1), QPoint(5, 1), QPoint(5, 4), QPoint(1, 4)})
                            << QStringList{"........", ".#####..", ".#ooo#..", ".#ooo#..", ".#####..",
                                           "........"};
    // Row 1 of the triangle: the slanted edge crosses it at x = 4.8, so
    // pixels 0 to 4 are inside and the outline passes at 5, leaving no gap.
    QTest::newRow("triangle") << QPolygon({QPoint(0, 0), QPoint(6, 0), QPoint(0, 5)})
                              << QStringList{"#######.", "#oooo#..", "#oo##...", "#o#.....", "##......",
                                             "#......."};
    // Even-odd: a bow tie is two triangles; in row 0 both are points.
    QTest::newRow("bow tie") << QPolygon({QPoint(0, 0), QPoint(6, 5), QPoint(6, 0), QPoint(0, 5)})
                             << QStringList{"#.....#", "##...##", "#o###o#", "#o###o#", "##...##",
                                            "#.....#"};
    // A shallow edge on top and a steep one on the left: the two sides
    // where the fill used to reach one pixel past the outline.
    QTest::newRow("slanted quadrilateral")
        << QPolygon({QPoint(1, 2), QPoint(9, 0), QPoint(10, 6), QPoint(3, 7)})
        << QStringList{".......###..", "...####oo#..", ".##oooooo#..", ".#oooooooo#.", "..#ooooooo#.",
                       "..#ooooooo#.", "...#ooo####.", "...####.....", "............"};
    QTest::newRow("one point") << QPolygon({QPoint(3, 2), QPoint(3, 2), QPoint(3, 2), QPoint(3, 2)})
                               << QStringList{"......", "......", "...#..", "......"};
}

void CanvasTest::canvasFillsWithinTheOutline()
{
    QFETCH(QPolygon, polygon);
    QFETCH(QStringList, rows);

    QImage picture = blankPicture(int(rows.first().size()), int(rows.size()));
    {
        Canvas canvas(picture);
        canvas.setBrushColour(brush);
        canvas.setPenColour(pen);
        canvas.polygon(polygon.constData(), int(polygon.size()));
    }
    QCOMPARE(rowsOf(picture), rows);
}

// Whether the pixel's own position lies inside the polygon by the even-odd
// rule, an edge crossing the row at or left of it counting (so a left edge
// is inside, a right edge outside), the rows of an edge from its upper end
// up to but not including its lower end.
bool insideByTheRule(const QPolygon &polygon, int x, int y)
{
    bool inside = false;
    for (int i = 0; i < polygon.size(); ++i) {
        QPoint p = polygon[i];
        QPoint q = polygon[(i + 1) % polygon.size()];
        if (p.y() == q.y())
            continue;
        if (p.y() > q.y())
            std::swap(p, q);
        if (y < p.y() || y >= q.y())
            continue;
        // The crossing p.x + (y - p.y) dx / dy lies at or left of x.
        const qint64 dy = q.y() - p.y();
        if (qint64(x - p.x()) * dy >= qint64(y - p.y()) * (q.x() - p.x()))
            inside = !inside;
    }
    return inside;
}

void CanvasTest::canvasFillsByTheEvenOddRule_data()
{
    QTest::addColumn<int>("corners");
    QTest::addColumn<quint32>("seed");
    // Faces of the cube have four corners; others check the rule as such.
    for (int corners : {3, 4, 5, 7})
        for (quint32 seed = 1; seed <= 60; ++seed)
            QTest::addRow("%d corners, %u", corners, seed) << corners << seed;
}

// Random polygons, convex or not, crossing themselves or not, some reaching
// out of the picture: every pixel in the brush is inside by the rule, and
// every pixel inside is in the brush or under the outline.
void CanvasTest::canvasFillsByTheEvenOddRule()
{
    QFETCH(int, corners);
    QFETCH(quint32, seed);

    QRandomGenerator random(seed);
    QPolygon polygon;
    for (int i = 0; i < corners; ++i)
        polygon << QPoint(random.bounded(-8, 48), random.bounded(-8, 38));
    QImage picture = blankPicture(40, 30);
    {
        Canvas canvas(picture);
        canvas.setBrushColour(brush);
        canvas.setPenColour(pen);
        canvas.polygon(polygon.constData(), int(polygon.size()));
    }
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb shown = picture.pixel(x, y);
            const bool inside = insideByTheRule(polygon, x, y);
            if (shown == brush)
                QVERIFY2(inside, qPrintable(QStringLiteral("(%1, %2) filled, outside").arg(x).arg(y)));
            if (inside)
                QVERIFY2(shown == brush || shown == pen,
                         qPrintable(QStringLiteral("(%1, %2) inside, not filled").arg(x).arg(y)));
        }
}

void CanvasTest::canvasClipsAtThePictureEdge()
{
    // A face far larger than the picture, reaching out on every side.
    QImage picture = blankPicture(40, 30);
    Canvas canvas(picture);
    canvas.setBrushColour(brush);
    canvas.setPenColour(pen);
    const QPoint huge[] = {{-5000, -300}, {9000, -200}, {7000, 6000}, {-4000, 5000}};
    canvas.polygon(huge, 4);

    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            QCOMPARE(picture.pixel(x, y), brush);
    QCOMPARE(canvas.pixel(-1, 0), Canvas::noColour);
    QCOMPARE(canvas.pixel(40, 29), Canvas::noColour);
    QCOMPARE(canvas.pixel(39, 29), brush);
}

void CanvasTest::canvasTextFillsItsCell()
{
    QImage picture = blankPicture(80, 40);
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(12);
    const Canvas::Text text(QStringLiteral("a²b"), font);
    QVERIFY(text.width > 0 && text.height > 0);
    {
        Canvas canvas(picture);
        canvas.setFont(font);
        canvas.setBrushColour(brush);
        canvas.textOut(10, 5, text);
    }
    // The cell's corners keep the brush colour, some glyph pixel is dark,
    // and nothing left of or above the cell is touched.
    QCOMPARE(picture.pixel(10, 5), brush);
    QCOMPARE(picture.pixel(10 + text.width - 1, 5 + text.height - 1), brush);
    QCOMPARE(picture.pixel(9, 5), background);
    QCOMPARE(picture.pixel(10, 4), background);
    bool glyph = false;
    for (int y = 5; y < 5 + text.height; ++y)
        for (int x = 10; x < 10 + text.width; ++x)
            glyph = glyph || qGray(picture.pixel(x, y)) < 40;
    QVERIFY(glyph);
}

void CanvasTest::canvasTextAsAPainterWritesIt_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QRgb>("colour");

    QTest::newRow("inside, red") << QPoint(10, 5) << brush;
    QTest::newRow("inside, yellow") << QPoint(31, 17) << QRgb(0xffffff00u);
    QTest::newRow("inside, blue, again") << QPoint(3, 20) << QRgb(0xff0000ffu);
    QTest::newRow("over the left and top edges") << QPoint(-7, -4) << brush;
    QTest::newRow("over the right and bottom edges") << QPoint(70, 33) << QRgb(0xff00ff00u);
    QTest::newRow("outside") << QPoint(200, 5) << brush;
}

// The text written by the canvas, also the same text again in the same
// colour, is pixel for pixel what a painter writes: its cell filled, then the
// text drawn on it.
void CanvasTest::canvasTextAsAPainterWritesIt()
{
    QFETCH(QPoint, at);
    QFETCH(QRgb, colour);

    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(12);
    const Canvas::Text text(QStringLiteral("a²b"), font);
    QImage expected = blankPicture(80, 40);
    {
        QPainter painter(&expected);
        painter.setFont(font);
        painter.setPen(Qt::black);
        for (int time = 0; time < 2; ++time) {
            painter.fillRect(QRect(at.x() + 20 * time, at.y(), text.width, text.height), QColor(colour));
            painter.drawStaticText(at.x() + 20 * time, at.y(), text.layout);
        }
    }
    QImage picture = blankPicture(80, 40);
    {
        Canvas canvas(picture);
        canvas.setFont(font);
        canvas.setBrushColour(colour);
        canvas.textOut(at.x(), at.y(), text);
        canvas.textOut(at.x() + 20, at.y(), text);
    }
    QCOMPARE(picture, expected);
}

QTEST_MAIN(CanvasTest)
#include "tst_canvas.moc"
