// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// The values of the trinomial's term table, in the order the table shows them:
// (a+b+c)³ = a³ + b³ + c³ + 3a²b + 3ab² + 3a²c + 3ac² + 3b²c + 3bc² + 6abc,
// then the sum of those ten and the cube of the sum.
enum class TrinomialTerm {
    CubeOfA,
    CubeOfB,
    CubeOfC,
    ThreeASquaredB,
    ThreeABSquared,
    ThreeASquaredC,
    ThreeACSquared,
    ThreeBSquaredC,
    ThreeBCSquared,
    SixABC,
    SumOfTerms,
    CubeOfSum,
};

inline constexpr int trinomialTermCount = 10; // the terms before the sum

inline constexpr std::array<TrinomialTerm, 12> allTrinomialTerms{
    TrinomialTerm::CubeOfA,        TrinomialTerm::CubeOfB,        TrinomialTerm::CubeOfC,
    TrinomialTerm::ThreeASquaredB, TrinomialTerm::ThreeABSquared, TrinomialTerm::ThreeASquaredC,
    TrinomialTerm::ThreeACSquared, TrinomialTerm::ThreeBSquaredC, TrinomialTerm::ThreeBCSquared,
    TrinomialTerm::SixABC,         TrinomialTerm::SumOfTerms,     TrinomialTerm::CubeOfSum,
};

// One value of the table, worked out as the binomial's terms are: left to
// right in extended precision (3·a·a·b, (a+b)+c cubed) and rounded to a double
// once. The sum adds the ten terms as the table shows them, in its order,
// in extended precision, and is rounded once.
// Throws FloatingPointError for an overflow or an invalid operation.
double trinomialTermValue(TrinomialTerm term, double a, double b, double c);
