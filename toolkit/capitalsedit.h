// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

// A single-line edit whose typed or pasted letters become capitals, so that
// "1e2" shows and reads as "1E2". Its textChanged signal comes synchronously
// with every change of the text, typing included.
//
// A typed or pasted letter is inserted as its capital in the first place, so
// that the edit's undo history stays whole; text that arrives another way
// (dropped, from an input method) is raised afterwards.
class CapitalsEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CapitalsEdit(const QString &text, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void pasteAsCapitals();
};
