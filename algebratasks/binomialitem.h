// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "algebra/expression.h"

#include <optional>
#include <string>
#include <vector>

namespace algebratasks {

// The formulas a class multiplies out and factors, each over two summands
// a and b.
enum class BinomialFormula {
    SquareOfSum,        // (a + b)² = a² + 2ab + b²
    SquareOfDifference, // (a − b)² = a² − 2ab + b²
    SumTimesDifference, // (a + b)(a − b) = a² − b²
    CubeOfSum,          // (a + b)³ = a³ + 3a²b + 3ab² + b³
    CubeOfDifference,   // (a − b)³ = a³ − 3a²b + 3ab² − b³
};

bool isCube(BinomialFormula formula);
// The formula in a and b as a class writes it: "(a − b)² = a² − 2ab + b²".
std::u16string formulaText(BinomialFormula formula);

// The binomial formula that a product form in a and b is, if it is one:
// "(a−b)²" is the square of a difference; "(a+b)(c+d)" none.
std::optional<BinomialFormula> binomialFormulaOf(const algebra::Expression &product);

// A formula with terms for its summands: (2x − 3y)² is the square of a
// difference with a = 2x and b = 3y; (−2x − y)² that with a = −2x and
// b = y; 2(4a + 3b)² has the factor 2 before it.
struct BinomialItem
{
    BinomialFormula formula = BinomialFormula::SquareOfSum;
    algebra::Expression first;  // a: a term, negated where negative
    algebra::Expression second; // b: a term, never negated
    algebra::Rational factor = 1;
    // Written as two brackets in another order, so that the pupil has to
    // see which formula it is: (7a + 3b)(3b + 7a) is a square, (9x − 5y)(5y +
    // 9x) a sum times a difference. For those two formulas only.
    bool asProduct = false;

    // As the task writes it: "(2x − 3y)²", "(5x + 2y)(5x − 2y)", "2(4a + 3b)²".
    algebra::Expression product() const;
    // Multiplied out: 4x² − 12xy + 9y².
    algebra::Polynomial expanded() const;
    // The terms of the formula with a and b put in, before they are worked
    // out: "(2x)² − 2 · 2x · 3y + (3y)²".
    std::u16string appliedFormula() const;
};

// The formula's terms with a and b put in, each with its sign and worked
// out: 2500, −100, 1 for (50 − 1)².
std::vector<algebra::Polynomial> formulaTerms(const BinomialItem &item);

} // namespace algebratasks
