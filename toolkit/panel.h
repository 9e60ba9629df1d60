// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A flat, borderless area filled with one colour. The controls placed on
// it without a layout change sides with the reading direction.
class Panel : public QWidget
{
    Q_OBJECT

public:
    Panel(const QColor &colour, QWidget *parent);

protected:
    void changeEvent(QEvent *event) override;
};

// Gives a widget its own flat background colour.
void fillBackground(QWidget *widget, const QColor &colour);
