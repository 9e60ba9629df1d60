// Turning the cube: the mouse drag and the simulation, on the real window.

#include "app/application.h"
#include "app/tfchem.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/errorreport.h"
#include "toolkit/intervaltimer.h"
#include "toolkit/label.h"
#include "toolkit/paintbox.h"
#include "toolkit/spinedit.h"
#include "testhelpers.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

// One mouse event as the view reports it to the handlers.
struct MouseAction
{
    enum class Kind { Press, Move, Release };
    Kind kind;
    Qt::MouseButton button;
    QPoint position;
};

MouseAction press(int x, int y, Qt::MouseButton button = Qt::LeftButton)
{
    return {MouseAction::Kind::Press, button, QPoint(x, y)};
}
MouseAction moveTo(int x, int y) { return {MouseAction::Kind::Move, Qt::NoButton, QPoint(x, y)}; }
MouseAction release(Qt::MouseButton button = Qt::LeftButton)
{
    return {MouseAction::Kind::Release, button, QPoint()};
}

using MouseActions = QList<MouseAction>;

} // namespace

Q_DECLARE_METATYPE(MouseActions)

class InteractionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void init();
    void cleanup() { m_window.reset(); }

    void dragSequences_data();
    void dragSequences();
    void failedRepaintKeepsTheOlderPosition();
    void realMouseDragThroughTheWindow();
    void rightButtonDragTurnsNothing();

    void tickSequences_data();
    void tickSequences();
    void buttonStartsAndStopsTheTimer();
    void changingAStepRepaintsNothing();
    void refusedTimerKeepsTheCaption();
    void failedTickKeepsTheTimerRunning();

private:
    void showWindow();

    std::unique_ptr<TFchem> m_window;
};

void InteractionTest::init()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_window = std::make_unique<TFchem>();
}

void InteractionTest::showWindow()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void InteractionTest::dragSequences_data()
{
    QTest::addColumn<double>("rx2Start");
    QTest::addColumn<MouseActions>("actions");
    QTest::addColumn<QString>("rx2");
    QTest::addColumn<QString>("rx1");
    QTest::addColumn<int>("repaints");
    QTest::addColumn<bool>("dragging");
    QTest::addColumn<QPoint>("last");

    // Rx1 starts at 40 in every row.
    QTest::newRow("8 px right") << 70.0 << MouseActions{press(100, 100), moveTo(108, 100)}
                                << "68,0" << "40,0" << 1 << true << QPoint(108, 100);
    QTest::newRow("12 px down") << 70.0 << MouseActions{press(100, 100), moveTo(100, 112)}
                                << "70,0" << "37,0" << 1 << true << QPoint(100, 112);
    QTest::newRow("left and up") << 70.0 << MouseActions{press(100, 100), moveTo(92, 96)}
                                 << "72,0" << "41,0" << 1 << true << QPoint(92, 96);
    QTest::newRow("one-pixel steps right")
        << 70.0 << MouseActions{press(100, 100), moveTo(101, 100), moveTo(102, 100), moveTo(103, 100)}
        << "69,4" << "40,0" << 3 << true << QPoint(103, 100);
    QTest::newRow("one-pixel steps left")
        << 70.0 << MouseActions{press(100, 100), moveTo(99, 100), moveTo(98, 100)}
        << "70,6" << "40,0" << 2 << true << QPoint(98, 100);
    QTest::newRow("two-pixel step") << 70.0 << MouseActions{press(100, 100), moveTo(102, 100)}
                                    << "69,5" << "40,0" << 1 << true << QPoint(102, 100);
    QTest::newRow("past 0 wraps to 360") << 0.4 << MouseActions{press(100, 100), moveTo(104, 100)}
                                         << "360,0" << "40,0" << 1 << true << QPoint(104, 100);
    QTest::newRow("past 360 wraps to 0") << 359.8 << MouseActions{press(100, 100), moveTo(96, 100)}
                                         << "0,0" << "40,0" << 1 << true << QPoint(96, 100);
    QTest::newRow("vertical move flips 0 to 360")
        << 0.0 << MouseActions{press(100, 100), moveTo(100, 104)}
        << "360,0" << "39,0" << 1 << true << QPoint(100, 104);
    QTest::newRow("second vertical move flips back")
        << 0.0 << MouseActions{press(100, 100), moveTo(100, 104), moveTo(100, 108)}
        << "0,0" << "38,0" << 2 << true << QPoint(100, 108);
    QTest::newRow("move without motion") << 70.0 << MouseActions{press(100, 100), moveTo(100, 100)}
                                         << "70,0" << "40,0" << 0 << true << QPoint(100, 100);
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
    QTest::newRow("right button released ends the drag")
        << 70.0 << MouseActions{press(100, 100), press(0, 0, Qt::RightButton), release(Qt::RightButton),
                                moveTo(108, 100)}
        << "70,0" << "40,0" << 0 << false << QPoint(0, 0);
    QTest::newRow("second left press restarts from there")
        << 70.0 << MouseActions{press(100, 100), press(200, 100), moveTo(204, 100)}
        << "69,0" << "40,0" << 1 << true << QPoint(204, 100);
}

