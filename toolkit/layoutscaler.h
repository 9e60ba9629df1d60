// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <vector>

// Draws a window laid out by a table of positions larger or smaller, the
// same in every part: the place and size of every control of the table and
// of the panels that hold them, and every font, times one factor. Scaling
// by 1 puts everything back as the table has it.
//
// It remembers the table as the window stands when it is made.
class LayoutScaler
{
public:
    // `tables`: the panels whose controls stand where the table puts them;
    // `sized`: widgets whose fixed width or height the layout respects.
    LayoutScaler(QWidget *window, const std::vector<QWidget *> &tables, const std::vector<QWidget *> &sized);

    void scale(qreal factor);

private:
    // Where the table puts a control, read from the left, on a table
    // that wide.
    struct Placed
    {
        QPointer<QWidget> widget;
        QRect geometry;
        int tableWidth = 0;
    };
    struct Sized
    {
        QPointer<QWidget> widget;
        QSize minimum;
        QSize maximum;
    };
    struct Lettered
    {
        QPointer<QWidget> widget;
        QFont font;
    };

    std::vector<Placed> m_placed;
    std::vector<Sized> m_sized;
    std::vector<Lettered> m_lettered;
    std::vector<QPointer<QWidget>> m_scalable;
};
