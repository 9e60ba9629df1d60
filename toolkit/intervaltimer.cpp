// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/intervaltimer.h"

#include <QtGlobal>

#include <QTimerEvent>

#include <stdexcept>

IntervalTimer::IntervalTimer(int intervalMs, QObject *parent)
    : QObject(parent)
    , m_intervalMs(intervalMs)
{
}

void IntervalTimer::setEnabled(bool enabled)
{
    if (!enabled) {
        m_timer.stop();
        return;
    }
    if (m_timer.isActive())
        return;
    m_timer.start(tickPeriod(), Qt::PreciseTimer, this);
    if (!m_timer.isActive())
        throw std::runtime_error(QT_TRANSLATE_NOOP("Errors", "Nicht genügend Timer verfügbar"));
}

void IntervalTimer::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId())
        return QObject::timerEvent(event);

    // Armed anew for one period from now, before the handler runs: a late
    // tick pushes the next one back instead of letting two come close
    // together, no backlog builds up, and a handler that disables the timer
    // stops it for good.
    m_timer.start(tickPeriod(), Qt::PreciseTimer, this);
    emit tick();
}
