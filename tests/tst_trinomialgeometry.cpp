// SPDX-License-Identifier: GPL-3.0-or-later
// The cube of (a+b+c)³: its lattice, its 27 boxes, their turn and the order
// they are painted in, checked against a depth reference; plain functions,
// no window.

#include "formula/floatingpoint.h"
#include "geometry/explosion.h"
#include "geometry/paintorder.h"
#include "geometry/projection.h"
#include "identity/catalogue.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <set>

namespace {

// The ten term groups of (a+b+c)³, in the order of its table.
constexpr int trinomialGroups = 10;
constexpr int boxCount = 27;

// The regular lattice of (a+b+c)³: three pieces an edge.
const Lattice lattice(CubeCut::Numbering::Regular, 3);

int trinomialPoint(int i, int j, int k)
{
    return lattice.point(i, j, k);
}

int trinomialBox(int i, int j, int k)
{
    return lattice.box(i, j, k);
}

TCubeModel trinomialModel(double a, double b, double c)
{
    const double summands[] = {a, b, c};
    return BuildCubeModel(trinomialCube().cut, summands);
}

double trinomialExplodedScale(double apart)
{
    return explodedScale(CubeCut::Apart::AlongAxes, apart);
}

using Box = std::array<TVec3, 8>; // corners (u, v, w) in binary order, u fastest

// The corners of box 1..27 where the model now has it.
Box cornersOf(const TCubeModel &model, int box)
{
    const auto [i, j, k] = lattice.piecesOf(box);
    Box corners;
    for (int n = 0; n < 8; ++n)
        corners[std::size_t(n)] = model.boxPoint(box, trinomialPoint(i + (n & 1), j + (n >> 1 & 1), k + (n >> 2 & 1)));
    return corners;
}

TVec3 minus(const TVec3 &p, const TVec3 &q)
{
    return {p.x - q.x, p.y - q.y, p.z - q.z};
}

double determinant(const TVec3 &u, const TVec3 &v, const TVec3 &w)
{
    return u.x * (v.y * w.z - v.z * w.y) - u.y * (v.x * w.z - v.z * w.x) + u.z * (v.x * w.y - v.y * w.x);
}

// Where the line of sight through (x, y) enters and leaves the box: the
// box is o + u·U + v·V + w·W for u, v, w in [0, 1]; each of u, v, w is linear
// along the line, which gives an interval of z for each, and the box is
// where all three hold (Cramer's rule for the three).
struct Span
{
    double enter = 0;
    double leave = 0;
};
std::optional<Span> sightThrough(const Box &box, double x, double y)
{
    const TVec3 o = box[0];
    const TVec3 U = minus(box[1], o), V = minus(box[2], o), W = minus(box[4], o);
    const double d = determinant(U, V, W);
    double enter = -std::numeric_limits<double>::infinity();
    double leave = std::numeric_limits<double>::infinity();
    // (u, v, w) = base + z · slope, for the point (x, y, z) - o.
    const TVec3 at0{x - o.x, y - o.y, -o.z};
    const TVec3 zAxis{0, 0, 1};
    const double base[3] = {determinant(at0, V, W) / d, determinant(U, at0, W) / d, determinant(U, V, at0) / d};
    const double slope[3] = {determinant(zAxis, V, W) / d, determinant(U, zAxis, W) / d,
                             determinant(U, V, zAxis) / d};
    for (int n = 0; n < 3; ++n) {
        if (slope[n] == 0) {
            if (base[n] < 0 || base[n] > 1)
                return std::nullopt;
            continue;
        }
        double from = (0 - base[n]) / slope[n];
        double to = (1 - base[n]) / slope[n];
        if (from > to)
            std::swap(from, to);
        enter = std::max(enter, from);
        leave = std::min(leave, to);
    }
    if (!(enter < leave))
        return std::nullopt;
    return Span{enter, leave};
}

double volumeOf(const Box &box)
{
    return std::fabs(determinant(minus(box[1], box[0]), minus(box[2], box[0]), minus(box[4], box[0])));
}

} // namespace

class TrinomialGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    void latticeHasFourLevelsASide();
    void boxesTileTheCube_data();
    void boxesTileTheCube();
    void groupsOfTheTenTerms();
    void everyFaceIsASideOfItsBox();
    void modelErrors();
    void turnKeepsTheLattice();
    void drawOrderAgainstADepthReference_data();
    void drawOrderAgainstADepthReference();
    void apartCubeStaysInTheClosedCubesSphere();
};

