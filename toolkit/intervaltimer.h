#pragma once

#include <QObject>
#include <QTimer>

// A timer that is either enabled, ticking at its interval on the user-interface
// thread, or not. A tick that falls due while a handler is busy is dropped,
// never queued up.
class IntervalTimer : public QObject
{
    Q_OBJECT

public:
    IntervalTimer(int intervalMs, QObject *parent);

    bool isEnabled() const { return m_timer.isActive(); }
    // Throws when the platform gives no timer.
    void setEnabled(bool enabled);

signals:
    void tick();

private:
    QTimer m_timer;
};