void InteractionTest::dragSequences()
{
    QFETCH(double, rx2Start);
    QFETCH(MouseActions, actions);

    TFchem &w = *m_window;
    w.Rx2->setValue(rx2Start);
    QSignalSpy shown(w.PB7, &PaintBox::pictureShown);

    for (const MouseAction &action : actions) {
        switch (action.kind) {
        case MouseAction::Kind::Press:
            w.PB7MouseDown(action.button, action.position.x(), action.position.y());
            break;
        case MouseAction::Kind::Move:
            w.PB7MouseMove(action.position.x(), action.position.y());
            break;
        case MouseAction::Kind::Release:
            w.PB7MouseUp();
            break;
        }
        QVERIFY(w.PaintEnabled);
    }

    QTEST(w.Rx2->text(), "rx2");
    QTEST(w.Rx1->text(), "rx1");
    QTEST(int(shown.count()), "repaints");
    QTEST(w.Dragging, "dragging");
    QTEST(QPoint(w.LastX, w.LastY), "last");
    QCOMPARE(w.Rx3->text(), QStringLiteral("0,0"));
}

void InteractionTest::failedRepaintKeepsTheOlderPosition()
{
    TFchem &w = *m_window;
    {
        // The cube of 1E103 overflows in every repaint.
        const QSignalBlocker quiet(w.E35);
        w.E35->setText(QStringLiteral("1E103"));
    }
    w.PB7MouseDown(Qt::LeftButton, 100, 100);
    QVERIFY_THROWS_EXCEPTION(std::exception, w.PB7MouseMove(108, 100));
    QCOMPARE(w.Rx2->text(), QStringLiteral("68,0"));
    QVERIFY(w.PaintEnabled);
    QCOMPARE(QPoint(w.LastX, w.LastY), QPoint(100, 100));

    {
        const QSignalBlocker quiet(w.E35);
        w.E35->setText(QStringLiteral("3"));
    }
    // Measured from the older position: 12 pixels, 3 degrees.
    w.PB7MouseMove(112, 100);
    QCOMPARE(w.Rx2->text(), QStringLiteral("65,0"));
    QCOMPARE(QPoint(w.LastX, w.LastY), QPoint(112, 100));
}

