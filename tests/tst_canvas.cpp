// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas: fill rule, clipping and the text cell, read back pixel by pixel.

#include "toolkit/canvas.h"

#include <QPolygon>
#include <QTest>

class CanvasTest : public QObject
{
    Q_OBJECT

private slots:
    void canvasFillsWithinTheOutline_data();
    void canvasFillsWithinTheOutline();
    void canvasClipsAtThePictureEdge();
    void canvasTextFillsItsCell();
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

QTEST_MAIN(CanvasTest)
#include "tst_canvas.moc"
