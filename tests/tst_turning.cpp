// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of turning, without a window: the drag state, a drag's quarter
// degrees and a tick's fifths of a step on real angle fields, and WrapAngle.

#include "interaction/angleturns.h"
#include "interaction/dragrotation.h"
#include "interaction/wrapangle.h"
#include "testhelpers.h"
#include "toolkit/spinedit.h"

#include <QTest>

#include <memory>

namespace {

// One mouse event as the view reports it to the handlers.
struct MouseAction
{
    // Only a press hands its button on to the drag; a move hands on its position, and a release
    // neither.
    enum class Kind { Press, Move, Release };
    Kind kind;
    Qt::MouseButton button;
    QPoint position;
};

MouseAction press(int x, int y, Qt::MouseButton button = Qt::LeftButton)
{
    return {MouseAction::Kind::Press, button, QPoint(x, y)};
}
// A move names no button, so whether it turns anything rests on the presses and releases replayed
// before it.
MouseAction moveTo(int x, int y) { return {MouseAction::Kind::Move, Qt::NoButton, QPoint(x, y)}; }
MouseAction release(Qt::MouseButton button = Qt::LeftButton)
{
    return {MouseAction::Kind::Release, button, QPoint()};
}

using MouseActions = QList<MouseAction>;

} // namespace

// Lets a QVariant hold the list, which addColumn() and QFETCH need; the macro has to stand outside
// the unnamed namespace.
Q_DECLARE_METATYPE(MouseActions)

class TurningTest : public QObject
{
    Q_OBJECT

private slots:
    // The expected texts have a decimal comma, so the locale is set before the first field is
    // made.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void dragSequences_data();
    void dragSequences();
    void tickSequences_data();
    void tickSequences();
    void wrapAngle_data();
    void wrapAngle();
};

