// SPDX-License-Identifier: GPL-3.0-or-later
// The timer: ticks no closer than its resolution, no backlog, stopping, refusal.

#include "toolkit/intervaltimer.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <stdexcept>

class IntervalTimerTest : public QObject
{
    Q_OBJECT

private slots:
    void ticksComeNoCloserThanTheResolution();
    void slowHandlerGetsNoBacklog();
    void handlerCanStopTheTimer();
    void refusedTimerThrowsAndStaysDisabled();
};

void IntervalTimerTest::ticksComeNoCloserThanTheResolution()
{
    // Asked for 1 ms, as the simulation asks.
    IntervalTimer timer(1, nullptr);
    QList<qint64> tickTimes;
    QElapsedTimer clock;
    connect(&timer, &IntervalTimer::tick, this, [&] { tickTimes << clock.elapsed(); });

    clock.start();
    timer.setEnabled(true);
    QTRY_VERIFY(tickTimes.size() >= 6);
    timer.setEnabled(false);

    for (qsizetype i = 1; i < tickTimes.size(); ++i)
        QVERIFY2(tickTimes[i] - tickTimes[i - 1] >= IntervalTimer::resolutionMs - 1,
                 qPrintable(QStringLiteral("gap %1 ms").arg(tickTimes[i] - tickTimes[i - 1])));
}

void IntervalTimerTest::slowHandlerGetsNoBacklog()
{
    // A handler that takes three periods: the ticks it overlapped are not
    // delivered afterwards in a burst.
    IntervalTimer timer(1, nullptr);
    QList<qint64> tickTimes;
    QElapsedTimer clock;
    connect(&timer, &IntervalTimer::tick, this, [&] {
        tickTimes << clock.elapsed();
        QThread::msleep(3 * IntervalTimer::resolutionMs);
    });

    clock.start();
    timer.setEnabled(true);
    QTRY_VERIFY(tickTimes.size() >= 4);
    timer.setEnabled(false);

    for (qsizetype i = 1; i < tickTimes.size(); ++i)
        QVERIFY(tickTimes[i] - tickTimes[i - 1] >= 3 * IntervalTimer::resolutionMs);
}

void IntervalTimerTest::handlerCanStopTheTimer()
{
    IntervalTimer timer(1, nullptr);
    int ticks = 0;
    connect(&timer, &IntervalTimer::tick, this, [&] {
        ++ticks;
        timer.setEnabled(false);
    });

    timer.setEnabled(true);
    QTRY_COMPARE(ticks, 1);
    QVERIFY(!timer.isEnabled());
    QTest::qWait(3 * IntervalTimer::resolutionMs);
    QCOMPARE(ticks, 1);
}

void IntervalTimerTest::refusedTimerThrowsAndStaysDisabled()
{
    // A timer that belongs to a thread without an event loop cannot be
    // started, as when the platform gives no timer.
    QThread idleThread;
    IntervalTimer timer(1, nullptr);
    timer.moveToThread(&idleThread);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("QBasicTimer::start"));
    try {
        timer.setEnabled(true);
        QFAIL("no error");
    } catch (const std::runtime_error &error) {
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Nicht genügend Timer verfügbar"));
    }
    QVERIFY(!timer.isEnabled());
}

QTEST_MAIN(IntervalTimerTest)
#include "tst_intervaltimer.moc"
