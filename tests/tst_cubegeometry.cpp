// SPDX-License-Identifier: GPL-3.0-or-later
// The cube model, its turn and projection, and the painting order: plain
// functions, no window.

#include "formula/floatingpoint.h"
#include "geometry/cubemodel.h"
#include "geometry/explosion.h"
#include "geometry/flatmodel.h"
#include "geometry/paintorder.h"
#include "geometry/projection.h"
#include "geometry/unitgrid.h"
#include "identity/catalogue.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

// Lets the error kind travel in a QVariant, which is how the table of modelErrors_data hands it to
// QFETCH. The macro has to stand at global scope, ahead of the code that uses the type as a
// column.
Q_DECLARE_METATYPE(FloatingPointError::Kind)

namespace {

// Half of 693 is 346.5 and the fraction is dropped; half of 660 is 330. Written out as numbers so
// that the projection tests do not lean on viewCentre, which has its own test against this
// constant.
constexpr ScreenPoint viewCentreOf693x660{346, 330};

// The model of the first window's (a+b)³.
TCubeModel firstWindowModel(double a, double b)
{
    const double summands[] = {a, b};
    return BuildCubeModel(binomialCube().cut, summands);
}

// Takes a box number from 1 to 8 and gives its six sides as lattice point numbers. The numbers are
// shared between boxes, so the coordinates have to come from a model: point() while the cube is
// closed, boxPoint() once the boxes have moved.
std::array<Face, 6> facesOf(int box)
{
    return Lattice(CubeCut::Numbering::FirstWindow, 2).faces(box);
}

double explodedScale(double apart)
{
    // The one-argument function hides the other from plain lookup inside this namespace. The call
    // still reaches the two-argument one because the CubeCut::Apart argument brings in the scope
    // where it is declared, so this does not call itself.
    return explodedScale(CubeCut::Apart::FromCentre, apart);
}

// The angles come in the order z, y, x, in degrees, the same order as the "angles" columns of the
// test tables. The model is built square to the axes first and then turned in place.
TCubeModel turnedModel(double a, double b, double zDegrees, double yDegrees, double xDegrees)
{
    TCubeModel model = firstWindowModel(a, b);
    RotateCubeModel(model, zDegrees, yDegrees, xDegrees);
    return model;
}

// An absolute tolerance, not a relative one. The default is half a unit in the fourth decimal,
// which suits expected values written with four decimals such as -0.7143. A NaN on either side
// fails, since its comparison is false.
bool near(double x, double y, double tolerance = 5e-5)
{
    return std::fabs(x - y) <= tolerance;
}

// Seventeen significant digits tell any two different doubles apart, so a failure caused by the
// last bit still shows two different numbers.
QString describe(const TVec3 &v)
{
    return QStringLiteral("(%1, %2, %3)").arg(v.x, 0, 'g', 17).arg(v.y, 0, 'g', 17).arg(v.z, 0, 'g', 17);
}

} // namespace

// Checks the cube from lattice to picture: building the model, turning it, projecting it, sorting
// boxes and faces for painting, moving the boxes apart and ruling the unit grid; the last tests do
// the same for the flat figures. A slot ending in _data fills the table for the slot of the same
// name, which then runs once per row. The tests build their own models and share no state, so they
// can run in any order. Expected values are mostly worked out by hand, and later tests rely on
// facts pinned by earlier ones, such as the corner order of a face.
class CubeGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    void viewCentreDropsTheFraction();

    void defaultModel();
    void equalEdgesGiveCubesOfFive();
    void smallEdgeIsExact();
    void scalingAAndBTogetherChangesNothing();
    void modelErrors_data();
    void modelErrors();

    void screenPoints_data();
    void screenPoints();
    void turnedDepthsAtDefaultAngles();
    void pictureStaysInsideTheView();

    void exchangeSortTies_data();
    void exchangeSortTies();
    void drawOrder_data();
    void drawOrder();
    void faceTableUnpacks();
    void everyFaceIsASideOfItsBox();
    void boxOneFacesAtDefaultAngles();

    void boxesMoveAlongTheirCentres_data();
    void boxesMoveAlongTheirCentres();
    void apartCubeStaysInTheClosedCubesSphere();
    void drawOrderWithTheCubeApart();

    void unitSquaresOnlyForWholeNumbers_data();
    void unitSquaresOnlyForWholeNumbers();
    void gridLinesOfEveryFace_data();
    void gridLinesOfEveryFace();

    void flatFigureFillsTheView();
    void flatModelErrors();
    void flatPiecesApartStayInTheCircle();
    void movedStripComesFromItsPlace();
};

void CubeGeometryTest::viewCentreDropsTheFraction()
{
    QCOMPARE(viewCentre(693, 660), viewCentreOf693x660);
    // The 7 is what tells dropping the fraction from rounding: 3.5 becomes 3, where rounding would
    // give 4. The halves 2.5 and 346.5 would also come out as 2 and 346 under rounding to even.
    QCOMPARE(viewCentre(7, 5), (ScreenPoint{3, 2}));
}

