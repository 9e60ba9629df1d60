// SPDX-License-Identifier: GPL-3.0-or-later
// An error at every tick: the simulation runs while a = 1E103 makes every
// repaint overflow. The user must see one box, not hundreds, the program
// must keep answering, and the picture must come back once a is corrected.

#include "app/application.h"
#include "app/tfchem.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/intervaltimer.h"
#include "toolkit/label.h"
#include "toolkit/paintbox.h"
#include "toolkit/spinedit.h"
#include "testhelpers.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Counts every message box that is shown, however briefly.
struct BoxCounter : QObject
{
    BoxCounter() { qApp->installEventFilter(this); }
    ~BoxCounter() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox *>(watched))
            ++shown;
        return false;
    }

    int shown = 0;
};

} // namespace

class ErrorStormTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void overflowAtEveryTick();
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

QTEST_MAIN(ErrorStormTest)
#include "tst_errorstorm.moc"