void InteractionTest::realMouseDragThroughTheWindow()
{
    showWindow();
    TFchem &w = *m_window;
    QWindow *window = w.windowHandle();
    const QPoint viewOrigin = w.PB7->mapTo(&w, QPoint(0, 0));
    QSignalSpy shown(w.PB7, &PaintBox::pictureShown);

    QTest::mousePress(window, Qt::LeftButton, {}, viewOrigin + QPoint(100, 100));
    QVERIFY(w.Dragging);
    QTest::mouseMove(window, viewOrigin + QPoint(108, 100));
    QCOMPARE(w.Rx2->text(), QStringLiteral("68,0"));
    QCOMPARE(shown.count(), 1);

    // Out of the view over the input panel: the moves keep turning the cube.
    QTest::mouseMove(window, viewOrigin + QPoint(-100, 96));
    QCOMPARE(w.Rx2->text(), QStringLiteral("120,0"));
    QCOMPARE(w.Rx1->text(), QStringLiteral("41,0"));
    QCOMPARE(shown.count(), 2);

    QTest::mouseRelease(window, Qt::LeftButton, {}, viewOrigin + QPoint(-100, 96));
    QVERIFY(!w.Dragging);
    QTest::mouseMove(window, viewOrigin + QPoint(300, 300));
    QCOMPARE(w.Rx2->text(), QStringLiteral("120,0"));
    QCOMPARE(shown.count(), 2);

    // What is on the screen is the picture for the new angles.
    const QImage onScreen = w.PB7->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(onScreen, w.PB7->picture());
}

void InteractionTest::rightButtonDragTurnsNothing()
{
    showWindow();
    TFchem &w = *m_window;
    QWindow *window = w.windowHandle();
    const QPoint viewOrigin = w.PB7->mapTo(&w, QPoint(0, 0));
    QSignalSpy shown(w.PB7, &PaintBox::pictureShown);

    QTest::mousePress(window, Qt::RightButton, {}, viewOrigin + QPoint(100, 100));
    QTest::mouseMove(window, viewOrigin + QPoint(140, 160));
    QTest::mouseRelease(window, Qt::RightButton, {}, viewOrigin + QPoint(140, 160));
    QCOMPARE(w.Rx2->text(), QStringLiteral("70,0"));
    QCOMPARE(w.Rx1->text(), QStringLiteral("40,0"));
    QCOMPARE(shown.count(), 0);
}

void InteractionTest::tickSequences_data()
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
    QTest::newRow("overshoot past 360 is lost") << 358.2 << 0.0 << 15 << 1 << 1 << "0,0" << "40,2" << "0,2";
    QTest::newRow("below 0 wraps to 360") << 1.0 << 0.0 << -15 << 1 << 1 << "360,0" << "40,2" << "0,2";
    QTest::newRow("and goes on down") << 1.0 << 0.0 << -15 << 1 << 2 << "357,0" << "40,4" << "0,4";
    QTest::newRow("step 0 flips 0 to 360") << 70.0 << 0.0 << 2 << 0 << 1 << "70,4" << "40,2" << "360,0";
    QTest::newRow("and back") << 70.0 << 0.0 << 2 << 0 << 2 << "70,8" << "40,4" << "0,0";
    QTest::newRow("step 0 keeps other angles") << 70.0 << 123.4 << 0 << 0 << 3 << "70,0" << "40,6" << "123,4";
    QTest::newRow("negative one-fifth steps") << 70.0 << 10.0 << -1 << -3 << 3 << "69,4" << "40,6" << "8,2";
}

void InteractionTest::tickSequences()
{
    QFETCH(double, rx2Start);
    QFETCH(double, rx3Start);
    QFETCH(int, t4);
    QFETCH(int, t6);
    QFETCH(int, ticks);

    TFchem &w = *m_window;
    w.Rx2->setValue(rx2Start);
    w.Rx3->setValue(rx3Start);
    w.t4->setValue(t4);
    w.t6->setValue(t6);
    QSignalSpy shown(w.PB7, &PaintBox::pictureShown);

    for (int tick = 0; tick < ticks; ++tick) {
        w.Timer2Timer();
        QVERIFY(w.PaintEnabled);
    }

    QTEST(w.Rx2->text(), "rx2");
    QTEST(w.Rx1->text(), "rx1");
    QTEST(w.Rx3->text(), "rx3");
    QCOMPARE(shown.count(), ticks);
}

