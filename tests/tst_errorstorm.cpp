// SPDX-License-Identifier: GPL-3.0-or-later
// An error at every tick: the simulation runs while a = 1E103 makes every
// repaint overflow. The user must see one box, not hundreds, the program
// must keep answering, and the picture must come back once a is corrected.

#include "app/application.h"
#include "app/tfchem.h"
#include "testhelpers.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/checklistbox.h"
#include "toolkit/intervaltimer.h"
#include "toolkit/label.h"
#include "toolkit/paintbox.h"
#include "toolkit/spinedit.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

class ErrorStormTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void overflowAtEveryTick();
    void oneBoxForOneCauseWhateverTheUserDoes();
};

void ErrorStormTest::overflowAtEveryTick()
{
    TFchem w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    BoxCounter boxes;

    QTest::mouseClick(w.D3, Qt::LeftButton);
    QVERIFY(w.Timer2->isEnabled());
    w.E35->setText(QStringLiteral("1E103"));

    // Five seconds of ticks; meanwhile a 50 ms heartbeat shows whether the
    // program keeps answering.
    QElapsedTimer clock;
    clock.start();
    qint64 lastBeat = 0;
    qint64 longestPause = 0;
    QTimer heartbeat;
    connect(&heartbeat, &QTimer::timeout, this, [&] {
        longestPause = std::max(longestPause, clock.elapsed() - lastBeat);
        lastBeat = clock.elapsed();
    });
    heartbeat.start(50);
    const double angleBefore = w.Rx2->value();
    QTest::qWait(5000);
    heartbeat.stop();

    QCOMPARE(boxes.shown, 1);
    QCOMPARE(visibleMessageBoxes().size(), 1);
    QCOMPARE(visibleMessageBoxes().first()->text(), QStringLiteral("Gleitkommaüberlauf."));
    QVERIFY2(longestPause < 1000, qPrintable(QStringLiteral("paused %1 ms").arg(longestPause)));
    // The ticks went on behind the box (0.4 degrees each).
    QVERIFY(w.Rx2->value() != angleBefore);
    QVERIFY(w.PaintEnabled);

    visibleMessageBoxes().first()->accept();
    QSignalSpy shown(w.PB7, &PaintBox::pictureShown);
    w.E35->setText(QStringLiteral("3"));
    shown.clear();
    // The next tick paints the cube again.
    QTRY_VERIFY(shown.count() >= 1);
    QCOMPARE(w.L75->text(), QStringLiteral("27"));
    const QImage picture = w.PB7->picture();
    QVERIFY(picture.pixel(picture.width() / 2, picture.height() / 2) != qRgb(255, 255, 255));
    QCOMPARE(boxes.shown, 1);
}

// With the simulation running and a failing a, the user closes the box and
// goes on working without correcting a: clicks in the check list, typing
// into b, a drag, an angle button, stopping and starting the simulation.
// Each of these runs into the same error; none opens a new box. Once a is
// corrected and a repaint has gone through, breaking it again opens one box.
void ErrorStormTest::oneBoxForOneCauseWhateverTheUserDoes()
{
    TFchem w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    BoxCounter boxes;

    QTest::mouseClick(w.D3, Qt::LeftButton);
    w.E35->setText(QStringLiteral("1E103"));
    QTRY_COMPARE(visibleMessageBoxes().size(), 1);
    QTest::keyClick(visibleMessageBoxes().first(), Qt::Key_Return);
    QTRY_VERIFY(visibleMessageBoxes().isEmpty());

    for (int click = 0; click < 4; ++click) {
        QTest::mouseClick(w.CL1->viewport(), Qt::LeftButton, {}, checkBoxCentre(w.CL1, 0));
        QTest::qWait(2 * IntervalTimer::resolutionMs);
    }
    for (const Qt::Key key : {Qt::Key_5, Qt::Key_Backspace, Qt::Key_6, Qt::Key_Backspace}) {
        QTest::keyClick(w.E36, key);
        QTest::qWait(2 * IntervalTimer::resolutionMs);
    }
    QWindow *window = w.windowHandle();
    const QPoint viewOrigin = w.PB7->mapTo(&w, QPoint(0, 0));
    QTest::mousePress(window, Qt::LeftButton, {}, viewOrigin + QPoint(100, 100));
    QTest::mouseMove(window, viewOrigin + QPoint(120, 110));
    QTest::mouseRelease(window, Qt::LeftButton, {}, viewOrigin + QPoint(120, 110));
    QTest::mouseClick(w.Rx3->upButton(), Qt::LeftButton);
    QTest::mouseClick(w.D3, Qt::LeftButton); // stop
    QTest::mouseClick(w.D3, Qt::LeftButton); // and start again
    QTest::qWait(200);
    QCOMPARE(boxes.shown, 1);
    QVERIFY(w.Timer2->isEnabled());

    // Corrected: the next tick goes through. Broken again: one new box.
    QSignalSpy shown(w.PB7, &PaintBox::pictureShown);
    w.E35->setText(QStringLiteral("3"));
    QTRY_VERIFY(shown.count() >= 2);
    w.E35->setText(QStringLiteral("1E103"));
    QTRY_COMPARE(boxes.shown, 2);
    QTest::qWait(200);
    QCOMPARE(boxes.shown, 2);
    visibleMessageBoxes().first()->accept();
}

QTEST_MAIN(ErrorStormTest)
#include "tst_errorstorm.moc"
