// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/accessiblefocus.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QTimer>

namespace {

void tellFocusedItemNow(QAbstractItemView *view)
{
    if (!QAccessible::isActive() || !view->hasFocus())
        return;
    if (!view->currentIndex().isValid() && view->model()->rowCount() > 0)
        view->setCurrentIndex(view->model()->index(0, 0));
    const QModelIndex current = view->currentIndex();
    if (!current.isValid())
        return;
    QAccessibleEvent event(view, QAccessible::Focus);
    event.setChild(current.row());
    QAccessible::updateAccessibility(&event);
}

} // namespace

void tellFocusedItem(QAbstractItemView *view)
{
    // After the view's own focus event, which Qt sends once the focus-in
    // handlers have run: the item is told last and so is where the focus is.
    QTimer::singleShot(0, view, [view] { tellFocusedItemNow(view); });
}
