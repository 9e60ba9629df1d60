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

// The binomial formulas of grade 8, and the cube of a difference.
const Identity &squareOfSum();               // (a+b)² = a² + 2ab + b²
const Identity &squareOfDifference();        // (a−b)² = a² − 2ab + b²
const Identity &productOfSumAndDifference(); // (a+b)(a−b) = a² − b²
const Identity &cubeOfDifference();          // (a−b)³ = a³ − 3a²b + 3ab² − b³
// The product of two sums, the rectangle of sides a+b and c+d.
const Identity &productOfSums(); // (a+b)(c+d) = ac + ad + bc + bd
// The completed square on the way to the vertex form.
const Identity &completedSquare(); // x² + px = (x + p/2)² − (p/2)²

// Every entry: the first window's first, the others in the order the menu
// "Weitere Formeln" offers them.
std::span<const Identity *const> catalogue();
// The entry whose title this is, written as on a keyboard too: "(a-b)^2",
// "(a+b)(a−b)", blanks anywhere; null where there is none.
const Identity *identityOfFormula(std::u16string_view formula);

