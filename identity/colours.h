// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The colours of the pieces, which are also the swatches of the term table,
// as 0xffRRGGBB (the form of Qt's QRgb). The cube of (a+b)³: a³ yellow, a²b
// red, ab² pale yellow, b³ blue.
namespace BoxColours {

constexpr std::uint32_t rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    return 0xff000000u | red << 16 | green << 8 | blue;
}

inline constexpr std::uint32_t cubeA = rgb(255, 255, 0);
inline constexpr std::uint32_t boxA2B = rgb(255, 0, 0);
inline constexpr std::uint32_t boxAB2 = rgb(255, 255, 112);
inline constexpr std::uint32_t cubeB = rgb(0, 0, 255);

// The six more groups of the cube of a trinomial, (a+b+c)³. With the four
// above, no two of the ten are alike (CIEDE2000 at least 30 apart where one of
// these is in the pair), and black labels stay readable on each (a luminance
// of at least 0.18, a contrast with black of at least 4.6 : 1).
inline constexpr std::uint32_t cubeC = rgb(0x00, 0x88, 0x44);  // green
inline constexpr std::uint32_t boxA2C = rgb(0xEE, 0x00, 0x99); // magenta
inline constexpr std::uint32_t boxAC2 = rgb(0xFF, 0xCC, 0xFF); // pale pink
inline constexpr std::uint32_t boxB2C = rgb(0x00, 0xCC, 0xFF); // sky blue
inline constexpr std::uint32_t boxBC2 = rgb(0x00, 0xFF, 0xCC); // aquamarine
inline constexpr std::uint32_t boxABC = rgb(0x99, 0x77, 0x00); // ochre

// The binomial formulas: what remains of a square or cube a difference
// leaves (and the rectangle (a+b)(a−b) is made of), a corner taken away
// twice, a place left empty. Black labels stay readable on each.
inline constexpr std::uint32_t rest = rgb(0x66, 0xDD, 0x66);      // green
inline constexpr std::uint32_t restMoved = rgb(0xBB, 0xEE, 0x99); // pale green
inline constexpr std::uint32_t takenTwice = rgb(0xFF, 0x99, 0x33); // orange
inline constexpr std::uint32_t takenThrice = rgb(0xDD, 0x77, 0x00); // dark orange
inline constexpr std::uint32_t takenAway = rgb(0xFF, 0xFF, 0xFF); // the paper
inline constexpr std::uint32_t leftEmpty = rgb(0xE4, 0xE4, 0xE4); // light grey

} // namespace BoxColours
