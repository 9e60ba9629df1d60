// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

// A single-line edit whose typed or pasted letters become capitals, so that
// "1e2" shows and reads as "1E2". Its textChanged signal comes synchronously
// with every change of the text, typing included.
class CapitalsEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CapitalsEdit(const QString &text, QWidget *parent = nullptr);
};