void TrinomialGeometryTest::latticeHasFourLevelsASide()
{
    const TCubeModel model = trinomialModel(3, 4, 2);
    // 10 / 9 a unit: the levels -5, -5 + 30/9, -5 + 70/9, 5.
    const double levels[] = {-5, -5 + 30.0 / 9, -5 + 70.0 / 9, 5};
    std::set<std::tuple<double, double, double>> distinct;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k) {
                const TVec3 &p = model.point(trinomialPoint(i, j, k));
                QVERIFY(std::fabs(p.x - levels[i]) < 1e-12);
                QVERIFY(std::fabs(p.y - levels[j]) < 1e-12);
                QVERIFY(std::fabs(p.z - levels[k]) < 1e-12);
                distinct.insert({p.x, p.y, p.z});
            }
    QCOMPARE(int(distinct.size()), 64);
}

void TrinomialGeometryTest::boxesTileTheCube_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::newRow("defaults") << 3.0 << 4.0 << 2.0;
    QTest::newRow("equal") << 1.0 << 1.0 << 1.0;
    QTest::newRow("very unequal") << 0.001 << 1000.0 << 7.5;
    QTest::newRow("tenths") << 0.1 << 0.2 << 0.3;
}

// The 27 boxes fill the cube of edge 10 and never overlap: their volumes add
// up to 1000, and any two share at most a face.
void TrinomialGeometryTest::boxesTileTheCube()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    const TCubeModel model = trinomialModel(a, b, c);
    double volume = 0;
    for (int box = 1; box <= boxCount; ++box)
        volume += volumeOf(cornersOf(model, box));
    QVERIFY2(std::fabs(volume - 1000) < 1e-9, qPrintable(QString::number(volume, 'g', 17)));

    // Axis-parallel in the unturned model: the overlap is the product of
    // the overlaps along each axis.
    const auto range = [&](int box, int axis) {
        const Box corners = cornersOf(model, box);
        const auto coordinate = [axis](const TVec3 &p) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; };
        return std::pair(coordinate(corners[0]), coordinate(corners[7]));
    };
    for (int first = 1; first <= boxCount; ++first)
        for (int second = first + 1; second <= boxCount; ++second) {
            double overlap = 1;
            for (int axis = 0; axis < 3; ++axis) {
                const auto [from1, to1] = range(first, axis);
                const auto [from2, to2] = range(second, axis);
                overlap *= std::max(0.0, std::min(to1, to2) - std::max(from1, from2));
            }
            QVERIFY2(overlap == 0, qPrintable(QStringLiteral("boxes %1 and %2").arg(first).arg(second)));
        }
}

// Each group holds as many boxes as its coefficient, and their volume is
// the group's share of the cube: 3a²b / (a+b+c)³ for the a²b boxes.
void TrinomialGeometryTest::groupsOfTheTenTerms()
{
    const double a = 3, b = 4, c = 2;
    const TCubeModel model = trinomialModel(a, b, c);
    const int coefficients[trinomialGroups] = {1, 1, 1, 3, 3, 3, 3, 3, 3, 6};
    const double terms[trinomialGroups] = {27, 64, 8, 108, 144, 54, 36, 96, 48, 144};
    std::array<int, trinomialGroups> boxes{};
    std::array<double, trinomialGroups> volumes{};
    for (int box = 1; box <= boxCount; ++box) {
        const int group = trinomialCube().groupOf(box);
        QVERIFY(group >= 0 && group < trinomialGroups);
        ++boxes[std::size_t(group)];
        volumes[std::size_t(group)] += volumeOf(cornersOf(model, box));
    }
    for (int group = 0; group < trinomialGroups; ++group) {
        QCOMPARE(boxes[std::size_t(group)], coefficients[group]);
        QVERIFY(std::fabs(volumes[std::size_t(group)] - terms[group] / 729 * 1000) < 1e-9);
    }
    QCOMPARE(trinomialCube().groupOf(trinomialBox(0, 0, 0)), 0);
    QCOMPARE(trinomialCube().groupOf(trinomialBox(2, 2, 2)), 2);
    QCOMPARE(trinomialCube().groupOf(trinomialBox(1, 0, 0)), 3); // b a a: a²b
    QCOMPARE(trinomialCube().groupOf(trinomialBox(2, 1, 0)), 9); // c b a: abc
}

