// SPDX-License-Identifier: GPL-3.0-or-later
#include "interaction/keyturns.h"

#include <Qt>

// Translates a key code into an axis and a signed one-degree turn. The two keys of an axis differ
// only in sign, and other keys give nullopt.
std::optional<KeyTurn> keyTurn(int key)
{
    switch (key) {
    case Qt::Key_Right:
        return KeyTurn{TurnAxis::Y, -1};
    case Qt::Key_Left:
        return KeyTurn{TurnAxis::Y, 1};
    case Qt::Key_Down:
        return KeyTurn{TurnAxis::Z, -1};
    case Qt::Key_Up:
        return KeyTurn{TurnAxis::Z, 1};
    case Qt::Key_PageDown:
        return KeyTurn{TurnAxis::X, -1};
    case Qt::Key_PageUp:
        return KeyTurn{TurnAxis::X, 1};
    default:
        return std::nullopt;
    }
}
