// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRgb>

// The colours of the eight boxes of the cube, which are also the swatches of
// the term table: a³ yellow, a²b red, ab² pale yellow, b³ blue.
namespace BoxColours {
inline constexpr QRgb cubeA = qRgb(255, 255, 0);
inline constexpr QRgb boxA2B = qRgb(255, 0, 0);
inline constexpr QRgb boxAB2 = qRgb(255, 255, 112);
inline constexpr QRgb cubeB = qRgb(0, 0, 255);
} // namespace BoxColours
