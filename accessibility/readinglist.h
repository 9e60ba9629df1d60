// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>

// A list for the keyboard and screen readers laid over rows that other
// controls show: it draws nothing of its own but, while it has the focus, a
// frame around its current row. Tab reaches it, the arrow keys move through
// its rows and a screen reader reads each row's text; the mouse goes through
// it to the controls beneath.
class ReadingList : public QListWidget
{
    Q_OBJECT

public:
    // Rows of the heights given, from the list's top.
    ReadingList(const QList<int> &rowHeights, QWidget *parent);

    void setRowText(int row, const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void fitRowsToWidth();
};