void CubeGeometryTest::defaultModel()
{
    const TCubeModel model = firstWindowModel(3, 4);
    // The lattice levels 0, a and s of the 3 + 4 cube, scaled and centred.
    const double levels[] = {-5, 30.0 / 7 - 5, 5};
    // Points are numbered from 1 to 27, three levels along three axes. The levels come from 10 / 7
    // per unit, which is not exact in binary, hence the small tolerance.
    for (int n = 1; n <= 27; ++n) {
        for (double coordinate : {model.point(n).x, model.point(n).y, model.point(n).z})
            QVERIFY2(std::any_of(std::begin(levels), std::end(levels),
                                 [&](double level) { return near(coordinate, level, 1e-12); }),
                     qPrintable(describe(model.point(n))));
    }
    // Point 7 sits at level a in x and y and at level 0 in z: 30 / 7 - 5 = -0.7143. The level 0 is
    // exactly -5, so z is compared without a tolerance.
    QVERIFY(near(model.point(7).x, -0.7143) && near(model.point(7).y, -0.7143) && model.point(7).z == -5);
    // A centre lies midway between two levels: (-5 - 0.7143) / 2 = -2.8571 on the a side and
    // (-0.7143 + 5) / 2 = 2.1429 on the b side. Box 1 is on the a side along the three axes, box 2
    // changes side in x, and box 8 is on the b side throughout.
    QVERIFY(near(model.centre(1).x, -2.8571) && near(model.centre(1).y, -2.8571) && near(model.centre(1).z, -2.8571));
    QVERIFY(near(model.centre(2).x, 2.1429) && near(model.centre(2).y, -2.8571) && near(model.centre(2).z, -2.8571));
    QVERIFY(near(model.centre(8).x, 2.1429) && near(model.centre(8).y, 2.1429) && near(model.centre(8).z, 2.1429));
    // A new model lists its boxes by number; sorting by depth is a separate step, sortDrawOrder,
    // that the caller has to ask for after turning the model.
    QCOMPARE(QList<int>(model.order().begin(), model.order().end()), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    // Each box centre is the mean of its eight corners.
    const int corners[8][8] = {{1, 2, 3, 4, 5, 6, 7, 8},         {5, 6, 7, 8, 9, 10, 11, 12},
                               {3, 4, 7, 8, 13, 14, 15, 16},     {2, 4, 6, 8, 17, 18, 19, 20},
                               {7, 8, 11, 12, 15, 16, 21, 22},   {4, 8, 14, 16, 19, 20, 23, 24},
                               {6, 8, 10, 12, 18, 19, 25, 26},   {8, 12, 16, 19, 22, 23, 26, 27}};
    for (int box = 1; box <= 8; ++box) {
        TVec3 mean;
        // Boxes count from 1 and the rows of the table from 0, hence box - 1. Point 8, where the
        // two cuts meet on all three axes, stands in all eight rows.
        for (int corner : corners[box - 1]) {
            mean.x += model.point(corner).x / 8;
            mean.y += model.point(corner).y / 8;
            mean.z += model.point(corner).z / 8;
        }
        QVERIFY2(near(mean.x, model.centre(box).x, 1e-12) && near(mean.y, model.centre(box).y, 1e-12)
                     && near(mean.z, model.centre(box).z, 1e-12),
                 qPrintable(QStringLiteral("box %1").arg(box)));
    }
}

void CubeGeometryTest::equalEdgesGiveCubesOfFive()
{
    const TCubeModel model = firstWindowModel(2.5, 2.5);
    // The cut falls in the middle, -5 + 2.5 * 2 = 0, with no rounding on the way. Against 0.0 the
    // fuzzy comparison that QCOMPARE makes for doubles accepts nothing but zero, so this is an
    // exact check.
    QCOMPARE(model.point(8).x, 0.0);
    QCOMPARE(model.point(27).z, 5.0);
    for (const TVec3 &c : model.centres())
        QVERIFY(std::fabs(c.x) == 2.5 && std::fabs(c.y) == 2.5 && std::fabs(c.z) == 2.5);
}

void CubeGeometryTest::smallEdgeIsExact()
{
    // t = 10 / 80 = 0.125 exactly.
    const TCubeModel model = firstWindowModel(1, 79);
    QCOMPARE(model.point(1).x, -5.0);
    // One unit is 0.125, so the cut lies at -5 + 1 * 0.125 = -4.875, a value a double holds
    // exactly.
    QCOMPARE(model.point(8).y, -4.875);
    QCOMPARE(model.point(27).z, 5.0);
}

void CubeGeometryTest::scalingAAndBTogetherChangesNothing()
{
    const TCubeModel large = firstWindowModel(3, 4);
    // Only the ratio of a to b shapes the model, as the sum is scaled to 10. The decimals 0.3 and
    // 0.4 are not exact in binary, so the two models may differ in the last bits.
    const TCubeModel small = firstWindowModel(0.3, 0.4);
    for (int n = 1; n <= 27; ++n)
        QVERIFY(near(large.point(n).x, small.point(n).x, 1e-14) && near(large.point(n).y, small.point(n).y, 1e-14)
                && near(large.point(n).z, small.point(n).z, 1e-14));
}

void CubeGeometryTest::modelErrors_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<FloatingPointError::Kind>("kind");

    const double infinity = std::numeric_limits<double>::infinity();
    // The factor is 10 over the sum: 10 / 2e-308 = 5e308, above the largest double of about
    // 1.8e308.
    QTest::newRow("factor beyond a double") << 1e-308 << 1e-308 << FloatingPointError::Kind::Overflow;
    // Ten over an infinite sum is 0, and 0 times infinity has no value, which makes this an
    // invalid operation and not an overflow.
    QTest::newRow("infinite a") << infinity << 4.0 << FloatingPointError::Kind::InvalidOperation;
    QTest::newRow("infinite b") << 3.0 << infinity << FloatingPointError::Kind::InvalidOperation;
}

