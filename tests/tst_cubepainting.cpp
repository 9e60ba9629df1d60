// SPDX-License-Identifier: GPL-3.0-or-later
// The painted picture, read back pixel by pixel.

#include "identity/catalogue.h"
#include "picture/boxcolours.h"
#include "picture/picture.h"
#include "toolkit/verdana.h"

#include <QCryptographicHash>
#include <QImage>
#include <QTest>

#include <vector>

Q_DECLARE_METATYPE(PictureScene)
Q_DECLARE_METATYPE(const Identity *)

namespace {

constexpr QRgb white = qRgb(255, 255, 255);
constexpr QRgb black = qRgb(0, 0, 0);

QImage painted(const ShownBoxes &shown, double a = 3, double b = 4, double z = 0, double y = 0, double x = 0)
{
    return paintPicture(PictureScene{{a, b}, z, y, x, shown}, QSize(693, 660)).picture;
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

QRgb opaque(QRgb colour)
{
    return colour | 0xff000000u;
}

bool isBoxColour(QRgb colour)
{
    colour = opaque(colour);
    return colour == opaque(BoxColours::cubeA) || colour == opaque(BoxColours::boxA2B)
        || colour == opaque(BoxColours::boxAB2) || colour == opaque(BoxColours::cubeB);
}

PictureScene sceneOf(double a, double b, double z, double y, double x, bool labels = false)
{
    return PictureScene{{a, b}, z, y, x, allShown(labels)};
}

// How many separate areas of box colour, four-connected, the picture has.
int boxColouredAreas(const QImage &picture)
{
    std::vector<bool> seen(std::size_t(picture.width() * picture.height()));
    int areas = 0;
    std::vector<QPoint> stack;
    for (int row = 0; row < picture.height(); ++row)
        for (int column = 0; column < picture.width(); ++column) {
            const QRgb colour = picture.pixel(column, row);
            if (seen[std::size_t(row * picture.width() + column)] || !isBoxColour(colour))
                continue;
            ++areas;
            stack.push_back({column, row});
            seen[std::size_t(row * picture.width() + column)] = true;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                for (const QPoint &n : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
                    const std::size_t index = std::size_t(n.y() * picture.width() + n.x());
                    if (picture.valid(n) && !seen[index] && picture.pixel(n) == colour) {
                        seen[index] = true;
                        stack.push_back(n);
                    }
                }
            }
        }
    return areas;
}

QByteArray digestOf(const QImage &picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (int row = 0; row < rgb.height(); ++row)
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(rgb.constScanLine(row)), rgb.width() * 4));
    return hash.result().toHex();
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
    void buildStepsNameWholePieces_data();
    void buildStepsNameWholePieces();
    void defaultViewShowsTheThreeNearFaces();
    void noBoxColourOutsideTheOutline_data();
    void noBoxColourOutsideTheOutline();

    void closedCubeAsItWasBefore_data();
    void closedCubeAsItWasBefore();
    void apartShowsWhiteBetweenTheBoxes();
    void arrivingBoxesComeFromOutside();
    void unitSquaresCanBeCounted_data();
    void unitSquaresCanBeCounted();
    void unitLinesOnlyDarkenTheirFace_data();
    void unitLinesOnlyDarkenTheirFace();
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

void CubePaintingTest::buildStepsNameWholePieces_data()
{
    QTest::addColumn<const Identity *>("identity");
    QTest::addColumn<bool>("labelsDiffer");
    QTest::newRow("(a−b)²: the strips ab show b(a−b)") << &squareOfDifference() << true;
    QTest::newRow("(a−b)³: the slabs a²b show (a−b)²b") << &cubeOfDifference() << true;
    QTest::newRow("(a+b)²: every piece whole") << &squareOfSum() << false;
    QTest::newRow("(a+b)³: every box whole") << &binomialCube() << false;
}

