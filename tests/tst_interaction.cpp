// SPDX-License-Identifier: GPL-3.0-or-later
// Turning the cube through the window: mouse events and timer ticks reach the
// handlers, which turn the angle fields and repaint once.

#include "app/application.h"
#include "app/tfchem.h"
#include "testhelpers.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/errorreport.h"
#include "toolkit/intervaltimer.h"
#include "toolkit/label.h"
#include "toolkit/paintbox.h"
#include "toolkit/spinedit.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

class InteractionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void init();
    void cleanup() { m_window.reset(); }

    void failedRepaintKeepsTheOlderPosition();
    void realMouseDragThroughTheWindow();
    void rightButtonDragTurnsNothing();

    void tickTurnsAllThreeAndRepaintsOnce();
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
    QCOMPARE(QPoint(w.drag().lastX(), w.drag().lastY()), QPoint(100, 100));

    {
        const QSignalBlocker quiet(w.E35);
        w.E35->setText(QStringLiteral("3"));
    }
    // Measured from the older position: 12 pixels, 3 degrees.
    w.PB7MouseMove(112, 100);
    QCOMPARE(w.Rx2->text(), QStringLiteral("65,0"));
    QCOMPARE(QPoint(w.drag().lastX(), w.drag().lastY()), QPoint(112, 100));
}

void InteractionTest::realMouseDragThroughTheWindow()
{
    showWindow();
    TFchem &w = *m_window;
    QWindow *window = w.windowHandle();
    const QPoint viewOrigin = w.PB7->mapTo(&w, QPoint(0, 0));
    QSignalSpy shown(w.PB7, &PaintBox::pictureShown);

    QTest::mousePress(window, Qt::LeftButton, {}, viewOrigin + QPoint(100, 100));
    QVERIFY(w.drag().dragging());
    QTest::mouseMove(window, viewOrigin + QPoint(108, 100));
    QCOMPARE(w.Rx2->text(), QStringLiteral("68,0"));
    QCOMPARE(shown.count(), 1);

    // Out of the view over the input panel: the moves keep turning the cube.
    QTest::mouseMove(window, viewOrigin + QPoint(-100, 96));
    QCOMPARE(w.Rx2->text(), QStringLiteral("120,0"));
    QCOMPARE(w.Rx1->text(), QStringLiteral("41,0"));
    QCOMPARE(shown.count(), 2);

    QTest::mouseRelease(window, Qt::LeftButton, {}, viewOrigin + QPoint(-100, 96));
    QVERIFY(!w.drag().dragging());
    QTest::mouseMove(window, viewOrigin + QPoint(300, 300));
    QCOMPARE(w.Rx2->text(), QStringLiteral("120,0"));
    QCOMPARE(shown.count(), 2);

    // What is on the screen is the picture for the new angles, inside the
    // focus frame the click gave the view.
    QVERIFY(w.PB7->hasFocus());
    const QRect inside = w.PB7->rect().adjusted(2, 2, -2, -2);
    const QImage onScreen = w.PB7->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(onScreen.copy(inside), w.PB7->picture().copy(inside));
}

void InteractionTest::rightButtonDragTurnsNothing()
{
    showWindow();
    TFchem &w = *m_window;
    QWindow *window = w.windowHandle();
    const QPoint viewOrigin = w.PB7->mapTo(&w, QPoint(0, 0));
    QSignalSpy shown(w.PB7, &PaintBox::pictureShown);

    // The right button opens the view's menu; closed again, the motion
    // and the release turn nothing.
    QTest::mousePress(window, Qt::RightButton, {}, viewOrigin + QPoint(100, 100));
    QTRY_VERIFY(w.viewMenu()->isVisible());
    w.viewMenu()->hide();
    QTest::mouseMove(window, viewOrigin + QPoint(140, 160));
    QTest::mouseRelease(window, Qt::RightButton, {}, viewOrigin + QPoint(140, 160));
    QCOMPARE(w.Rx2->text(), QStringLiteral("70,0"));
    QCOMPARE(w.Rx1->text(), QStringLiteral("40,0"));
    QCOMPARE(shown.count(), 0);
}

void InteractionTest::tickTurnsAllThreeAndRepaintsOnce()
{
    TFchem &w = *m_window;
    QSignalSpy shown(w.PB7, &PaintBox::pictureShown);
    QSignalSpy rx2Changed(w.Rx2, &SpinEdit::changed);

    // The defaults: steps 2, 1, 1 for y, z, x.
    for (int tick = 0; tick < 5; ++tick) {
        w.Timer2Timer();
        QVERIFY(w.PaintEnabled);
    }

    QCOMPARE(w.Rx2->text(), QStringLiteral("72,0"));
    QCOMPARE(w.Rx1->text(), QStringLiteral("41,0"));
    QCOMPARE(w.Rx3->text(), QStringLiteral("1,0"));
    // Each field's change ran into the closed gate; one picture per tick.
    QCOMPARE(rx2Changed.count(), 5);
    QCOMPARE(shown.count(), 5);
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