void CubeGeometryTest::modelErrors()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(FloatingPointError::Kind, kind);

    try {
        firstWindowModel(a, b);
        // Reached when the model was built without complaint. QFAIL leaves the test function, so
        // the calls after the catch do not run in that case.
        QFAIL("no error");
    } catch (const FloatingPointError &error) {
        QCOMPARE(error.kind(), kind);
    }
    // The largest and smallest edges that still work.
    firstWindowModel(1e308, 1e308);
    // Here the factor is 10 / 6e-308, about 1.67e308, just within the range of a double. The call
    // stands outside the try, so an error thrown here fails the test and is not taken for the
    // expected one.
    firstWindowModel(3e-308, 3e-308);
}

void CubeGeometryTest::screenPoints_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<QList<double>>("angles"); // z, y, x in degrees
    QTest::addColumn<int>("point");
    QTest::addColumn<QPoint>("pixel");

    const QList<double> faceOn{0, 0, 0};
    // Unturned, the projection just drops z, at 36 pixels to the unit: point 1 at (-5, -5) lands
    // on 346 - 180 = 166 and 330 - 180 = 150. Larger y is lower on the screen.
    QTest::newRow("face on, 1") << 3.0 << 4.0 << faceOn << 1 << QPoint(166, 150);
    QTest::newRow("face on, 9") << 3.0 << 4.0 << faceOn << 9 << QPoint(526, 150);
    QTest::newRow("face on, 13") << 3.0 << 4.0 << faceOn << 13 << QPoint(166, 510);
    QTest::newRow("face on, 21") << 3.0 << 4.0 << faceOn << 21 << QPoint(526, 510);
    // The cut at -0.7143 is 25.7 pixels from the middle: 346 - 25.7 = 320.3 and 330 - 25.7 =
    // 304.3, rounded to (320, 304).
    QTest::newRow("face on, 7") << 3.0 << 4.0 << faceOn << 7 << QPoint(320, 304);

    const QList<double> defaults{40, 70, 0};
    // The turn about z comes first: 40 degrees take (-5, -5) to x = -7.044, y = -0.616. The 70
    // degrees about y then give x = -7.044 * 0.342 - 5 * 0.940 = -7.108. At 36 pixels to the unit
    // that is 90.1 and 307.8, rounded to (90, 308). Turning about y first would end on another
    // pixel.
    QTest::newRow("defaults, 1") << 3.0 << 4.0 << defaults << 1 << QPoint(90, 308);
    QTest::newRow("defaults, 9") << 3.0 << 4.0 << defaults << 9 << QPoint(184, 76);
    QTest::newRow("defaults, 13") << 3.0 << 4.0 << defaults << 13 << QPoint(169, 584);
    QTest::newRow("defaults, 17") << 3.0 << 4.0 << defaults << 17 << QPoint(428, 308);
    QTest::newRow("defaults, 21") << 3.0 << 4.0 << defaults << 21 << QPoint(264, 352);
    QTest::newRow("defaults, 27") << 3.0 << 4.0 << defaults << 27 << QPoint(602, 352);

    // Quarter turns fix the sense of rotation about each axis. About z, x takes the value of y and
    // y that of -x: (-5, -5) goes to (-5, 5), which is the pixel (166, 510). With the opposite
    // sign the point would land on (526, 150).
    QTest::newRow("quarter turn about z, 1") << 3.0 << 4.0 << QList<double>{90, 0, 0} << 1 << QPoint(166, 510);
    QTest::newRow("quarter turn about z, 9") << 3.0 << 4.0 << QList<double>{90, 0, 0} << 9 << QPoint(166, 150);
    QTest::newRow("quarter turn about y, 9") << 3.0 << 4.0 << QList<double>{0, 90, 0} << 9 << QPoint(166, 150);
    QTest::newRow("quarter turn about y, 25") << 3.0 << 4.0 << QList<double>{0, 90, 0} << 25 << QPoint(526, 150);
    QTest::newRow("quarter turn about x, 13") << 3.0 << 4.0 << QList<double>{0, 0, 90} << 13 << QPoint(166, 150);
    QTest::newRow("quarter turn about x, 24") << 3.0 << 4.0 << QList<double>{0, 0, 90} << 24 << QPoint(166, 510);

    // Exactly (170.5, 154.5): halves go to the even pixel, not away from zero.
    QTest::newRow("exact halves to even") << 1.0 << 79.0 << faceOn << 7 << QPoint(170, 154);
}

void CubeGeometryTest::screenPoints()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(QList<double>, angles);
    QFETCH(int, point);
    QFETCH(QPoint, pixel);

    const TCubeModel model = turnedModel(a, b, angles[0], angles[1], angles[2]);
    const ScreenPoint projected = ProjectPoint(model.point(point), viewCentreOf693x660);
    // Compared as QPoint, a type QTest can print, so a failure shows both pixels.
    QCOMPARE(QPoint(projected.x, projected.y), pixel);
}

