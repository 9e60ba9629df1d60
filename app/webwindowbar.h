// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

class QWidget;

// The bar of the program's windows at the web page's top (web/windowbar.js
// draws it): where a window is presented, drawn to fill the page, another
// formula's window opens over it and covers it. While two or more of the
// program's windows are open and one of them is presented, the bar shows
// their titles; a title tapped, clicked or chosen by the keyboard brings
// that window to the front with the keyboard, as Ctrl+F6 (the next window)
// and Ctrl+Shift+F6 (the one before) do inside the program. The page's
// canvas gives the bar its height, and the presented windows follow the
// canvas. Practice and the dialogs are no windows of the bar.
class WebWindowBar : public QObject
{
    Q_OBJECT

public:
    // `first`: the program's first window, always the bar's first title.
    explicit WebWindowBar(QWidget *first);
    ~WebWindowBar() override;

    // Brings the window of the bar's title `index` (0 the first window) to
    // the front with the keyboard; false where there is none.
    bool bringToFront(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::vector<QWidget *> windowsOpen() const;
    bool isProgramWindow(const QObject *object) const;
    void switchWindow(int step);
    QString barNow() const;
    bool send(const QString &bar);
    void update();

    QWidget *const m_first;
    // The program's windows in the order they first opened.
    std::vector<QPointer<QWidget>> m_known;
    // The window in front, the bar's selected title: the one last shown,
    // given the keyboard or chosen (practice or a dialog having the
    // keyboard leaves it selected).
    QPointer<QWidget> m_selected;
    QString m_sent;
    bool m_refitting = false;
};

// Shows the bar of windows on the page for the program whose first window
// is `first`.
void showWindowBar(QWidget &first);
