// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QWidget;

// A window laid out by a table of positions reads from the right in a
// right-to-left language: each control of a table stands as far from the
// right edge as the table puts it from the left. Layouts mirror by
// themselves; these mirror what the table placed.

// A widget that its owner places (a frame around a label) and that
// mirroring leaves alone: a dynamic property set true on it.
inline constexpr char placedByOwner[] = "placedByOwner";

// Where a rectangle the table puts at `logical` stands in a parent
// `parentWidth` wide that reads from the right (and back again).
QRect mirrored(const QRect &logical, int parentWidth);

// Moves every control placed on `table` to its mirrored place: called once
// a table built for left to right is shown right to left, or back.
void mirrorPlacedChildren(QWidget *table);