void CubeGeometryTest::turnedDepthsAtDefaultAngles()
{
    const TCubeModel model = turnedModel(3, 4, 40, 70, 0);
    // Larger z is farther from the viewer. Sorted from large to small these depths give boxes 4,
    // 1, 6, 7, 3, 2, 8, 5, the order the "defaults" row of drawOrder expects; a change to the turn
    // has to keep both in step.
    const double depths[] = {2.8053, -0.7939, -0.2148, 4.5154, -3.8141, 1.4953, 0.9162, -2.1040};
    for (int box = 1; box <= 8; ++box)
        QVERIFY2(near(model.centre(box).z, depths[box - 1]), qPrintable(describe(model.centre(box))));
    // Point 21 is the nearest corner, point 17 the farthest.
    QVERIFY(near(model.point(21).z, -8.33, 0.005));
    // Points 17 and 21 are opposite corners of the cube, so their depths differ only in sign.
    QVERIFY(near(model.point(17).z, 8.33, 0.005));

    // Turned quarter about y, point 17 lies right behind point 25.
    const TCubeModel quarter = turnedModel(3, 4, 0, 90, 0);
    // The turn puts -x into the depth: point 17 has x = -5 and goes to 5, point 25 has x = 5 and
    // goes to -5.
    QVERIFY(near(quarter.point(17).z, 5, 1e-12));
    QVERIFY(near(quarter.point(25).z, -5, 1e-12));
}

void CubeGeometryTest::pictureStaysInsideTheView()
{
    // A fixed seed makes a failure repeat on the next run with the same library.
    std::mt19937 generator(7);
    std::uniform_int_distribution<int> tenths(0, 3600);
    std::uniform_real_distribution<double> edge(0.001, 100);
    for (int i = 0; i < 2000; ++i) {
        // Tenths from 0 to 3600 give angles from 0 to 360 degrees, both ends included. C++ leaves
        // open in which order the arguments draw their numbers, so the models may differ between
        // compilers; the bound below does not depend on it.
        const TCubeModel model = turnedModel(edge(generator), edge(generator), tenths(generator) / 10.0,
                                             tenths(generator) / 10.0, tenths(generator) / 10.0);
        for (const TVec3 &p : model.points()) {
            const ScreenPoint s = ProjectPoint(p, viewCentreOf693x660);
            // No corner is farther from the middle than half the space diagonal, 5 * sqrt(3) =
            // 8.66 units, or 311.8 pixels at 36 to the unit. Rounded to whole pixels that is at
            // most 312.
            QVERIFY(std::abs(s.x - 346) <= 312 && std::abs(s.y - 330) <= 312);
        }
    }
}

void CubeGeometryTest::exchangeSortTies_data()
{
    QTest::addColumn<QList<double>>("depths");
    QTest::addColumn<QList<int>>("order");

    // The sort is not stable, and the painting order depends on it. The first 1 changes places
    // with the 3, which carries number 1 to the end behind number 2. A stable sort would give 3,
    // 1, 2 here.
    QTest::newRow("tie before a larger depth") << QList<double>{1, 1, 3} << QList<int>{3, 2, 1};
    QTest::newRow("tie after a larger depth") << QList<double>{3, 1, 1} << QList<int>{1, 2, 3};
    QTest::newRow("already far to near") << QList<double>{3, 2, 1} << QList<int>{1, 2, 3};
    QTest::newRow("near to far") << QList<double>{1, 2, 3, 4} << QList<int>{4, 3, 2, 1};
}

void CubeGeometryTest::exchangeSortTies()
{
    QFETCH(QList<double>, depths);
    QFETCH(QList<int>, order);

    QList<int> numbers;
    for (int i = 1; i <= depths.size(); ++i)
        numbers << i;
    // Both spans are rearranged in step, in place, largest depth first. They point into the lists'
    // own storage, so neither list may change its size while the call runs.
    exchangeSort(std::span<double>(depths.data(), depths.size()), std::span<int>(numbers.data(), numbers.size()));
    QCOMPARE(numbers, order);
}

void CubeGeometryTest::drawOrder_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<QList<double>>("angles");
    QTest::addColumn<QList<int>>("order");

    // Face on, the centres tie in two groups; the sort's ties decide.
    QTest::newRow("face on") << 3.0 << 4.0 << QList<double>{0, 0, 0} << QList<int>{4, 6, 7, 8, 5, 2, 3, 1};
    // Boxes 4, 6, 7 and 8 share the far depth and 1, 2, 3 and 5 the near one. Going down the list,
    // 1 changes places with 4, then 2 with 6, 3 with 7, and 1 again with 8, which leaves 4, 6, 7,
    // 8, 5, 2, 3, 1. Other edges move the two depths but not the groups, so the order is the same.
    QTest::newRow("face on, other edges") << 0.2 << 9.0 << QList<double>{0, 0, 0} << QList<int>{4, 6, 7, 8, 5, 2, 3, 1};
    QTest::newRow("defaults") << 3.0 << 4.0 << QList<double>{40, 70, 0} << QList<int>{4, 1, 6, 7, 3, 2, 8, 5};
}

