// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/announcer.h"

#include <QAccessibleWidget>
#include <QTimer>

#include <utility>

namespace {

// Speaks a message by hiding an empty widget, renaming it and showing it again. Paced messages
// wait in one slot behind a single-shot timer, and both ways end in announce(), which restarts the
// clock the pacing measures against.
constexpr int paceMs = 1000;

QAccessibleInterface *announcerFactory(const QString &, QObject *object)
{
    if (auto *announcer = qobject_cast<Announcer *>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    static bool factoryInstalled = false;
    // exchange() hands back the old flag and sets it, so a second announcer does not install the
    // factory again.
    if (!std::exchange(factoryInstalled, true))
        QAccessible::installFactory(announcerFactory);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();

    m_pace = new QTimer(this);
    m_pace->setSingleShot(true);
    connect(m_pace, &QTimer::timeout, this, [this] { announce(std::exchange(m_waiting, QString())); });
}

void Announcer::announcePaced(const QString &message)
{
    if (m_pace->isActive()) {
        m_waiting = message;
        return;
    }
    if (m_sinceLast.isValid() && m_sinceLast.elapsed() < paceMs) {
        m_waiting = message;
        // The timer runs for what is left of the second: 300 ms after the last message it waits
        // 700 ms.
        m_pace->start(int(paceMs - m_sinceLast.elapsed()));
        return;
    }
    announce(message);
}

void Announcer::announce(const QString &message)
{
    m_sinceLast.start();
    m_lastMessage = message;
    // Appearing is what is told: hidden first, then shown with the message.
    hide();
    setAccessibleName(message);
    show();
}
