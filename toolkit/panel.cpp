// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/panel.h"

#include "toolkit/mirroring.h"

#include <QEvent>
#include <QLayout>
#include <QPalette>

// Gives widgets a plain background colour, and has a panel without a layout mirror its placed
// children when its direction changes.
void fillBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without this a child widget lets its parent's background show instead of the colour.
    widget->setAutoFillBackground(true);
}

Panel::Panel(const QColor &colour, QWidget *parent)
    : QWidget(parent)
{
    fillBackground(this, colour);
}

void Panel::changeEvent(QEvent *event)
{
    // A layout mirrors what it holds by itself.
    if (event->type() == QEvent::LayoutDirectionChange && !layout())
        mirrorPlacedChildren(this);
    QWidget::changeEvent(event);
}
