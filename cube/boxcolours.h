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

// The six more groups of the cube of a trinomial, (a+b+c)³. With the four
// above, no two of the ten are alike (CIEDE2000 at least 30 apart where one of
// these is in the pair), and black labels stay readable on each (a luminance
// of at least 0.18, a contrast with black of at least 4.6 : 1).
inline constexpr QRgb cubeC = qRgb(0x00, 0x88, 0x44);  // green
inline constexpr QRgb boxA2C = qRgb(0xEE, 0x00, 0x99); // magenta
inline constexpr QRgb boxAC2 = qRgb(0xFF, 0xCC, 0xFF); // pale pink
inline constexpr QRgb boxB2C = qRgb(0x00, 0xCC, 0xFF); // sky blue
inline constexpr QRgb boxBC2 = qRgb(0x00, 0xFF, 0xCC); // aquamarine
inline constexpr QRgb boxABC = qRgb(0x99, 0x77, 0x00); // ochre
} // namespace BoxColours