// A step of the build brings its pieces whole and names them so; the
// finished picture names the area each shows. Only the labels differ.
void CubePaintingTest::buildStepsNameWholePieces()
{
    QFETCH(const Identity *, identity);
    QFETCH(bool, labelsDiffer);
    PictureScene scene{{5, 2}, 40, 70, 0, allShown(true)};
    scene.identity = identity;
    const QImage finished = paintPicture(scene, QSize(693, 660)).picture;
    scene.shown.buildStep = true;
    const QImage building = paintPicture(scene, QSize(693, 660)).picture;
    QCOMPARE(finished != building, labelsDiffer);
    scene.shown.labels = false;
    const QImage withoutLabels = paintPicture(scene, QSize(693, 660)).picture;
    scene.shown.buildStep = false;
    QCOMPARE(paintPicture(scene, QSize(693, 660)).picture, withoutLabels);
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

void CubePaintingTest::closedCubeAsItWasBefore_data()
{
    QTest::addColumn<PictureScene>("scene");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QByteArray>("digest"); // of the picture before the cube could come apart

    QTest::newRow("defaults") << sceneOf(3, 4, 40, 70, 0) << 1.0 << QByteArray("85097702dba47e6e9eae8b5ec19817f3");
    QTest::newRow("thin b") << sceneOf(9, 1, 123.4, 5.6, 78.9) << 1.0 << QByteArray("34ca8e4c8c6e2635b6cfcfa5abaa3cca");
    QTest::newRow("defaults, sharp") << sceneOf(3, 4, 40, 70, 0) << 2.0 << QByteArray("1566c882b6791c7349aba2135ff929f9");
    // Unit squares asked for where a is no whole number: none drawn.
    PictureScene fraction = sceneOf(2.5, 0.5, 17.3, 211.9, 305.1);
    fraction.unitSquares = true;
    QTest::newRow("2.5, unit squares asked") << fraction << 1.0 << QByteArray("9d3dc7416a118155dd3c3aaa04d13ccd");
}

// With the boxes together and no unit squares the picture is, byte for
// byte, the one painted before they could come apart.
void CubePaintingTest::closedCubeAsItWasBefore()
{
    QFETCH(PictureScene, scene);
    QFETCH(qreal, ratio);
    QFETCH(QByteArray, digest);
    const CubePicture cube = paintPicture(scene, QSize(693, 660), ratio);
    QCOMPARE(digestOf(ratio == 1 ? cube.picture : cube.sharpPicture), digest);
}

// Face on, the four front boxes stand apart: white runs between them through
// the middle, where the closed cube is coloured; the cube keeps its centre.
void CubePaintingTest::apartShowsWhiteBetweenTheBoxes()
{
    PictureScene scene = sceneOf(1, 1, 0, 0, 0);
    const QImage closed = paintPicture(scene, QSize(693, 660)).picture;
    QVERIFY(isBoxColour(closed.pixel(346 + 30, 330 + 30)));
    QCOMPARE(opaque(closed.pixel(346 + 30, 330)), opaque(black)); // the seam between two boxes

    scene.apart = 4;
    const QImage apart = paintPicture(scene, QSize(693, 660)).picture;
    for (const QPoint &between : {QPoint(346, 330), QPoint(346, 200), QPoint(346, 460), QPoint(220, 330), QPoint(470, 330)})
        QVERIFY2(opaque(apart.pixel(between)) == opaque(white),
                 qPrintable(QStringLiteral("%1,%2").arg(between.x()).arg(between.y())));
    // The boxes themselves, a quarter of the view from the centre each way.
    for (const QPoint &box : {QPoint(250, 240), QPoint(440, 240), QPoint(250, 420), QPoint(440, 420)})
        QVERIFY(isBoxColour(apart.pixel(box)));
    // Symmetric about the centre, as the closed cube is.
    QCOMPARE(apart.pixel(250, 240) == apart.pixel(440, 420), closed.pixel(250, 240) == closed.pixel(440, 420));
}

// A box still coming in is drawn farther out than its place, the others in
// their places; with nothing left to come, the picture is the closed one.
void CubePaintingTest::arrivingBoxesComeFromOutside()
{
    PictureScene scene = sceneOf(1, 1, 0, 0, 0);
    const QImage closed = paintPicture(scene, QSize(693, 660)).picture;
    scene.arriving[0] = 0; // explicitly nothing: the same picture
    QCOMPARE(paintPicture(scene, QSize(693, 660)).picture, closed);

    // Face on, box 1 is the front top left one: coming in, it is up and to
    // the left of its place, which shows what is behind it.
    scene.shown.box.fill(false);
    scene.shown.box[0] = true;
    const QImage inPlace = paintPicture(scene, QSize(693, 660)).picture;
    scene.arriving[0] = 4;
    const QImage coming = paintPicture(scene, QSize(693, 660)).picture;
    QVERIFY(isBoxColour(inPlace.pixel(300, 280)));
    QCOMPARE(opaque(coming.pixel(300, 280)), opaque(white));
    QVERIFY(isBoxColour(coming.pixel(130, 110)));
    QCOMPARE(opaque(inPlace.pixel(130, 110)), opaque(white));
}

void CubePaintingTest::unitSquaresCanBeCounted_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("apart");
    QTest::addColumn<int>("areas");

    // Face on, the front faces of four boxes show: a² + 2ab + b² squares.
    QTest::newRow("3 and 2") << 3.0 << 2.0 << 0.0 << 25;
    QTest::newRow("1 and 1") << 1.0 << 1.0 << 0.0 << 4;
    QTest::newRow("5 and 4") << 5.0 << 4.0 << 0.0 << 81;
    QTest::newRow("2.5 and 2: none") << 2.5 << 2.0 << 0.0 << 4;
}