void TrinomialGeometryTest::everyFaceIsASideOfItsBox()
{
    const TCubeModel model = trinomialModel(3, 4, 2);
    for (int box = 1; box <= boxCount; ++box) {
        std::set<int> cornerPoints;
        const auto [i, j, k] = lattice.piecesOf(box);
        for (int n = 0; n < 8; ++n)
            cornerPoints.insert(trinomialPoint(i + (n & 1), j + (n >> 1 & 1), k + (n >> 2 & 1)));
        std::set<std::set<int>> distinctFaces;
        for (const Face &face : lattice.faces(box)) {
            std::set<int> points(face.begin(), face.end());
            QCOMPARE(int(points.size()), 4);
            for (int point : face)
                QVERIFY(cornerPoints.count(point));
            // The four corners share one coordinate: a side, not a diagonal cut.
            const TVec3 &p0 = model.point(face[0]);
            bool sharedX = true, sharedY = true, sharedZ = true;
            for (int point : face) {
                sharedX = sharedX && model.point(point).x == p0.x;
                sharedY = sharedY && model.point(point).y == p0.y;
                sharedZ = sharedZ && model.point(point).z == p0.z;
            }
            QCOMPARE(int(sharedX) + int(sharedY) + int(sharedZ), 1);
            // In polygon order: 0-2 and 1-3 are the diagonals, which cross at the face's centre.
            const TVec3 &p1 = model.point(face[1]), &p2 = model.point(face[2]), &p3 = model.point(face[3]);
            QVERIFY(std::fabs((p0.x + p2.x) - (p1.x + p3.x)) < 1e-12);
            QVERIFY(std::fabs((p0.y + p2.y) - (p1.y + p3.y)) < 1e-12);
            QVERIFY(std::fabs((p0.z + p2.z) - (p1.z + p3.z)) < 1e-12);
            distinctFaces.insert(points);
        }
        QCOMPARE(int(distinctFaces.size()), 6);
    }
}

void TrinomialGeometryTest::modelErrors()
{
    // A sum so small that 10 / (a+b+c) exceeds a double.
    QVERIFY_THROWS_EXCEPTION(FloatingPointError, trinomialModel(1e-310, 1e-310, 1e-310));
    const double infinity = std::numeric_limits<double>::infinity();
    try {
        trinomialModel(1, infinity, 1);
        QFAIL("no error for an infinite b");
    } catch (const FloatingPointError &error) {
        QCOMPARE(error.kind(), FloatingPointError::Kind::InvalidOperation);
    }
}

// Turning moves no lattice point against another: the edge stays 10 and the
// cube's centre the origin, and the turn is the binomial's for the corners
// both cubes share.
void TrinomialGeometryTest::turnKeepsTheLattice()
{
    TCubeModel trinomial = trinomialModel(3, 4, 2);
    const double binomialSummands[] = {3, 6};
    TCubeModel binomial = BuildCubeModel(binomialCube().cut, binomialSummands);
    RotateCubeModel(trinomial, 40, 70, 0);
    RotateCubeModel(binomial, 40, 70, 0);
    // Corner (3, 3, 3) of the trinomial's lattice is the binomial's point 27.
    const TVec3 &t = trinomial.point(trinomialPoint(3, 3, 3));
    const TVec3 &b = binomial.point(27);
    QCOMPARE(t.x, b.x);
    QCOMPARE(t.y, b.y);
    QCOMPARE(t.z, b.z);
    const TVec3 &origin = trinomial.point(trinomialPoint(0, 0, 0));
    QVERIFY(std::fabs(std::hypot(t.x - origin.x, t.y - origin.y, t.z - origin.z) - 10 * std::sqrt(3.0)) < 1e-9);
}

void TrinomialGeometryTest::drawOrderAgainstADepthReference_data()
{
    QTest::addColumn<bool>("apart");
    QTest::newRow("closed") << false;
    QTest::newRow("apart, boxes coming in") << true;
}