void CubeGeometryTest::drawOrder()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(QList<double>, angles);
    QFETCH(QList<int>, order);

    TCubeModel model = turnedModel(a, b, angles[0], angles[1], angles[2]);
    // Must follow the turn, since it sorts by the depths the centres have now. It rearranges the
    // list of box numbers; centre(box) still goes by the number.
    sortDrawOrder(model);
    QCOMPARE(QList<int>(model.order().begin(), model.order().end()), order);
}

void CubeGeometryTest::faceTableUnpacks()
{
    // The sequence counts as well as the set: the corners run round the outline, and an array with
    // the same numbers in another order would compare unequal.
    QCOMPARE(facesOf(1)[0], (Face{3, 4, 2, 1}));
    QCOMPARE(facesOf(4)[1], (Face{20, 19, 18, 17}));
    QCOMPARE(facesOf(8)[5], (Face{23, 27, 22, 16}));
    // Touching boxes hold the same quadrilateral.
    QCOMPARE(facesOf(1)[3], facesOf(2)[0]);
}

void CubeGeometryTest::everyFaceIsASideOfItsBox()
{
    // Each face is a rectangle side of its box: in the unturned model its four
    // corners share one coordinate at the box's bound, neighbours differ in
    // exactly one more coordinate, and the six faces cover the six sides.
    const TCubeModel model = firstWindowModel(3, 4);
    for (int box = 1; box <= 8; ++box) {
        const TVec3 &c = model.centre(box);
        QSet<QString> sides;
        for (const Face &face : facesOf(box)) {
            const auto coordinates = [&](int n) {
                const TVec3 &p = model.point(n);
                return std::array<double, 3>{p.x, p.y, p.z};
            };
            int fixedAxis = -1;
            for (int axis = 0; axis < 3; ++axis) {
                const double first = coordinates(face[0])[std::size_t(axis)];
                // Exact equality is meant. Points on one lattice level hold the same double as
                // long as the model is unturned; after a turn this test for a shared coordinate
                // would no longer work.
                if (std::all_of(face.begin(), face.end(),
                                [&](int n) { return coordinates(n)[std::size_t(axis)] == first; }))
                    fixedAxis = axis;
            }
            QVERIFY2(fixedAxis >= 0, qPrintable(QStringLiteral("box %1").arg(box)));
            const double level = coordinates(face[0])[std::size_t(fixedAxis)];
            const double centre = std::array<double, 3>{c.x, c.y, c.z}[std::size_t(fixedAxis)];
            // The key is the axis and the side of the centre, such as "0-" or "2+". Six different
            // keys from six faces mean that no side is missing and none comes twice.
            sides.insert(QStringLiteral("%1%2").arg(fixedAxis).arg(level < centre ? '-' : '+'));
            for (int corner = 0; corner < 4; ++corner) {
                const auto p = coordinates(face[std::size_t(corner)]);
                const auto q = coordinates(face[std::size_t((corner + 1) % 4)]);
                // Along an edge of the rectangle one coordinate changes; across a diagonal it
                // would be two. A count of 1 for the four steps, the last back to the first
                // corner, shows that the outline does not cross itself.
                int differing = 0;
                for (int axis = 0; axis < 3; ++axis)
                    differing += p[std::size_t(axis)] != q[std::size_t(axis)];
                QCOMPARE(differing, 1);
            }
        }
        QCOMPARE(sides.size(), 6);
    }
}

void CubeGeometryTest::boxOneFacesAtDefaultAngles()
{
    const TCubeModel model = turnedModel(3, 4, 40, 70, 0);
    const auto faces = facesOf(1);
    // Opposite faces stand three places apart, and each such pair averages the depth of the box
    // centre: (4.35 + 1.26) / 2 = 2.805, as for box 1 in the test of the turned depths.
    const double depths[] = {4.35, 2.07, 4.10, 1.26, 3.54, 1.51};
    for (std::size_t f = 0; f < 6; ++f)
        QVERIFY(near(faceDepth(model, faces[f]), depths[f], 0.005));
    // Faces are numbered from 1 here, while the array counts from 0. Farthest first: 4.35 is face
    // 1, 4.10 face 3, 3.54 face 5, and so on down to 1.26, face 4.
    QCOMPARE(faceOrder(model, 1), (std::array<int, 6>{1, 3, 5, 2, 6, 4}));
}

namespace {

double length(const TVec3 &v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

TVec3 minus(const TVec3 &p, const TVec3 &q)
{
    return {p.x - q.x, p.y - q.y, p.z - q.z};
}

// One distance for each of the eight boxes, as explodeCubeModel takes them separately; the tests
// here move the boxes equally far.
std::array<double, 8> allAt(double distance)
{
    std::array<double, 8> distances;
    distances.fill(distance);
    return distances;
}

} // namespace

void CubeGeometryTest::boxesMoveAlongTheirCentres_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<QList<double>>("angles"); // z, y, x
    QTest::addColumn<double>("distance");

