// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of the cube of (a+b+c)³, read back pixel by pixel.

#include "cube/boxcolours.h"
#include "cube/cubepicture.h"
#include "cube/trinomialmodel.h"
#include "toolkit/verdana.h"

#include <QImage>
#include <QTest>

#include <set>

namespace {

constexpr QRgb white = qRgb(255, 255, 255);
constexpr QRgb black = qRgb(0, 0, 0);

// The ten group colours in the order of the term table.
constexpr QRgb groupColours[trinomialGroupCount] = {
    BoxColours::cubeA,  BoxColours::cubeB,  BoxColours::cubeC,  BoxColours::boxA2B, BoxColours::boxAB2,
    BoxColours::boxA2C, BoxColours::boxAC2, BoxColours::boxB2C, BoxColours::boxBC2, BoxColours::boxABC,
};

CubeScene trinomialScene(double a, double b, double c, double z, double y, double x)
{
    CubeScene scene;
    scene.a = a;
    scene.b = b;
    scene.c = c;
    scene.zDegrees = z;
    scene.yDegrees = y;
    scene.xDegrees = x;
    scene.shown.labels = false;
    return scene;
}

std::set<QRgb> coloursOf(const QImage &picture)
{
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y) | 0xff000000u);
    return colours;
}

std::set<QRgb> opaque(std::initializer_list<QRgb> colours)
{
    std::set<QRgb> result;
    for (QRgb colour : colours)
        result.insert(colour | 0xff000000u);
    return result;
}

} // namespace

class TrinomialPaintingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installVerdanaFallback(); }

    void faceOnShowsTheNineNearBoxes();
    void everyGroupInItsColourWhenApart();
    void hiddenBoxesAreNotPainted();
    void noCubeWithoutPositiveSummands_data();
    void noCubeWithoutPositiveSummands();
    void sharpPictureCarriesTheGroupLabels();
};

// Unturned, the viewer looks at the face z = 0 of the lattice: the nine boxes
// of piece a along z, each a rectangle of its pieces along x and y, 40 pixels
// a unit (a+b+c = 9 units make 360 pixels), in its group's colour.
void TrinomialPaintingTest::faceOnShowsTheNineNearBoxes()
{
    const double pieces[] = {3, 4, 2};
    const QImage picture = paintCubePicture(trinomialScene(3, 4, 2, 0, 0, 0), QSize(693, 660)).picture;
    const int left = 346 - 180, top = 330 - 180;
    double x0 = 0;
    for (int i = 0; i < 3; ++i) {
        double y0 = 0;
        for (int j = 0; j < 3; ++j) {
            const int centreX = left + int((x0 + pieces[i] / 2) * 40);
            const int centreY = top + int((y0 + pieces[j] / 2) * 40);
            const QRgb expected = groupColours[trinomialGroupOf(trinomialBox(i, j, 0))];
            QCOMPARE(picture.pixel(centreX, centreY), expected | 0xff000000u);
            y0 += pieces[j];
        }
        x0 += pieces[i];
    }
    // The groups with no a along z do not show at all.
    const std::set<QRgb> shown = coloursOf(picture);
    for (int group : {1, 2, 7, 8}) // b³, c³, b²c, bc²
        QVERIFY(!shown.count(groupColours[group] | 0xff000000u));
}

void TrinomialPaintingTest::everyGroupInItsColourWhenApart()
{
    CubeScene scene = trinomialScene(3, 4, 2, 40, 70, 0);
    scene.apart = 2;
    const std::set<QRgb> shown = coloursOf(paintCubePicture(scene, QSize(693, 660)).picture);
    std::set<QRgb> expected = opaque({white, black});
    for (QRgb colour : groupColours)
        expected.insert(colour | 0xff000000u);
    QCOMPARE(shown, expected);
}

void TrinomialPaintingTest::hiddenBoxesAreNotPainted()
{
    CubeScene scene = trinomialScene(3, 4, 2, 40, 70, 0);
    scene.shown.box.fill(false);
    QCOMPARE(coloursOf(paintCubePicture(scene, QSize(693, 660)).picture), opaque({white}));
    // Only the c³ box: its colour, its outline and the white around it.
    scene.shown.box[std::size_t(trinomialBox(2, 2, 2) - 1)] = true;
    QCOMPARE(coloursOf(paintCubePicture(scene, QSize(693, 660)).picture),
             opaque({white, black, BoxColours::cubeC}));
}

void TrinomialPaintingTest::noCubeWithoutPositiveSummands_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::newRow("c zero") << 3.0 << 4.0 << 0.0;
    QTest::newRow("c negative") << 3.0 << 4.0 << -2.0;
    QTest::newRow("a zero") << 0.0 << 4.0 << 2.0;
    QTest::newRow("b negative") << 3.0 << -4.0 << 2.0;
}

void TrinomialPaintingTest::noCubeWithoutPositiveSummands()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QCOMPARE(coloursOf(paintCubePicture(trinomialScene(a, b, c, 40, 70, 0), QSize(693, 660)).picture),
             opaque({white}));
}

// The sharp picture takes the labels of the ten groups, at its own
// resolution: black text on the faces, where the view's picture has it.
void TrinomialPaintingTest::sharpPictureCarriesTheGroupLabels()
{
    CubeScene scene = trinomialScene(3, 4, 2, 40, 70, 0);
    scene.shown.labels = true;
    scene.apart = 1;
    const CubePicture labelled = paintCubePicture(scene, QSize(693, 660), 2);
    scene.shown.labels = false;
    const CubePicture bare = paintCubePicture(scene, QSize(693, 660), 2);
    QCOMPARE(labelled.sharpPicture.size(), QSize(1386, 1320));
    int textPixels = 0;
    for (int y = 0; y < 1320; ++y)
        for (int x = 0; x < 1386; ++x)
            textPixels += labelled.sharpPicture.pixel(x, y) != bare.sharpPicture.pixel(x, y);
    QVERIFY2(textPixels > 27 * 50, qPrintable(QString::number(textPixels)));
    QVERIFY(labelled.picture != bare.picture);
}

QTEST_MAIN(TrinomialPaintingTest)
#include "tst_trinomialpainting.moc"
