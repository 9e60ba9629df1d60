// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/keepontop.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

KeepOnTop::KeepOnTop(QWidget *opened, QWidget *opener)
    : QObject(opened)
    , m_opened(opened)
    , m_opener(opener)
{
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &KeepOnTop::focusWindowChanged);
}

bool KeepOnTop::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        // From here on, whatever comes to the front is the user's choice.
        stop();
        break;
    default:
        break;
    }
    return false;
}

void KeepOnTop::focusWindowChanged(QWindow *window)
{
    if (!m_opened || !m_opener || !window || window == m_opened->windowHandle())
        return;
    if (window == m_opener->windowHandle()) {
        m_opened->raise();
        m_opened->activateWindow();
    }
    // Another window (a dialog the opened one opens) ends the watch too.
    stop();
}

void KeepOnTop::stop()
{
    qApp->removeEventFilter(this);
    disconnect(qApp, &QGuiApplication::focusWindowChanged, this, &KeepOnTop::focusWindowChanged);
    deleteLater();
}
