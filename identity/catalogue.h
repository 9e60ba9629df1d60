// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "identity/identity.h"

#include <cstdint>
#include <span>

// The identities the program teaches.

// (a+b)³ = a³ + 3a²b + 3ab² + b³: the first window's. Its "Summe" row shows
// the product form, and the row below it the same text.
const Identity &binomialCube();
// (a+b+c)³ = a³ + b³ + c³ + 3a²b + 3ab² + 3a²c + 3ac² + 3b²c + 3bc² + 6abc.
const Identity &trinomialCube();

std::span<const Identity *const> catalogue();

// The lines of a group's colour on a copy in black and white, by the colour
// alone: the groups of every entry that share a colour share their lines.
// Upright lines for a colour no entry has.
std::vector<int> hatchingOfColour(std::uint32_t colour);