// Each pixel is a quarter of a degree against the motion: right lowers Rx2, down lowers Rx1. The
// field rounds the sum to a tenth and limits it to 0 to 360; after that 360 becomes 0 and 0
// becomes 360.
void TurningTest::dragSequences_data()
{
    QTest::addColumn<double>("rx2Start");
    QTest::addColumn<MouseActions>("actions");
    QTest::addColumn<QString>("rx2");
    QTest::addColumn<QString>("rx1");
    QTest::addColumn<int>("turns");
    QTest::addColumn<bool>("dragging");
    QTest::addColumn<QPoint>("last");

    // Rx1 starts at 40 in every row.
    QTest::newRow("8 px right") << 70.0 << MouseActions{press(100, 100), moveTo(108, 100)}
                                << "68,0" << "40,0" << 1 << true << QPoint(108, 100);
    // 12 / 4 = 3 degrees off Rx1, 40 to 37; Rx2 gets a motion of 0 and stays.
    QTest::newRow("12 px down") << 70.0 << MouseActions{press(100, 100), moveTo(100, 112)}
                                << "70,0" << "37,0" << 1 << true << QPoint(100, 112);
    QTest::newRow("left and up") << 70.0 << MouseActions{press(100, 100), moveTo(92, 96)}
                                 << "72,0" << "41,0" << 1 << true << QPoint(92, 96);
    // Rounding follows every move: 69.75 shows 69.8, 69.55 shows 69.6, 69.35 shows 69.4. A single
    // move of three pixels would give 69.25, shown as 69.3.
    QTest::newRow("one-pixel steps right")
        << 70.0 << MouseActions{press(100, 100), moveTo(101, 100), moveTo(102, 100), moveTo(103, 100)}
        << "69,4" << "40,0" << 3 << true << QPoint(103, 100);
    // Halves round up, so a pixel to the left adds 0.3 where a pixel to the right takes 0.2: 70.25
    // shows 70.3, then 70.55 shows 70.6.
    QTest::newRow("one-pixel steps left")
        << 70.0 << MouseActions{press(100, 100), moveTo(99, 100), moveTo(98, 100)}
        << "70,6" << "40,0" << 2 << true << QPoint(98, 100);
    QTest::newRow("two-pixel step") << 70.0 << MouseActions{press(100, 100), moveTo(102, 100)}
                                    << "69,5" << "40,0" << 1 << true << QPoint(102, 100);
    // 0.4 - 1 is -0.6, limited to 0 and then swapped for 360; the part beyond the end is dropped,
    // so the result is not 359.4.
    QTest::newRow("past 0 wraps to 360") << 0.4 << MouseActions{press(100, 100), moveTo(104, 100)}
                                         << "360,0" << "40,0" << 1 << true << QPoint(104, 100);
    QTest::newRow("past 360 wraps to 0") << 359.8 << MouseActions{press(100, 100), moveTo(96, 100)}
                                         << "0,0" << "40,0" << 1 << true << QPoint(96, 100);
    // The horizontal motion is 0, yet Rx2 still goes through the wrap, which swaps a 0 for 360.
    QTest::newRow("vertical move flips 0 to 360")
        << 0.0 << MouseActions{press(100, 100), moveTo(100, 104)}
        << "360,0" << "39,0" << 1 << true << QPoint(100, 104);
    QTest::newRow("second vertical move flips back")
        << 0.0 << MouseActions{press(100, 100), moveTo(100, 104), moveTo(100, 108)}
        << "0,0" << "38,0" << 2 << true << QPoint(100, 108);
    QTest::newRow("move without motion") << 70.0 << MouseActions{press(100, 100), moveTo(100, 100)}
                                         << "70,0" << "40,0" << 0 << true << QPoint(100, 100);
    // The first move adds 150 / 4 = 37.5 to Rx2, giving 107.5. The second takes 212.5 from it and
    // 150 from Rx1, so both fall below 0 and end at 360. The release sets the last position back
    // to (0, 0).
    QTest::newRow("outside the view")
        << 70.0 << MouseActions{press(100, 100), moveTo(-50, 100), moveTo(800, 700), release()}
        << "360,0" << "360,0" << 2 << false << QPoint(0, 0);
    QTest::newRow("moves without a button") << 70.0 << MouseActions{moveTo(108, 100), moveTo(120, 130)}
                                            << "70,0" << "40,0" << 0 << false << QPoint(0, 0);
    QTest::newRow("moves after the release")
        << 70.0 << MouseActions{press(100, 100), release(), moveTo(108, 100)}
        << "70,0" << "40,0" << 0 << false << QPoint(0, 0);
    QTest::newRow("right button") << 70.0 << MouseActions{press(100, 100, Qt::RightButton), moveTo(108, 100)}
                                  << "70,0" << "40,0" << 0 << false << QPoint(0, 0);
    // The right press does not stop the left drag by itself, but a release of either button does,
    // so the move after it turns nothing.
    QTest::newRow("right button released ends the drag")
        << 70.0 << MouseActions{press(100, 100), press(0, 0, Qt::RightButton), release(Qt::RightButton),
                                moveTo(108, 100)}
        << "70,0" << "40,0" << 0 << false << QPoint(0, 0);
    // Measured from the second press the move is 4 pixels, one degree; from the first it would be
    // 104 pixels, or 26 degrees.
    QTest::newRow("second left press restarts from there")
        << 70.0 << MouseActions{press(100, 100), press(200, 100), moveTo(204, 100)}
        << "69,0" << "40,0" << 1 << true << QPoint(204, 100);
}

void TurningTest::dragSequences()
{
    QFETCH(double, rx2Start);
    QFETCH(MouseActions, actions);

    const auto rx2 = makeAngleField(rx2Start);
    const auto rx1 = makeAngleField(40);
    DragRotation drag;
    int turns = 0;

    for (const MouseAction &action : actions) {
        switch (action.kind) {
        case MouseAction::Kind::Press:
            drag.press(action.button, action.position.x(), action.position.y());
            break;
        case MouseAction::Kind::Move:
            // An empty result means there is nothing to turn: no drag is on, or the pointer has
            // not moved. Both fields are then left alone, since even a motion of 0 would swap an
            // angle of 0 for 360.
            if (const auto motion = drag.motionTo(action.position.x(), action.position.y())) {
                turnAgainstMotion(rx2.get(), motion->dx);
                turnAgainstMotion(rx1.get(), motion->dy);
                // Makes this position the start of the next motion, once both fields have turned.
                drag.moveWentThrough(action.position.x(), action.position.y());
                ++turns;
            }
            break;
        case MouseAction::Kind::Release:
            drag.release();
            break;
        }
    }

    QTEST(rx2->text(), "rx2");
    QTEST(rx1->text(), "rx1");
    QTEST(turns, "turns");
    QTEST(drag.dragging(), "dragging");
    QTEST(QPoint(drag.lastX(), drag.lastY()), "last");
}

