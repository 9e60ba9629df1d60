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
//
// Asked to, it also turns a comma into a decimal point the same way: "2,5"
// typed (on the main keys or the number pad's decimal key of a German
// keyboard) or pasted shows and reads as "2.5".
class CapitalsEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CapitalsEdit(const QString &text, QWidget *parent = nullptr);

    void setCommaAsPoint(bool on);
    bool commaAsPoint() const { return m_commaAsPoint; }
    // The text as this edit takes it in.
    QString entered(const QString &text) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void pasteAsCapitals();

    bool m_commaAsPoint = false;
};
