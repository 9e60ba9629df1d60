// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// Turning the cube by keys while the view has the keyboard focus, one degree
// a key press, in the same sense as a drag to that side: Right and Left turn
// about the y-axis, Down and Up about the z-axis, Page Down and Page Up about
// the x-axis. A drag to the right or down lowers its angle, and so do Right
// and Down.
enum class TurnAxis { X, Y, Z };

struct KeyTurn
{
    TurnAxis axis;
    int degrees;
};

// The turn a key stands for, or none (the key as Qt names it).
std::optional<KeyTurn> keyTurn(int key);

// Home sets the view back to where the program starts.
struct StartAngles
{
    static constexpr int x = 0;
    static constexpr int y = 70;
    static constexpr int z = 40;
};
