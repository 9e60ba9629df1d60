// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A flat, borderless area filled with one colour.
class Panel : public QWidget
{
    Q_OBJECT

public:
    Panel(const QColor &colour, QWidget *parent);
};

// Gives a widget its own flat background colour.
void fillBackground(QWidget *widget, const QColor &colour);