void InteractionTest::buttonStartsAndStopsTheTimer()
{
    showWindow();
    TFchem &w = *m_window;

    QTest::mouseClick(w.D3, Qt::LeftButton);
    QCOMPARE(w.D3->text(), QStringLiteral("Stopp"));
    QVERIFY(w.Timer2->isEnabled());

    QSignalSpy shown(w.PB7, &PaintBox::pictureShown);
    QTRY_VERIFY(shown.count() >= 3);
    QTest::mouseClick(w.D3, Qt::LeftButton);
    QCOMPARE(w.D3->text(), QStringLiteral("Simulation"));
    QVERIFY(!w.Timer2->isEnabled());

    // Every tick advanced the y angle by 0.4 and repainted once; after the
    // stop the angles stay where they are.
    const int ticks = int(shown.count());
    QCOMPARE(w.Rx2->exactValue(), Hundredths::fromWhole(70) + Hundredths::fromCount(40 * ticks));
    QTest::qWait(3 * IntervalTimer::resolutionMs);
    QCOMPARE(shown.count(), ticks);
    QCOMPARE(w.Rx2->exactValue(), Hundredths::fromWhole(70) + Hundredths::fromCount(40 * ticks));
}

void InteractionTest::changingAStepRepaintsNothing()
{
    showWindow();
    TFchem &w = *m_window;
    QSignalSpy shown(w.PB7, &PaintBox::pictureShown);

    QTest::mouseClick(w.t4->upButton(), Qt::LeftButton);
    QCOMPARE(w.t4->text(), QStringLiteral("3"));
    QCOMPARE(shown.count(), 0);

    // The next tick reads the new step.
    w.Timer2Timer();
    QCOMPARE(w.Rx2->text(), QStringLiteral("70,6"));
    QCOMPARE(shown.count(), 1);
}

void InteractionTest::refusedTimerKeepsTheCaption()
{
    showWindow();
    TFchem &w = *m_window;
    // A timer that belongs to a thread without an event loop cannot be
    // started, as when the platform gives no timer.
    QThread idleThread;
    std::unique_ptr<IntervalTimer> timer(w.Timer2);
    timer->setParent(nullptr);
    timer->moveToThread(&idleThread);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("QBasicTimer::start"));
    QTest::mouseClick(w.D3, Qt::LeftButton);
    QCOMPARE(w.D3->text(), QStringLiteral("Simulation"));
    QVERIFY(!timer->isEnabled());
    QTRY_COMPARE(visibleMessageBoxes().size(), 1);
    QCOMPARE(visibleMessageBoxes().first()->text(), QStringLiteral("Nicht genügend Timer verfügbar."));
    visibleMessageBoxes().first()->accept();
}

void InteractionTest::failedTickKeepsTheTimerRunning()
{
    showWindow();
    TFchem &w = *m_window;
    QTest::mouseClick(w.D3, Qt::LeftButton);
    w.E35->setText(QStringLiteral("1E103"));
    QTRY_COMPARE(visibleMessageBoxes().size(), 1);
    QCOMPARE(visibleMessageBoxes().first()->text(), QStringLiteral("Gleitkommaüberlauf."));

    // The angles go on turning behind the box, without a second box.
    const Hundredths before = w.Rx2->exactValue();
    QTRY_VERIFY(w.Rx2->exactValue() != before);
    QVERIFY(w.Timer2->isEnabled());
    QVERIFY(w.PaintEnabled);
    QCOMPARE(visibleMessageBoxes().size(), 1);
    visibleMessageBoxes().first()->accept();

    // Corrected, the next tick shows the cube again.
    w.E35->setText(QStringLiteral("3"));
    QSignalSpy shown(w.PB7, &PaintBox::pictureShown);
    QTRY_VERIFY(shown.count() >= 1);
    QCOMPARE(w.L75->text(), QStringLiteral("27"));
}

QTEST_MAIN(InteractionTest)
#include "tst_interaction.moc"
