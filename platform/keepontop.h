// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

// Keeps a window just opened on top, with the keyboard, until the user turns
// to another window: should the window it was opened from take the keyboard
// back before that, by no doing of the user's, the opened window comes to
// the front again, once. Qt 6.4 in a browser does that to a window opened
// over a window filling the page, a few frames after it has shown.
class KeepOnTop : public QObject
{
    Q_OBJECT

public:
    // Lives as long as the opened window at most.
    KeepOnTop(QWidget *opened, QWidget *opener);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusWindowChanged(QWindow *window);
    bool isInOpened(QObject *target) const;
    void stop();

    QPointer<QWidget> m_opened;
    QPointer<QWidget> m_opener;
};
