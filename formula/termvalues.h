// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// The five values of the term table, in the order the table shows them.
enum class Term { CubeOfA, ThreeASquaredB, ThreeABSquared, CubeOfB, CubeOfSum };

inline constexpr std::array<Term, 5> allTerms{Term::CubeOfA, Term::ThreeASquaredB, Term::ThreeABSquared,
                                              Term::CubeOfB, Term::CubeOfSum};

// One term of (a+b)³ = a³ + 3a²b + 3ab² + b³, or the cube of the sum: worked
// out left to right in extended precision and rounded to a double once.
// Throws FloatingPointError when the value overflows a double, or for an
// invalid operation such as zero times infinity.
double termValue(Term term, double a, double b);