    QTest::newRow("closed, defaults") << 3.0 << 4.0 << QList<double>{40, 70, 0} << 0.0;
    QTest::newRow("closed, odd turn") << 2.5 << 0.5 << QList<double>{17.3, 211.9, 305.1} << 0.0;
    QTest::newRow("defaults, first step") << 3.0 << 4.0 << QList<double>{40, 70, 0} << 0.5;
    QTest::newRow("defaults, farthest") << 3.0 << 4.0 << QList<double>{40, 70, 0} << 4.0;
    QTest::newRow("equal edges, face on") << 1.0 << 1.0 << QList<double>{0, 0, 0} << 2.0;
    QTest::newRow("thin b, odd turn") << 9.0 << 1.0 << QList<double>{123.4, 5.6, 78.9} << 3.5;
    QTest::newRow("thin a, all axes") << 0.01 << 7.0 << QList<double>{359.9, 180, 90} << 1.5;
}

// Each box, corners and centre, moves by the distance along the direction of
// its own centre; the whole is then drawn smaller by one factor. Distance 0
// moves nothing, not even by a rounding.
void CubeGeometryTest::boxesMoveAlongTheirCentres()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(QList<double>, angles);
    QFETCH(double, distance);

    const TCubeModel closed = turnedModel(a, b, angles[0], angles[1], angles[2]);
    TCubeModel apart = closed;
    const double scale = explodedScale(distance);
    // Changes the model in place. The closed one is kept as a separate copy, since the expected
    // places are worked out from it.
    explodeCubeModel(apart, allAt(distance), scale);

    for (int box = 1; box <= 8; ++box) {
        const TVec3 centre = closed.centre(box);
        // The length cannot be zero for positive a and b: along an axis a centre lies at -5b / (a
        // + b) or 5a / (a + b), neither of which is 0.
        const TVec3 direction{centre.x / length(centre), centre.y / length(centre), centre.z / length(centre)};
        for (const Face &face : facesOf(box)) {
            for (int point : face) {
                // Once the boxes are apart, a lattice point shared by several boxes has a
                // different place in each, so it has to be asked for by box as well as by number.
                const TVec3 moved = apart.boxPoint(box, point);
                const TVec3 original = closed.point(point);
                if (distance == 0) {
                    QVERIFY2(moved.x == original.x && moved.y == original.y && moved.z == original.z,
                             qPrintable(describe(moved) + QLatin1String(" != ") + describe(original)));
                    continue;
                }
                // The move comes before the scaling, moved = scale * (original + shift), so the
                // scale is divided out before the original is taken away. The other way round the
                // shift would come out wrong for any scale but 1.
                const TVec3 shift = minus({moved.x / scale, moved.y / scale, moved.z / scale}, original);
                QVERIFY2(near(length(shift), distance, 1e-9), qPrintable(describe(shift)));
                QVERIFY(near(shift.x, distance * direction.x, 1e-9) && near(shift.y, distance * direction.y, 1e-9)
                        && near(shift.z, distance * direction.z, 1e-9));
            }
        }
        const TVec3 expected{scale * (centre.x + distance * direction.x), scale * (centre.y + distance * direction.y),
                             scale * (centre.z + distance * direction.z)};
        const TVec3 actual = apart.centre(box);
        QVERIFY2(near(actual.x, expected.x, 1e-9) && near(actual.y, expected.y, 1e-9) && near(actual.z, expected.z, 1e-9),
                 qPrintable(describe(actual) + QLatin1String(" != ") + describe(expected)));
    }
}

// Whatever the angles, a and b and the distance, no corner leaves the sphere
// around the closed cube: the view holds the cube apart as it holds it closed.
void CubeGeometryTest::apartCubeStaysInTheClosedCubesSphere()
{
    QCOMPARE(explodedScale(0), 1.0);
    std::mt19937 generator(11);
    std::uniform_int_distribution<int> tenths(0, 3600);
    std::uniform_real_distribution<double> edge(0.001, 100);
    std::uniform_int_distribution<int> steps(1, 8);
    for (int i = 0; i < 1000; ++i) {
        TCubeModel model = turnedModel(edge(generator), edge(generator), tenths(generator) / 10.0,
                                       tenths(generator) / 10.0, tenths(generator) / 10.0);
        // Steps 1 to 8 give distances from 0.5 to 4.
        const double distance = steps(generator) * 0.5;
        // A corner at most R from the middle can be as far as R + distance after the move; a scale
        // no larger than R / (R + distance) brings it back within R.
        explodeCubeModel(model, allAt(distance), explodedScale(distance));
        for (int box = 1; box <= 8; ++box)
            for (const Face &face : facesOf(box))
                for (int point : face)
                    QVERIFY2(length(model.boxPoint(box, point)) <= closedCubeRadius * (1 + 1e-12),
                             qPrintable(describe(model.boxPoint(box, point))));
    }
}

// The painter's order stays the sort of the box centres, now where the
// boxes are: farthest first, every box once.
void CubeGeometryTest::drawOrderWithTheCubeApart()
{
    TCubeModel model = turnedModel(9, 1, 40, 70, 0);
    explodeCubeModel(model, allAt(4), explodedScale(4));
    sortDrawOrder(model);
    // Sorted in a copy, because the loop below still needs the order the model holds.
    std::vector<int> sorted(model.order().begin(), model.order().end());
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // Neighbours may be equally deep, hence >= and not >. The entries are box numbers from 1 and
    // go to centre() as they are.
    for (std::size_t i = 1; i < model.order().size(); ++i)
        QVERIFY(model.centre(model.drawOrder[i - 1]).z >= model.centre(model.drawOrder[i]).z);
}

