// SPDX-License-Identifier: GPL-3.0-or-later
// The painted picture, read back pixel by pixel.

#include "cube/boxcolours.h"
#include "cube/cubepicture.h"
#include "toolkit/verdana.h"

#include <QImage>
#include <QTest>

namespace {

constexpr QRgb white = qRgb(255, 255, 255);
constexpr QRgb black = qRgb(0, 0, 0);

QImage painted(const ShownBoxes &shown, double a = 3, double b = 4, double z = 0, double y = 0, double x = 0)
{
    return paintCubePicture(CubeScene{a, b, z, y, x, shown}, QSize(693, 660)).picture;
}

ShownBoxes allShown(bool labels)
{
    ShownBoxes shown;
    shown.labels = labels;
    return shown;
}

// How many pixels of the rectangle show neither the colour nor black outline.
int pixelsOtherThan(const QImage &picture, const QRect &area, QRgb colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += picture.pixel(x, y) != colour;
    return count;
}

} // namespace

class CubePaintingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installVerdanaFallback(); }

    void faceOnSquare_data();
    void faceOnSquare();
    void hiddenBoxesShowWhatIsBehind_data();
    void hiddenBoxesShowWhatIsBehind();
    void labelsOnlyWhenChecked();
    void labelNeedsRoomOnItsColour();
    void defaultViewShowsTheThreeNearFaces();
    void noBoxColourOutsideTheOutline_data();
    void noBoxColourOutsideTheOutline();
};

void CubePaintingTest::faceOnSquare_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QRgb>("colour");

    // At angles 0 the near face z = 0 shows a³ top left, a²b top right and
    // bottom left, ab² bottom right; the cube spans (166, 150) to (526, 510).
    QTest::newRow("a³") << QPoint(170, 160) << BoxColours::cubeA;
    QTest::newRow("a²b along x") << QPoint(520, 160) << BoxColours::boxA2B;
    QTest::newRow("a²b along y") << QPoint(170, 500) << BoxColours::boxA2B;
    QTest::newRow("ab²") << QPoint(520, 500) << BoxColours::boxAB2;
    QTest::newRow("left outline") << QPoint(166, 200) << black;
    QTest::newRow("top outline") << QPoint(200, 150) << black;
    QTest::newRow("inner edge at a") << QPoint(320, 200) << black;
    QTest::newRow("left of the cube") << QPoint(165, 200) << white;
    QTest::newRow("above the cube") << QPoint(200, 149) << white;
    QTest::newRow("right of the cube") << QPoint(528, 300) << white;
    QTest::newRow("below the cube") << QPoint(300, 512) << white;
}

void CubePaintingTest::faceOnSquare()
{
    QFETCH(QPoint, pixel);
    QFETCH(QRgb, colour);

    const QImage picture = painted(allShown(false));
    QCOMPARE(picture.pixel(pixel), colour | 0xff000000u);
}

void CubePaintingTest::hiddenBoxesShowWhatIsBehind_data()
{
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<QRgb>("colour");

    QTest::newRow("all shown") << QList<int>{} << BoxColours::cubeA;
    // Behind the a³ cube lies the a²b box that reaches out along z.
    QTest::newRow("a³ hidden") << QList<int>{1} << BoxColours::boxA2B;
    QTest::newRow("nothing behind") << QList<int>{1, 4} << white;
    QTest::newRow("all hidden") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << white;
}

void CubePaintingTest::hiddenBoxesShowWhatIsBehind()
{
    QFETCH(QList<int>, hidden);
    QFETCH(QRgb, colour);

    ShownBoxes shown = allShown(true);
    for (int box : hidden)
        shown.box[std::size_t(box - 1)] = false;
    const QImage picture = painted(shown);
    QCOMPARE(picture.pixel(170, 160), colour | 0xff000000u);

    if (hidden.size() == 8) {
        QImage blank(picture.size(), QImage::Format_RGB32);
        blank.fill(Qt::white);
        QCOMPARE(picture, blank);
    }
}

