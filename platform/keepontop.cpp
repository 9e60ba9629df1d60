// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keepontop.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

KeepOnTop::KeepOnTop(QWidget *opened, QWidget *opener)
    : QObject(opened)
    , m_opened(opened)
    , m_opener(opener)
{
    // One watch a window: opened again, the watch starts again.
    for (KeepOnTop *earlier : opened->findChildren<KeepOnTop *>(Qt::FindDirectChildrenOnly))
        if (earlier != this)
            earlier->stop();
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &KeepOnTop::focusWindowChanged);
}

bool KeepOnTop::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        // Input anywhere but in the opened window (or its menus) is the user
        // turning to another window, which is then theirs to keep.
        if (watched->isWidgetType() && !isInOpened(watched))
            stop();
        break;
    default:
        break;
    }
    return false;
}

bool KeepOnTop::isInOpened(QObject *target) const
{
    for (auto *widget = static_cast<QWidget *>(target); widget; widget = widget->parentWidget())
        if (widget == m_opened)
            return true;
    return false;
}

void KeepOnTop::focusWindowChanged(QWindow *window)
{
    if (!m_opened || !m_opener || !window || window == m_opened->windowHandle())
        return;
    if (window == m_opener->windowHandle() && m_opened->isVisible()) {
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