void CubeGeometryTest::unitSquaresOnlyForWholeNumbers_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("possible");

    QTest::newRow("3 and 2") << 3.0 << 2.0 << true;
    QTest::newRow("1 and 1") << 1.0 << 1.0 << true;
    // The largest count that is still ruled; 13 is refused below. In the refused rows the other
    // summand is a good one, so a single bad value is enough.
    QTest::newRow("12 and 12") << 12.0 << 12.0 << true;
    QTest::newRow("2.5") << 2.5 << 2.0 << false;
    QTest::newRow("13") << 13.0 << 1.0 << false;
    QTest::newRow("0") << 0.0 << 4.0 << false;
    QTest::newRow("negative") << 3.0 << -2.0 << false;
    // The double next below 3, about 4.4e-16 smaller, is refused: being whole is tested exactly,
    // without rounding to the nearest number.
    QTest::newRow("just below 3") << 3.0 << std::nextafter(3.0, 0.0) << false;
    QTest::newRow("infinite") << 3.0 << std::numeric_limits<double>::infinity() << false;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 3.0 << false;
}

void CubeGeometryTest::unitSquaresOnlyForWholeNumbers()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, possible);
    const double summands[] = {a, b};
    QCOMPARE(unitSquaresPossible(summands), possible);
}

void CubeGeometryTest::gridLinesOfEveryFace_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<double>("distance");

    QTest::newRow("3 and 2") << 3 << 2 << 0.0;
    QTest::newRow("3 and 2 apart") << 3 << 2 << 2.5;
    QTest::newRow("1 and 1") << 1 << 1 << 0.0;
    QTest::newRow("12 and 1") << 12 << 1 << 1.0;
}

// A face n units by m is crossed by n - 1 and m - 1 lines, each from one edge
// to the opposite one, in the face's plane, for the box where it now is.
void CubeGeometryTest::gridLinesOfEveryFace()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(double, distance);

    TCubeModel model = turnedModel(a, b, 40, 70, 0);
    explodeCubeModel(model, allAt(distance), explodedScale(distance));
    // Box 1 is a by a by a; boxes 2-4 have b along one axis, 5-7 along two, 8 along all.
    const int bAxes[8] = {0, 1, 1, 1, 2, 2, 2, 3};
    for (int box = 1; box <= 8; ++box) {
        int lines = 0;
        for (const Face &face : facesOf(box)) {
            // The last argument is the number of units along a whole edge of the cube, 5 for 3 and
            // 2, from which the size of one unit follows.
            const FaceGrid grid = faceGrid(model, box, face, a + b);
            lines += grid.count;
            const TVec3 c0 = model.boxPoint(box, face[0]);
            const TVec3 u = minus(model.boxPoint(box, face[1]), c0);
            // Corners 1 and 3 are the two neighbours of corner 0, so u and v are the sides of the
            // face. This rests on the corners running round the outline, which
            // everyFaceIsASideOfItsBox checks.
            const TVec3 v = minus(model.boxPoint(box, face[3]), c0);
            const TVec3 normal{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
            for (int i = 0; i < grid.count; ++i) {
                const GridLine &line = grid.lines[std::size_t(i)];
                for (const TVec3 &end : {line.from, line.to}) {
                    const TVec3 d = minus(end, c0);
                    // Divided by the length of the normal, the product is the distance of the
                    // line's end from the plane of the face, in model units.
                    QVERIFY(near((d.x * normal.x + d.y * normal.y + d.z * normal.z) / length(normal), 0, 1e-9));
                }
                // Across the face, parallel to one of its edges.
                const double across = length(minus(line.to, line.from));
                QVERIFY(near(across, length(u), 1e-9) || near(across, length(v), 1e-9));
            }
        }
        // Each axis of n units is crossed, on the four faces along it, by
        // n - 1 lines each.
        const int bCount = bAxes[box - 1];
        // Box 2 of 3 and 2 has one axis of b: 4 * (2 * 2 + 1 * 1) = 20. Counted by faces, two of 3
        // by 3 have 4 lines each and four of 3 by 2 have 3 each, 8 + 12 = 20. An axis one unit
        // long adds nothing.
        const int expected = 4 * ((3 - bCount) * (a - 1) + bCount * (b - 1));
        QVERIFY2(lines == expected,
                 qPrintable(QStringLiteral("box %1: %2 lines, expected %3").arg(box).arg(lines).arg(expected)));
    }
}

