// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

#include <optional>

// The state of a mouse drag on the cube view and its rules.
//
// A left-button press starts the drag at its position; any button's release
// ends it. During the drag each move that changes the position has a motion,
// measured from the position of the last move that went through: after a
// move whose repaint failed, the next move measures from the older position.
class DragRotation
{
public:
    struct Motion
    {
        int dx = 0;
        int dy = 0;
    };

    void press(Qt::MouseButton button, int x, int y);

    // The motion of a move to (x, y), or none: no drag, or no motion.
    std::optional<Motion> motionTo(int x, int y) const;

    // The move to (x, y) turned the cube and repainted: later motions are
    // measured from here.
    void moveWentThrough(int x, int y);

    void release();

    bool dragging() const { return Dragging; }
    int lastX() const { return LastX; }
    int lastY() const { return LastY; }

private:
    bool Dragging = false;
    int LastX = 0;
    int LastY = 0;
};
