// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBasicTimer>
#include <QObject>

#include <algorithm>

// A timer that is either enabled, ticking on the user-interface thread, or not.
//
// Ticks come at the resolution of the classic desktop timer: the interval set
// is a wish, and the gap between two ticks is never shorter than
// `resolutionMs`, about one display frame. So a program that asks for 1 ms
// turns as fast as it always did and leaves the processor idle in between.
// A tick that falls due while a handler is busy is not queued up or made up.
class IntervalTimer : public QObject
{
    Q_OBJECT

public:
    static constexpr int resolutionMs = 16;

    IntervalTimer(int intervalMs, QObject *parent);

    int interval() const { return m_intervalMs; }
    // The gap between two ticks: the interval, but at least the resolution.
    int tickPeriod() const { return std::max(m_intervalMs, resolutionMs); }

    bool isEnabled() const { return m_timer.isActive(); }
    // Throws when the platform gives no timer; the timer then stays disabled.
    void setEnabled(bool enabled);

signals:
    void tick();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    const int m_intervalMs;
    // Armed for one tick at a time; stopped while the timer is disabled.
    QBasicTimer m_timer;
};