// The flat figures: the longer side is the cube's 10 units, centred on the
// origin, and the unit is what a and b make of it.
void CubeGeometryTest::flatFigureFillsTheView()
{
    const FlatModel square = buildFlatModel(squareOfSum(), std::array<double, 2>{3, 4});
    QCOMPARE(square.pieces.size(), std::size_t(4));
    QCOMPARE(square.pieces.front().left, -5.0);
    // Top is negative and bottom positive, as on the screen; the first piece starts at the left
    // edge and the last one ends at the bottom.
    QCOMPARE(square.pieces.back().bottom, 5.0);
    QCOMPARE(square.unit, 10.0 / 7);
    QCOMPARE(square.pieces.front().width(), 30.0 / 7);
    // (a+b)(a−b) ends (a+b) wide and a tall: 7 × 5 for 5 and 2.
    const FlatModel product = buildFlatModel(productOfSumAndDifference(), std::array<double, 2>{5, 2});
    // Starting from 0 is enough because the figure is centred on the origin and so reaches to both
    // sides of it.
    double left = 0, right = 0, top = 0, bottom = 0;
    for (const FlatRectangle &piece : product.pieces) {
        left = std::min(left, piece.left), right = std::max(right, piece.right);
        top = std::min(top, piece.top), bottom = std::max(bottom, piece.bottom);
    }
    QCOMPARE(right - left, 10.0);
    // The longer side, 7 units, is stretched to 10, which makes a unit 10 / 7 and the height of 5
    // units 50 / 7.
    QVERIFY(qAbs(bottom - top - 50.0 / 7) < 1e-12);
    QVERIFY(qAbs(left + right) < 1e-12 && qAbs(top + bottom) < 1e-12);
}

void CubeGeometryTest::flatModelErrors()
{
    const double infinity = std::numeric_limits<double>::infinity();
    QVERIFY_THROWS_EXCEPTION(FloatingPointError, buildFlatModel(squareOfSum(), std::array<double, 2>{1e308, 1e308}));
    QVERIFY_THROWS_EXCEPTION(FloatingPointError, buildFlatModel(squareOfSum(), std::array<double, 2>{infinity, 1}));
    // The sum here is tiny but not zero; 10 divided by it is beyond the range of a double.
    QVERIFY_THROWS_EXCEPTION(FloatingPointError, buildFlatModel(squareOfSum(), std::array<double, 2>{1e-320, 1e-320}));
}

// Apart, every corner stays within the circle around the closed figure,
// so what fits the view closed fits it apart.
void CubeGeometryTest::flatPiecesApartStayInTheCircle()
{
    for (const Identity *identity : {&squareOfSum(), &squareOfDifference(), &productOfSumAndDifference()})
        for (double apart : {0.5, 1.0, 2.0, 4.0}) {
            // Built anew for each distance, since moving the pieces changes the model itself and a
            // second move would start from the first one's result.
            FlatModel model = buildFlatModel(*identity, std::array<double, 2>{5, 2});
            moveFlatPiecesApart(model, apart, {}, flatApartScale(apart));
            for (const FlatRectangle &piece : model.pieces)
                for (double x : {piece.left, piece.right})
                    for (double y : {piece.top, piece.bottom})
                        QVERIFY(std::hypot(x, y) <= 5 * std::sqrt(2.0) + 1e-9);
        }
}

// The build moves the strip of (a+b)(a−b) from beside the corner to the
// side of the rest: at the start of its way it is where it was, halfway
// between, at the end in its place; pieces without an origin move outward.
void CubeGeometryTest::movedStripComesFromItsPlace()
{
    const FlatModel closed = buildFlatModel(productOfSumAndDifference(), std::array<double, 2>{5, 2});
    const std::size_t strip = closed.pieces.size() - 1;
    // Has to come before the next line: reading an optional that holds nothing is undefined, and
    // QVERIFY leaves the function when it fails.
    QVERIFY(closed.origins[strip].has_value());
    const FlatRectangle from = *closed.origins[strip], to = closed.pieces[strip];
    // At 5 and 2 the place beside the corner is 3 × 2, the new one 2 × 3.
    QVERIFY(qAbs(from.width() - 3 * closed.unit) < 1e-12 && qAbs(to.width() - 2 * closed.unit) < 1e-12);
    // The distance still to go maps linearly to the share of the way back to the origin: the full
    // arrival distance is 1, half of it 0.5, and 0 means in place.
    for (const auto &[coming, share] : {std::pair{flatArrivalDistance, 1.0}, std::pair{flatArrivalDistance / 2, 0.5},
                                        std::pair{0.0, 0.0}}) {
        FlatModel model = closed;
        // One entry per piece, in the order of the pieces; 0 stands for a piece that has already
        // arrived.
        std::vector<double> arriving(model.pieces.size(), 0.0);
        arriving[strip] = coming;
        arriving[0] = coming;
        // With 0 apart and a scale of 1, nothing but the arrival moves the pieces, so the places
        // below can be computed from the closed figure alone.
        moveFlatPiecesApart(model, 0, arriving, 1);
        const FlatRectangle &now = model.pieces[strip];
        // At share 1 this is from.left, at 0 it is to.left, and at 0.5 the point midway between
        // them.
        QVERIFY(qAbs(now.left - (to.left + (from.left - to.left) * share)) < 1e-12);
        QVERIFY(qAbs(now.bottom - (to.bottom + (from.bottom - to.bottom) * share)) < 1e-12);
        // a², which has no origin, comes from outside: up and to the left.
        QCOMPARE(model.pieces[0].left, closed.pieces[0].left - coming * (closed.pieces[0].centreX() < 0 ? 1 : -1));
    }
}

// Runs with a QCoreApplication and no window system, which is enough for tests that compute
// numbers and draw nothing.
QTEST_GUILESS_MAIN(CubeGeometryTest)
#include "tst_cubegeometry.moc"
