// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QWidget>

class QTimer;

// Short messages for a screen reader, spoken wherever the keyboard focus is.
//
// Qt 6.4 has no way to make a screen reader speak: it sends a changed name
// or description of a control with the control in place of the new text,
// which Orca cannot speak. What Orca does speak is a notification that
// appears: the announcer is an invisible notification, named by the message
// and shown again for each one. It takes no room and paints nothing.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    void announce(const QString &message);
    // For messages that may come many times a second: at most one a second
    // is spoken, the newest; one that comes within the second waits for it.
    void announcePaced(const QString &message);
    const QString &lastMessage() const { return m_lastMessage; }

private:
    QString m_lastMessage;
    QString m_waiting;
    QElapsedTimer m_sinceLast;
    QTimer *m_pace = nullptr;
};