// For 1000 random angle triples and unequal a, b, c: along the line of sight
// through each of a grid of points, the box painted last among those the
// line meets must be the one it meets first. No nearer box is covered by a
// farther one anywhere the grid looks.
void TrinomialGeometryTest::drawOrderAgainstADepthReference()
{
    QFETCH(bool, apart);
    std::mt19937 random(apart ? 2718 : 31415);
    std::uniform_real_distribution<double> angle(0, 360);
    std::uniform_real_distribution<double> length(0.05, 10);
    std::uniform_real_distribution<double> distance(0, 3);
    constexpr int grid = 24;
    int checkedPoints = 0;
    for (int round = 0; round < 1000; ++round) {
        const double a = length(random), b = length(random), c = length(random);
        TCubeModel model = trinomialModel(a, b, c);
        const double z = angle(random), y = angle(random), x = angle(random);
        RotateCubeModel(model, z, y, x);
        if (apart) {
            std::array<double, boxCount> distances;
            const double common = distance(random);
            for (double &d : distances)
                d = common + (random() % 4 == 0 ? distance(random) : 0);
            explodeCubeModel(model, distances, trinomialExplodedScale(common));
        }
        sortDrawOrder(model);
        std::array<int, boxCount> paintedAt;
        for (int position = 0; position < boxCount; ++position)
            paintedAt[std::size_t(model.drawOrder[std::size_t(position)] - 1)] = position;

        std::array<Box, boxCount> boxes;
        for (int box = 1; box <= boxCount; ++box)
            boxes[std::size_t(box - 1)] = cornersOf(model, box);
        const double extent = 9; // the sphere around the closed cube, radius 5√3
        for (int gx = 0; gx < grid; ++gx)
            for (int gy = 0; gy < grid; ++gy) {
                const double px = -extent + 2 * extent * (gx + 0.5) / grid;
                const double py = -extent + 2 * extent * (gy + 0.5) / grid;
                int nearest = 0, lastPainted = 0;
                double nearestDepth = std::numeric_limits<double>::infinity();
                double secondDepth = nearestDepth;
                for (int box = 1; box <= boxCount; ++box) {
                    const std::optional<Span> span = sightThrough(boxes[std::size_t(box - 1)], px, py);
                    // A line that only grazes a box says nothing.
                    if (!span || span->leave - span->enter < 1e-7)
                        continue;
                    if (span->enter < nearestDepth) {
                        secondDepth = nearestDepth;
                        nearestDepth = span->enter;
                        nearest = box;
                    } else {
                        secondDepth = std::min(secondDepth, span->enter);
                    }
                    if (lastPainted == 0 || paintedAt[std::size_t(box - 1)] > paintedAt[std::size_t(lastPainted - 1)])
                        lastPainted = box;
                }
                // Two boxes side by side that the line meets at their common
                // edge are equally near.
                if (nearest == 0 || secondDepth - nearestDepth < 1e-7)
                    continue;
                ++checkedPoints;
                if (lastPainted != nearest)
                    QFAIL(qPrintable(QStringLiteral("a=%1 b=%2 c=%3, angles z %4 y %5 x %6: at (%7, %8) box %9 is "
                                                    "painted over the nearer box %10")
                                         .arg(a).arg(b).arg(c).arg(z).arg(y).arg(x).arg(px).arg(py)
                                         .arg(lastPainted).arg(nearest)));
            }
    }
    // The grid does look at the cube: most of its points in every round.
    QVERIFY2(checkedPoints > 1000 * grid * grid / 5, qPrintable(QString::number(checkedPoints)));
}

void TrinomialGeometryTest::apartCubeStaysInTheClosedCubesSphere()
{
    for (double apart : {0.5, 2.0, 4.0, 100.0}) {
        TCubeModel model = trinomialModel(1, 7, 2);
        RotateCubeModel(model, 33, 71, 12);
        std::array<double, boxCount> distances;
        distances.fill(apart);
        explodeCubeModel(model, distances, trinomialExplodedScale(apart));
        double farthest = 0;
        for (int box = 1; box <= boxCount; ++box)
            for (const TVec3 &p : cornersOf(model, box))
                farthest = std::max(farthest, std::hypot(p.x, p.y, p.z));
        QVERIFY2(farthest <= closedCubeRadius + 1e-9, qPrintable(QString::number(farthest)));
        // And the boxes have moved: the corner box by apart · √3 before the scale.
        const TVec3 &shift = model.boxShifts[std::size_t(trinomialBox(0, 0, 0) - 1)];
        QVERIFY(std::fabs(std::hypot(shift.x, shift.y, shift.z) - apart * std::sqrt(3.0)) < 1e-9);
    }
}

QTEST_GUILESS_MAIN(TrinomialGeometryTest)
#include "tst_trinomialgeometry.moc"
