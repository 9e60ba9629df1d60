// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "algebratasks/binomialitem.h"

#include <optional>
#include <utility>
#include <vector>

namespace algebratasks {

// The errors the teaching literature and teachers find again and again in
// the binomial formulas, each one a wrong answer that can be told exactly:
// the answer is the polynomial that the error makes of the task.
enum class TypicalError {
    // Multiplying out
    MiddleTermMissing,      // (a + b)² = a² + b², "the freshman's dream"
    MiddleTermNotDoubled,   // ab instead of 2ab
    MiddleTermSign,         // (a − b)² = a² + 2ab + b²
    LastTermNegative,       // (a − b)² = a² − 2ab − b²
    DifferenceOfSquares,    // (a − b)² taken for a² − b²
    CoefficientNotSquared,  // (3x)² written as 3x²
    NegativeSquared,        // (−2x)² written as −4x², as −3² against (−3)²
    SumTimesDifferenceSign, // (a + b)(a − b) = a² + b²
    MixedTermsLeft,         // (a + b)(a − b) = a² ± 2ab − b²
    OnlyCubes,              // (a + b)³ = a³ + b³
    CubeWithoutThrees,      // (a + b)³ = a³ + a²b + ab² + b³
    CubeSigns,              // (a − b)³ with the signs of (a + b)³, or all minus
    FactorNotOnEveryTerm,   // 2(a + b)² = 2a² + 2ab + b²
    FactorForgotten,        // 2(a + b)² = a² + 2ab + b²
    // Factoring
    DifferenceAsSquare,     // x² − 16 = (x − 4)²
    SquareAsDifference,     // x² − 10x + 25 = (x + 5)(x − 5)
    FactorSign,             // x² − 10x + 25 = (x + 5)²
    ForcedFactoring,        // x² + 4 or 9x² + 12x + 16 "factored" although they cannot be
    ClaimedNotFactorable,   // "nicht faktorisierbar" for what is a binomial formula
    // Completing the square
    SquareNotTakenAway,     // x² + 6x + 2 = (x + 3)² + 2
    SquareAdded,            // x² + 6x + 2 = (x + 3)² + 9 + 2
    HalfWithWrongSign,      // x² + 6x + 2 = (x − 3)² − 7
    NotHalved,              // x² + 6x + 2 = (x + 6)² − 34
    FactorNotOnSquare,      // 2x² + 12x + 1 = 2(x + 3)² − 9 + 1
};

// What each typical error makes of the item multiplied out, in the order
// they are told apart (the first that fits an answer names its error).
std::vector<std::pair<TypicalError, algebra::Polynomial>> typicalExpansions(const BinomialItem &item);

// The typical error that makes `answer` of the item multiplied out, if one
// does; none where the answer is right or its error is not one of them.
std::optional<TypicalError> expandingError(const BinomialItem &item, const algebra::Polynomial &answer);

// A polynomial to factor: a binomial formula multiplied out, or one that
// looks like one and is none (x² + 4; 9x² + 12x + 16, whose middle term
// would have to be 24x).
struct FactoringItem
{
    BinomialItem item; // what it is, or would be, the square or product of
    // Where it is no binomial formula, the middle term it has instead of
    // 2ab: 0 for a sum of squares a² + b², 1 for 9x² + 12x + 16.
    std::optional<algebra::Rational> middleInstead;

    bool factorable() const { return !middleInstead; }
    algebra::Polynomial polynomial() const;
};

// The typical error that makes `answer` of factoring the item; an answer of
// "nicht faktorisierbar" is none.
std::optional<TypicalError> factoringError(const FactoringItem &item, const std::optional<algebra::Polynomial> &answer);

} // namespace algebratasks
