// SPDX-License-Identifier: GPL-3.0-or-later
#include "algebratasks/binomialitem.h"

#include "algebra/notation.h"

namespace algebratasks {

using algebra::Expression;
using algebra::Polynomial;

bool isCube(BinomialFormula formula)
{
    return formula == BinomialFormula::CubeOfSum || formula == BinomialFormula::CubeOfDifference;
}

std::u16string formulaText(BinomialFormula formula)
{
    switch (formula) {
    case BinomialFormula::SquareOfSum:
        return u"(a + b)² = a² + 2ab + b²";
    case BinomialFormula::SquareOfDifference:
        return u"(a − b)² = a² − 2ab + b²";
    case BinomialFormula::SumTimesDifference:
        return u"(a + b)(a − b) = a² − b²";
    case BinomialFormula::CubeOfSum:
        return u"(a + b)³ = a³ + 3a²b + 3ab² + b³";
    case BinomialFormula::CubeOfDifference:
        // The last formula leaves the switch, so the function ends in a return on each path. An
        // enumerator added without its own case would get this text too.
        break;
    }
    return u"(a − b)³ = a³ − 3a²b + 3ab² − b³";
}

namespace {

Expression sumOf(const Expression &first, const Expression &second, bool difference)
{
    // A difference is built as a sum whose second part is negated, x and 3 giving x + (−3). The
    // minus thus comes from the formula, and b itself stays unnegated in the item.
    return Expression::sum({first, difference ? Expression::negated(second) : second});
}

bool isDifference(BinomialFormula formula)
{
    // A sum times a difference counts as false here: its one minus is put in by the cases that
    // handle that formula.
    return formula == BinomialFormula::SquareOfDifference || formula == BinomialFormula::CubeOfDifference;
}

// A summand as a factor of "2 · 2x · 3y": in brackets where negative or
// written with a slash, "(−2x)", "(2/3 y)".
std::u16string factorText(const Expression &term)
{
    const std::u16string text = algebra::written(term);
    // The test runs on the written text and looks for the typographic minus, not the keyboard's
    // hyphen. Without the brackets, −2x as a factor would read "2 · −2x · y".
    const bool plain = text.find(u'−') == std::u16string::npos && text.find(u'/') == std::u16string::npos;
    return plain ? text : u"(" + text + u")";
}

std::u16string powerText(const Expression &term, unsigned exponent)
{
    return algebra::written(Expression::powerOf(term, exponent));
}

} // namespace

std::optional<BinomialFormula> binomialFormulaOf(const Expression &product)
{
    // The comparison is between polynomials, so the way the product is written does not matter: (b
    // + a)(a + b) is found as the square of a sum. The letters do matter, since the patterns are
    // built in a and b: (x + y)² gives none. No two of the five expansions are equal, so the order
    // of the loop has no effect.
    const Polynomial value = product.polynomial();
    for (BinomialFormula formula :
         {BinomialFormula::SquareOfSum, BinomialFormula::SquareOfDifference, BinomialFormula::SumTimesDifference,
          BinomialFormula::CubeOfSum, BinomialFormula::CubeOfDifference}) {
        const BinomialItem inAAndB{formula, Expression::ofVariable(u'a'), Expression::ofVariable(u'b')};
        if (inAAndB.expanded() == value)
            return formula;
    }
    return std::nullopt;
}

Expression BinomialItem::product() const
{
    Expression written;
    switch (formula) {
    case BinomialFormula::SquareOfSum:
        // The second bracket has its summands swapped, (a + b)(b + a), which leaves the value as
        // it was.
        written = asProduct ? Expression::product({sumOf(first, second, false), sumOf(second, first, false)})
                            : Expression::powerOf(sumOf(first, second, false), 2);
        break;
    case BinomialFormula::SquareOfDifference:
        written = Expression::powerOf(sumOf(first, second, true), 2);
        break;
    case BinomialFormula::CubeOfSum:
    case BinomialFormula::CubeOfDifference:
        written = Expression::powerOf(sumOf(first, second, isDifference(formula)), 3);
        break;
    case BinomialFormula::SumTimesDifference:
        written = asProduct ? Expression::product({sumOf(first, second, true), sumOf(second, first, false)})
                            : Expression::product({sumOf(first, second, false), sumOf(first, second, true)});
        break;
    }
    // A factor of 1 is not written, so the bare formula is returned without a "1" before it.
    if (factor == algebra::Rational(1))
        return written;
    // 5(8a + 3)(8a − 3), not 5((8a + 3)(8a − 3)).
    std::vector<Expression> factors{Expression::ofNumber(factor)};
    // Only a product is taken apart into its brackets; a power goes in as one factor, as in 2(4a +
    // 3b)².
    if (written.kind == Expression::Kind::Product)
        factors.insert(factors.end(), written.parts.begin(), written.parts.end());
    else
        factors.push_back(written);
    return Expression::product(std::move(factors));
}

Polynomial BinomialItem::expanded() const
{
    // Going through product() ties the expansion to the form the task shows, its factor included.
    return product().polynomial();
}

std::vector<Polynomial> formulaTerms(const BinomialItem &item)
{
    const Polynomial a = item.first.polynomial(), b = item.second.polynomial();
    // The sign belongs to the terms with an odd power of b; the others stay positive. For (x − 2)³
    // this gives x³, −6x², 12x and −8. The item's factor is left out, so the terms add up to
    // expanded() only where the factor is 1.
    const Polynomial s = isDifference(item.formula) ? algebra::Rational(-1) : algebra::Rational(1);
    switch (item.formula) {
    case BinomialFormula::SquareOfSum:
    case BinomialFormula::SquareOfDifference:
        return {a * a, s * Polynomial(2) * a * b, b * b};
    case BinomialFormula::SumTimesDifference:
        return {a * a, -(b * b)};
    case BinomialFormula::CubeOfSum:
    case BinomialFormula::CubeOfDifference:
        break;
    }
    return {a * a * a, s * Polynomial(3) * a * a * b, Polynomial(3) * a * b * b, s * b * b * b};
}

std::u16string BinomialItem::appliedFormula() const
{
    // These bracketed texts are for the places where a and b stand as plain factors; their powers
    // are written by powerText. The item's factor does not appear in the line.
    const std::u16string a = factorText(first), b = factorText(second);
    const std::u16string minus = u" − ", plus = u" + ";
    const std::u16string between = isDifference(formula) ? minus : plus;
    switch (formula) {
    case BinomialFormula::SquareOfSum:
    case BinomialFormula::SquareOfDifference:
        return powerText(first, 2) + between + u"2 · " + a + u" · " + b + plus + powerText(second, 2);
    case BinomialFormula::SumTimesDifference:
        return powerText(first, 2) + minus + powerText(second, 2);
    case BinomialFormula::CubeOfSum:
    case BinomialFormula::CubeOfDifference:
        break;
    }
    return powerText(first, 3) + between + u"3 · " + powerText(first, 2) + u" · " + b + plus + u"3 · " + a + u" · "
           + powerText(second, 2) + between + powerText(second, 3);
}

} // namespace algebratasks
