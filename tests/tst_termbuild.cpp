// SPDX-License-Identifier: GPL-3.0-or-later
// Building the cube term by term: where the build stands at each moment,
// skipping a group and stopping, without a window.

#include "identity/catalogue.h"
#include "interaction/termbuild.h"

#include <QTest>

namespace {

// The group of box 1..8 of (a+b)³.
int groupOf(int box)
{
    return binomialCube().groupOf(box);
}

} // namespace

class TermBuildTest : public QObject
{
    Q_OBJECT

private slots:
    void groupsOfTheBoxes();
    void stagesInTime_data();
    void stagesInTime();
    void slidesInSteadily();
    void skipBringsTheNextGroup();
    void stoppedBuildIsComplete();
};

void TermBuildTest::groupsOfTheBoxes()
{
    const int groups[8] = {0, 1, 1, 1, 2, 2, 2, 3};
    for (int box = 1; box <= 8; ++box)
        QCOMPARE(groupOf(box), groups[box - 1]);
}

void TermBuildTest::stagesInTime_data()
{
    QTest::addColumn<qint64>("ms"); // since the start
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("sliding");
    QTest::addColumn<int>("boxesShown");
    QTest::addColumn<bool>("finished");

    QTest::newRow("start: a³ far out") << qint64(0) << 0 << true << 1 << false;
    QTest::newRow("a³ halfway") << qint64(500) << 0 << true << 1 << false;
    QTest::newRow("a³ there, rest") << qint64(1000) << 0 << false << 1 << false;
    QTest::newRow("end of the rest") << qint64(1399) << 0 << false << 1 << false;
    QTest::newRow("a²b coming") << qint64(1400) << 1 << true << 4 << false;
    QTest::newRow("ab² coming") << qint64(2900) << 2 << true << 7 << false;
    QTest::newRow("b³ coming") << qint64(4300) << 3 << true << 8 << false;
    QTest::newRow("b³ almost there") << qint64(5199) << 3 << true << 8 << false;
    QTest::newRow("complete") << qint64(5200) << 3 << false << 8 << true;
    QTest::newRow("long after") << qint64(60000) << 3 << false << 8 << true;
}

void TermBuildTest::stagesInTime()
{
    QFETCH(qint64, ms);
    QFETCH(int, group);
    QFETCH(bool, sliding);
    QFETCH(int, boxesShown);
    QFETCH(bool, finished);

    TermBuild build;
    build.start(1000);
    const TermBuild::Frame frame = build.frameAt(1000 + ms);
    QCOMPARE(frame.step, group);
    QCOMPARE(frame.distance > 0, sliding);
    QCOMPARE(frame.finished, finished);
    int shown = 0;
    for (int box = 1; box <= 8; ++box) {
        shown += frame.showsStep(groupOf(box));
        // Only the group coming in is away from its place.
        QCOMPARE(frame.distanceOfStep(groupOf(box)) > 0, sliding && groupOf(box) == group);
    }
    QCOMPARE(shown, boxesShown);
}

// From the start distance to its place, always nearer, never past it.
void TermBuildTest::slidesInSteadily()
{
    TermBuild build;
    build.start(0);
    QCOMPARE(build.frameAt(0).distance, TermBuild::startDistance);
    double last = TermBuild::startDistance;
    for (qint64 ms = 16; ms < TermBuild::slideMs; ms += 16) {
        const double distance = build.frameAt(ms).distance;
        QVERIFY(distance < last && distance > 0);
        last = distance;
    }
    QCOMPARE(build.frameAt(TermBuild::slideMs).distance, 0.0);
}

void TermBuildTest::skipBringsTheNextGroup()
{
    TermBuild build;
    build.start(0);
    build.skip(300); // a³ there at once, a²b starts coming
    QCOMPARE(build.frameAt(300).step, 1);
    QCOMPARE(build.frameAt(300).distance, TermBuild::startDistance);
    build.skip(1300); // in the rest after a²b: ab² starts now
    QCOMPARE(build.frameAt(1300).step, 2);
    QCOMPARE(build.frameAt(1300).distance, TermBuild::startDistance);
    build.skip(1310);
    QCOMPARE(build.frameAt(1310).step, 3);
    QVERIFY(build.isRunning());
    build.skip(1320); // past the last group
    QVERIFY(!build.isRunning());
    QVERIFY(build.frameAt(1320).finished);
}

void TermBuildTest::stoppedBuildIsComplete()
{
    TermBuild build;
    QVERIFY(build.frameAt(0).finished);
    build.start(0);
    QVERIFY(!build.frameAt(100).finished);
    build.stop();
    const TermBuild::Frame frame = build.frameAt(100);
    QVERIFY(frame.finished);
    for (int box = 1; box <= 8; ++box) {
        QVERIFY(frame.showsStep(groupOf(box)));
        QCOMPARE(frame.distanceOfStep(groupOf(box)), 0.0);
    }
    build.skip(200); // nothing to skip
    QVERIFY(!build.isRunning());
}

QTEST_GUILESS_MAIN(TermBuildTest)
#include "tst_termbuild.moc"