void CubePaintingTest::unitSquaresCanBeCounted()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, apart);
    QFETCH(int, areas);

    PictureScene scene = sceneOf(a, b, 0, 0, 0);
    scene.apart = apart;
    QCOMPARE(boxColouredAreas(paintPicture(scene, QSize(693, 660)).picture), 4);
    scene.unitSquares = true;
    QCOMPARE(boxColouredAreas(paintPicture(scene, QSize(693, 660)).picture), areas);
}

void CubePaintingTest::unitLinesOnlyDarkenTheirFace_data()
{
    QTest::addColumn<PictureScene>("scene");
    QTest::addColumn<qreal>("ratio");

    QTest::newRow("defaults 3, 2") << sceneOf(3, 2, 40, 70, 0, true) << 1.0;
    QTest::newRow("odd turn 7, 5") << sceneOf(7, 5, 123.4, 5.6, 78.9, true) << 1.0;
    QTest::newRow("12 and 1") << sceneOf(12, 1, 300, 200, 100, true) << 1.0;
    PictureScene apart = sceneOf(3, 2, 40, 70, 0, true);
    apart.apart = 2;
    QTest::newRow("apart") << apart << 1.0;
    QTest::newRow("sharp") << sceneOf(3, 2, 40, 70, 0, true) << 2.0;
    QTest::newRow("sharp, presentation") << sceneOf(4, 3, 10, 20, 30, true) << 1.64;
}

// Every pixel the unit squares change had a face's colour and now has that
// colour's line colour: the lines stay within their faces' outlines, touch
// no outline, no label and no white, and the labels are where they were.
void CubePaintingTest::unitLinesOnlyDarkenTheirFace()
{
    QFETCH(PictureScene, scene);
    QFETCH(qreal, ratio);

    for (QRgb face : {BoxColours::cubeA, BoxColours::boxA2B, BoxColours::boxAB2, BoxColours::cubeB}) {
        const QRgb line = unitLineColour(face);
        QVERIFY(qRed(line) <= qRed(face) && qGreen(line) <= qGreen(face) && qBlue(line) <= qBlue(face));
        QVERIFY(opaque(line) != opaque(face) && opaque(line) != opaque(black));
    }

    const auto shown = [&](const PictureScene &s) {
        const CubePicture cube = paintPicture(s, QSize(693, 660), ratio);
        return ratio == 1 ? cube.picture : cube.sharpPicture;
    };
    const QImage without = shown(scene);
    scene.unitSquares = true;
    const QImage with = shown(scene);
    int changed = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            const QRgb before = without.pixel(x, y);
            const QRgb after = with.pixel(x, y);
            if (before == after)
                continue;
            ++changed;
            QVERIFY2(isBoxColour(before) && opaque(after) == opaque(unitLineColour(before)),
                     qPrintable(QStringLiteral("%1,%2: %3 -> %4").arg(x).arg(y).arg(before, 0, 16).arg(after, 0, 16)));
        }
    QVERIFY(changed > 1000);
}

QTEST_MAIN(CubePaintingTest)
#include "tst_cubepainting.moc"
