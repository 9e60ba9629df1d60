// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/mirroring.h"

#include <QVariant>
#include <QWidget>

// Flips positions within a parent's width, keeping sizes: x 10, width 30 in 100 gives 60, and 60
// gives 10 again.
QRect mirrored(const QRect &logical, int parentWidth)
{
    return QRect(parentWidth - logical.x() - logical.width(), logical.y(), logical.width(), logical.height());
}

void mirrorPlacedChildren(QWidget *table)
{
    for (QObject *child : table->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isWindow() || widget->property(placedByOwner).toBool())
            continue;
        // Only moved, so a second call restores the places.
        widget->move(mirrored(widget->geometry(), table->width()).topLeft());
    }
}