// A tick adds a fifth of the step to its angle, so step 2 means 0.4 degrees. Rounding, limits and
// wrap are those of the drag.
void TurningTest::tickSequences_data()
{
    QTest::addColumn<double>("rx2Start");
    QTest::addColumn<double>("rx3Start");
    QTest::addColumn<int>("t4");
    QTest::addColumn<int>("t6");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("rx2");
    QTest::addColumn<QString>("rx1");
    QTest::addColumn<QString>("rx3");

    // Rx1 starts at 40 and t5 is 1 in every row.
    QTest::newRow("five ticks from the defaults") << 70.0 << 0.0 << 2 << 1 << 5 << "72,0" << "41,0" << "1,0";
    QTest::newRow("359.6 reaches 360 and wraps") << 359.6 << 0.0 << 2 << 1 << 1 << "0,0" << "40,2" << "0,2";
    QTest::newRow("and goes on from 0") << 359.6 << 0.0 << 2 << 1 << 2 << "0,4" << "40,4" << "0,4";
    // 358.2 + 15 / 5 is 361.2, limited to 360 and shown as 0, not 1.2.
    QTest::newRow("overshoot past 360 is lost") << 358.2 << 0.0 << 15 << 1 << 1 << "0,0" << "40,2" << "0,2";
    QTest::newRow("below 0 wraps to 360") << 1.0 << 0.0 << -15 << 1 << 1 << "360,0" << "40,2" << "0,2";
    QTest::newRow("and goes on down") << 1.0 << 0.0 << -15 << 1 << 2 << "357,0" << "40,4" << "0,4";
    // A step of 0 does not skip the wrap: Rx3 stays at 0, which then becomes 360, and the next
    // tick swaps it back.
    QTest::newRow("step 0 flips 0 to 360") << 70.0 << 0.0 << 2 << 0 << 1 << "70,4" << "40,2" << "360,0";
    QTest::newRow("and back") << 70.0 << 0.0 << 2 << 0 << 2 << "70,8" << "40,4" << "0,0";
    QTest::newRow("step 0 keeps other angles") << 70.0 << 123.4 << 0 << 0 << 3 << "70,0" << "40,6" << "123,4";
    QTest::newRow("negative one-fifth steps") << 70.0 << 10.0 << -1 << -3 << 3 << "69,4" << "40,6" << "8,2";
}

void TurningTest::tickSequences()
{
    QFETCH(double, rx2Start);
    QFETCH(double, rx3Start);
    QFETCH(int, t4);
    QFETCH(int, t6);
    QFETCH(int, ticks);

    const auto rx2 = makeAngleField(rx2Start);
    const auto rx1 = makeAngleField(40);
    const auto rx3 = makeAngleField(rx3Start);
    const auto step2 = makeStepField(t4);
    const auto step1 = makeStepField(1);
    const auto step3 = makeStepField(t6);

    // Each angle has its own step field, and all three advance once a tick.
    for (int tick = 0; tick < ticks; ++tick) {
        advanceByStep(rx2.get(), step2.get());
        advanceByStep(rx1.get(), step1.get());
        advanceByStep(rx3.get(), step3.get());
    }

    QTEST(rx2->text(), "rx2");
    QTEST(rx1->text(), "rx1");
    QTEST(rx3->text(), "rx3");
}

// The field rounds and limits the number before WrapAngle sees it, so the shown value decides:
// only exactly 0 or 360 is swapped.
void TurningTest::wrapAngle_data()
{
    QTest::addColumn<double>("shown");
    QTest::addColumn<QString>("after");

    QTest::newRow("360 becomes 0") << 360.0 << "0,0";
    QTest::newRow("0 becomes 360") << 0.0 << "360,0";
    QTest::newRow("beyond 360 was limited to 360, becomes 0") << 400.0 << "0,0";
    QTest::newRow("below 0 was limited to 0, becomes 360") << -5.0 << "360,0";
    QTest::newRow("0.05 shows 0.1 and stays") << 0.05 << "0,1";
    QTest::newRow("359.94 shows 359.9 and stays") << 359.94 << "359,9";
    // Rounding to a tenth lifts 359.96 to 360, which wraps, whereas 359.94 in the row above stays
    // short of it.
    QTest::newRow("359.96 shows 360 and becomes 0") << 359.96 << "0,0";
}

void TurningTest::wrapAngle()
{
    QFETCH(double, shown);
    const auto field = makeAngleField(shown);
    WrapAngle(field.get());
    QTEST(field->text(), "after");
}

QTEST_MAIN(TurningTest)
#include "tst_turning.moc"
