// SPDX-License-Identifier: GPL-3.0-or-later
#include "interaction/dragrotation.h"

// Measures drag motion from a stored point that motionTo leaves alone and moveWentThrough
// advances, so unconfirmed moves add up.
void DragRotation::press(Qt::MouseButton button, int x, int y)
{
    if (button != Qt::LeftButton)
        return;
    Dragging = true;
    LastX = x;
    LastY = y;
}

std::optional<DragRotation::Motion> DragRotation::motionTo(int x, int y) const
{
    if (!Dragging || (x == LastX && y == LastY))
        return std::nullopt;
    // From 10, an unconfirmed x of 14 gives dx 4, then 16 gives 6.
    return Motion{x - LastX, y - LastY};
}

void DragRotation::moveWentThrough(int x, int y)
{
    LastX = x;
    LastY = y;
}

void DragRotation::release()
{
    // With this false, motionTo ignores the zeroed position.
    Dragging = false;
    LastX = 0;
    LastY = 0;
}
