#include "toolkit/intervaltimer.h"

#include <stdexcept>

IntervalTimer::IntervalTimer(int intervalMs, QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(intervalMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &IntervalTimer::tick);
}

void IntervalTimer::setEnabled(bool enabled)
{
    if (!enabled) {
        m_timer.stop();
        return;
    }
    m_timer.start();
    if (!m_timer.isActive())
        throw std::runtime_error("Nicht genügend Timer verfügbar");
}
