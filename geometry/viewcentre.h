// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A point on the cube view, in whole pixels.
struct ScreenPoint
{
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(ScreenPoint, ScreenPoint) = default;
};

// The centre the cube is drawn around: half the view's width and height,
// the fraction dropped.
constexpr ScreenPoint viewCentre(int width, int height)
{
    return {width / 2, height / 2};
}
