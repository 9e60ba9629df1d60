// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of the cube of (a+b+c)³, read back pixel by pixel.

#include "geometry/lattice.h"
#include "identity/catalogue.h"
#include "picture/boxcolours.h"
#include "picture/picture.h"
#include "toolkit/verdana.h"

#include <QImage>
#include <QTest>

#include <cmath>
#include <numbers>
#include <set>

namespace {

// The ten term groups of (a+b+c)³, in the order of its table.
constexpr int trinomialGroups = 10;

// Box (i, j, k) of (a+b+c)³: the pieces a, b or c along x, y and z.
int trinomialBox(int i, int j, int k)
{
    return Lattice(CubeCut::Numbering::Regular, 3).box(i, j, k);
}

constexpr QRgb white = qRgb(255, 255, 255);
constexpr QRgb black = qRgb(0, 0, 0);

// The ten group colours in the order of the term table.
constexpr QRgb groupColours[trinomialGroups] = {
    BoxColours::cubeA,  BoxColours::cubeB,  BoxColours::cubeC,  BoxColours::boxA2B, BoxColours::boxAB2,
    BoxColours::boxA2C, BoxColours::boxAC2, BoxColours::boxB2C, BoxColours::boxBC2, BoxColours::boxABC,
};

PictureScene trinomialScene(double a, double b, double c, double z, double y, double x)
{
    PictureScene scene;
    scene.identity = &trinomialCube();
    scene.values = {a, b, c};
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

// CIE L*a*b* (D65) of an sRGB colour.
struct Lab
{
    double l, a, b;
};

Lab labOf(QRgb colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double r = linear(qRed(colour)), g = linear(qGreen(colour)), b = linear(qBlue(colour));
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// The CIEDE2000 colour difference (Sharma, Wu and Dalal, 2005).
double ciede2000(const Lab &first, const Lab &second)
{
    const double radians = std::numbers::pi / 180;
    const double c1 = std::hypot(first.a, first.b), c2 = std::hypot(second.a, second.b);
    const double cMean7 = std::pow((c1 + c2) / 2, 7);
    const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * first.a, a2 = (1 + g) * second.a;
    const double cp1 = std::hypot(a1, first.b), cp2 = std::hypot(a2, second.b);
    const auto hue = [&](double a, double b) {
        if (a == 0 && b == 0)
            return 0.0;
        const double h = std::atan2(b, a) / radians;
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(a1, first.b), h2 = hue(a2, second.b);
    double dh = 0;
    if (cp1 * cp2 != 0) {
        dh = h2 - h1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dL = second.l - first.l, dC = cp2 - cp1;
    const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(dh / 2 * radians);
    const double lMean = (first.l + second.l) / 2, cpMean = (cp1 + cp2) / 2;
    double hMean = h1 + h2;
    if (cp1 * cp2 != 0)
        hMean = std::fabs(h1 - h2) <= 180 ? (h1 + h2) / 2 : h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    const double t = 1 - 0.17 * std::cos((hMean - 30) * radians) + 0.24 * std::cos(2 * hMean * radians)
                   + 0.32 * std::cos((3 * hMean + 6) * radians) - 0.20 * std::cos((4 * hMean - 63) * radians);
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double cpMean7 = std::pow(cpMean, 7);
    const double rC = 2 * std::sqrt(cpMean7 / (cpMean7 + std::pow(25.0, 7)));
    const double sL = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
    const double sC = 1 + 0.045 * cpMean, sH = 1 + 0.015 * cpMean * t;
    const double rT = -std::sin(2 * dTheta * radians) * rC;
    return std::sqrt(std::pow(dL / sL, 2) + std::pow(dC / sC, 2) + std::pow(dH / sH, 2) + rT * (dC / sC) * (dH / sH));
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

    void groupColoursAreClearlyDistinct();
    void faceOnShowsTheNineNearBoxes();
    void everyGroupInItsColourWhenApart();
    void hiddenBoxesAreNotPainted();
    void noCubeWithoutPositiveSummands_data();
    void noCubeWithoutPositiveSummands();
    void sharpPictureCarriesTheGroupLabels();
};

// Every pair of the ten group colours that has one of the six new colours is
// at least 15 apart in CIEDE2000 (the first window's a³ and ab², kept as
// they are, are only 6 apart), and black labels stay readable on every new
// colour: its relative luminance gives a contrast of at least 4.5 : 1.
void TrinomialPaintingTest::groupColoursAreClearlyDistinct()
{
    // The formula against two pairs of Sharma's published test data.
    QVERIFY(std::fabs(ciede2000({50, 2.6772, -79.7751}, {50, 0, -82.7485}) - 2.0425) < 1e-4);
    QVERIFY(std::fabs(ciede2000({50, 2.5, 0}, {73, 25, -18}) - 27.1492) < 1e-4);

    const std::set<QRgb> firstWindows{BoxColours::cubeA, BoxColours::boxA2B, BoxColours::boxAB2, BoxColours::cubeB};
    for (int first = 0; first < trinomialGroups; ++first)
        for (int second = first + 1; second < trinomialGroups; ++second) {
            if (firstWindows.count(groupColours[first]) && firstWindows.count(groupColours[second]))
                continue;
            const double difference = ciede2000(labOf(groupColours[first]), labOf(groupColours[second]));
            QVERIFY2(difference >= 15, qPrintable(QStringLiteral("groups %1 and %2: %3").arg(first).arg(second)
                                                      .arg(difference)));
        }
    for (QRgb colour : groupColours) {
        if (firstWindows.count(colour))
            continue;
        const auto linear = [](int channel) {
            const double c = channel / 255.0;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        const double luminance = 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour))
                               + 0.0722 * linear(qBlue(colour));
        QVERIFY((luminance + 0.05) / 0.05 >= 4.5);
    }
}

// Unturned, the viewer looks at the face z = 0 of the lattice: the nine boxes
// of piece a along z, each a rectangle of its pieces along x and y, 40 pixels
// a unit (a+b+c = 9 units make 360 pixels), in its group's colour.
void TrinomialPaintingTest::faceOnShowsTheNineNearBoxes()
{
    const double pieces[] = {3, 4, 2};
    const QImage picture = paintPicture(trinomialScene(3, 4, 2, 0, 0, 0), QSize(693, 660)).picture;
    const int left = 346 - 180, top = 330 - 180;
    double x0 = 0;
    for (int i = 0; i < 3; ++i) {
        double y0 = 0;
        for (int j = 0; j < 3; ++j) {
            const int centreX = left + int((x0 + pieces[i] / 2) * 40);
            const int centreY = top + int((y0 + pieces[j] / 2) * 40);
            const QRgb expected = groupColours[trinomialCube().groupOf(trinomialBox(i, j, 0))];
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
    PictureScene scene = trinomialScene(3, 4, 2, 40, 70, 0);
    scene.apart = 2;
    const std::set<QRgb> shown = coloursOf(paintPicture(scene, QSize(693, 660)).picture);
    std::set<QRgb> expected = opaque({white, black});
    for (QRgb colour : groupColours)
        expected.insert(colour | 0xff000000u);
    QCOMPARE(shown, expected);
}

void TrinomialPaintingTest::hiddenBoxesAreNotPainted()
{
    PictureScene scene = trinomialScene(3, 4, 2, 40, 70, 0);
    scene.shown.box.fill(false);
    QCOMPARE(coloursOf(paintPicture(scene, QSize(693, 660)).picture), opaque({white}));
    // Only the c³ box: its colour, its outline and the white around it.
    scene.shown.box[std::size_t(trinomialBox(2, 2, 2) - 1)] = true;
    QCOMPARE(coloursOf(paintPicture(scene, QSize(693, 660)).picture),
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
    QCOMPARE(coloursOf(paintPicture(trinomialScene(a, b, c, 40, 70, 0), QSize(693, 660)).picture),
             opaque({white}));
}

// The sharp picture takes the labels of the ten groups, at its own
// resolution: black text on the faces, where the view's picture has it.
void TrinomialPaintingTest::sharpPictureCarriesTheGroupLabels()
{
    PictureScene scene = trinomialScene(3, 4, 2, 40, 70, 0);
    scene.shown.labels = true;
    scene.apart = 1;
    const CubePicture labelled = paintPicture(scene, QSize(693, 660), 2);
    scene.shown.labels = false;
    const CubePicture bare = paintPicture(scene, QSize(693, 660), 2);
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