void CubePaintingTest::labelsOnlyWhenChecked()
{
    // The front face of the a³ cube has its centre at (243, 227).
    const QRect aroundCentre(233, 219, 21, 17);
    const QImage plain = painted(allShown(false));
    QCOMPARE(pixelsOtherThan(plain, aroundCentre, BoxColours::cubeA | 0xff000000u), 0);

    const QImage labelled = painted(allShown(true));
    QVERIFY(pixelsOtherThan(labelled, aroundCentre, BoxColours::cubeA | 0xff000000u) > 10);
    // Nothing outside the label's cell changes.
    QCOMPARE(labelled.pixel(170, 160), BoxColours::cubeA | 0xff000000u);
}

void CubePaintingTest::labelNeedsRoomOnItsColour()
{
    // With a tiny a the a³ face is a few pixels wide: its label's corners fall
    // on the outline and on other colours, so it is not written there.
    const QImage labelled = painted(allShown(true), 0.05, 4);
    const QImage plain = painted(allShown(false), 0.05, 4);
    const QRect tinyCube(160, 144, 20, 20);
    QCOMPARE(labelled.copy(tinyCube), plain.copy(tinyCube));
    // The large faces still carry their labels.
    QVERIFY(labelled != plain);
}

void CubePaintingTest::defaultViewShowsTheThreeNearFaces()
{
    const QImage picture = painted(allShown(false), 3, 4, 40, 70, 0);
    // Lattice point 21 (264, 352) is the nearest corner, on the ab² box
    // painted last; the farthest corner, point 17 (428, 308), lies hidden
    // behind the b³ cube.
    QCOMPARE(picture.pixel(280, 340), BoxColours::boxAB2 | 0xff000000u);
    QCOMPARE(picture.pixel(428, 308), BoxColours::cubeB | 0xff000000u);
    // The corners of the outline: lattice points 1 and 27.
    QCOMPARE(picture.pixel(89, 308), white | 0xff000000u);
    QCOMPARE(picture.pixel(603, 352), white | 0xff000000u);
    QCOMPARE(picture.pixel(95, 308), BoxColours::cubeA | 0xff000000u);
}

void CubePaintingTest::noBoxColourOutsideTheOutline_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("z");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("x");

    QTest::newRow("defaults") << 3.0 << 4.0 << 40.0 << 70.0 << 0.0;
    QTest::newRow("face on") << 3.0 << 4.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("thin a") << 0.2 << 4.0 << 40.0 << 70.0 << 0.0;
    // Angles spread over the whole turn, each axis at its own pace.
    for (int i = 0; i < 30; ++i) {
        const double z = (i * 37) % 360 + 0.5;
        const double y = (i * 71 + 13) % 360;
        const double x = (i * 113 + 7) % 360 + 0.3;
        QTest::addRow("%g/%g/%g", z, y, x) << 2.5 << 1.5 << z << y << x;
    }
}

// A face's fill never reaches past its own outline: walking outward from a
// pixel of a box colour along its row or column, a black outline pixel comes
// before any white one. So no white pixel touches a box colour.
void CubePaintingTest::noBoxColourOutsideTheOutline()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, z);
    QFETCH(double, y);
    QFETCH(double, x);

    const QImage picture = painted(allShown(true), a, b, z, y, x);
    const auto isBoxColour = [](QRgb colour) {
        colour |= 0xff000000u;
        return colour == (BoxColours::cubeA | 0xff000000u) || colour == (BoxColours::boxA2B | 0xff000000u)
            || colour == (BoxColours::boxAB2 | 0xff000000u) || colour == (BoxColours::cubeB | 0xff000000u);
    };
    int touching = 0;
    QPoint first;
    for (int row = 0; row < picture.height(); ++row)
        for (int column = 0; column < picture.width(); ++column) {
            if (picture.pixel(column, row) != (white | 0xff000000u))
                continue;
            const QPoint neighbours[] = {{column - 1, row}, {column + 1, row}, {column, row - 1}, {column, row + 1}};
            for (const QPoint &n : neighbours)
                if (picture.valid(n) && isBoxColour(picture.pixel(n))) {
                    if (touching++ == 0)
                        first = n;
                    break;
                }
        }
    QVERIFY2(touching == 0, qPrintable(QStringLiteral("%1 box pixels outside, the first at %2,%3")
                                           .arg(touching).arg(first.x()).arg(first.y())));
}

QTEST_MAIN(CubePaintingTest)
#include "tst_cubepainting.moc"
