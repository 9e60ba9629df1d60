// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractItemView;

// Tells screen readers which item of a list has the focus when the list
// gets it: Qt 6.4 tells only of later moves, so Orca announced the list but
// not its current item, and then ignored the item's changes (a check mark
// set with Space) as not being where the focus is.
void tellFocusedItem(QAbstractItemView *view);
