// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/layoutscale.h"

#include <QListWidget>

// A list of check items laid out in columns that fill top to bottom. An
// item too wide for its column (a longer translation) is written narrower
// to fit, down to 70 % of its width.
//
// A mouse click on an item's check box toggles it, and listClicked() follows on
// the same click, after the toggle. A click elsewhere on an item only emits
// listClicked(); toggling with the space bar emits it as well, so that what
// is shown never lags behind the check marks.
class CheckListBox : public QListWidget, public LayoutScalable
{
    Q_OBJECT

public:
    CheckListBox(const QStringList &items, int columns, int itemHeight, QWidget *parent);

    bool isChecked(int item) const;
    void setChecked(int item, bool checked);

    // Rows and check boxes grow with the layout.
    void setLayoutScale(qreal scale) override;

signals:
    void listClicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<bool> checkStates() const;
    void updateGrid();
    void fitItems();

    const int m_columns;
    const int m_itemHeight; // in layout pixels
    qreal m_layoutScale = 1;
    QStyle *m_scaledStyle = nullptr;
};
