// SPDX-License-Identifier: GPL-3.0-or-later
#include "algebratasks/vertexform.h"

#include "algebra/notation.h"
#include "wording/wording.h"

#include <utility>

namespace algebratasks {

using algebra::Expression;
using algebra::Polynomial;
using algebra::Rational;

namespace {

const Polynomial x = Polynomial::variable(u'x');

// k(x + d)² + e as a polynomial.
Polynomial vertexPolynomial(const Rational &k, const Rational &d, const Rational &e)
{
    const Polynomial bracket = x + Polynomial(d);
    return Polynomial(k) * bracket * bracket + Polynomial(e);
}

// A number as a part of a sum: −3 as the negation of 3, so that the sum
// reads "… − 3".
Expression signedNumber(const Rational &value)
{
    return value.isNegative() ? Expression::negated(Expression::ofNumber(value.abs())) : Expression::ofNumber(value);
}

// x + d, or x − |d|.
Expression xPlus(const Rational &d)
{
    return Expression::sum({Expression::ofVariable(u'x'), signedNumber(d)});
}

// k times the expression, k = 1 left out and a negative k a sign before
// it: "−2(x − 2)²".
Expression times(const Rational &k, Expression expression)
{
    if (k.isNegative())
        return Expression::negated(times(k.abs(), std::move(expression)));
    if (k == Rational(1))
        return expression;
    return Expression::product({Expression::ofNumber(k), std::move(expression)});
}

// The parts of a sum, a sum inside left as one part.
Expression sumOf(std::vector<Expression> parts)
{
    std::vector<Expression> kept;
    for (Expression &part : parts)
        if (!(part.kind == Expression::Kind::Number && part.number.isZero()))
            kept.push_back(std::move(part));
    if (kept.size() == 1)
        return kept.front();
    return Expression::sum(std::move(kept));
}

bool isNumberPart(const Expression &e)
{
    switch (e.kind) {
    case Expression::Kind::Number:
        return true;
    case Expression::Kind::Negation:
        return isNumberPart(e.parts[0]);
    case Expression::Kind::Quotient:
        return isNumberPart(e.parts[0]) && isNumberPart(e.parts[1]);
    default:
        return false;
    }
}

// (x + d)², a number before it or a sign: the square of a sum of first
// degree in one variable.
bool isScaledSquare(const Expression &e)
{
    switch (e.kind) {
    case Expression::Kind::Negation:
        return isScaledSquare(e.parts[0]);
    case Expression::Kind::Product: {
        int squares = 0;
        for (const Expression &part : e.parts) {
            if (isScaledSquare(part))
                ++squares;
            else if (!isNumberPart(part))
                return false;
        }
        return squares == 1;
    }
    case Expression::Kind::Power:
        return e.exponent == 2 && e.parts[0].kind == Expression::Kind::Sum && e.parts[0].polynomial().degree() == 1;
    default:
        return false;
    }
}

} // namespace

Polynomial VertexItem::polynomial() const
{
    return vertexPolynomial(factor, shift, lowest);
}

Expression VertexItem::vertexForm() const
{
    return sumOf({times(factor, Expression::powerOf(xPlus(shift), 2)), signedNumber(lowest)});
}

std::u16string VertexItem::vertex() const
{
    // S for the German "Scheitelpunkt": each language names the point with
    // its own letter.
    return wording::filled(wording::translate("VertexForm", "S(%1 | %2)"),
                           {algebra::written(-shift), algebra::written(lowest)});
}

std::vector<std::u16string> VertexItem::working() const
{
    const Polynomial given = polynomial();
    const std::u16string start = algebra::written(given);
    algebra::PowerProduct firstPower;
    firstPower.exponents[std::size_t(algebra::variableIndex(u'x'))] = 1;
    const Rational linear = given.coefficientOf(firstPower);
    const Rational constant = given.constantTerm();
    const Expression dSquared = Expression::powerOf(Expression::ofNumber(shift.abs()), 2);
    // x² + px, with the quadratic's factor taken out where it has one.
    const Rational inside = linear / factor;
    const Expression xSquared = Expression::powerOf(Expression::ofVariable(u'x'), 2);
    const auto linearTerm = [](const Rational &p) {
        return p.isNegative() ? Expression::negated(Expression::product({Expression::ofNumber(p.abs()), Expression::ofVariable(u'x')}))
                              : Expression::product({Expression::ofNumber(p), Expression::ofVariable(u'x')});
    };
    std::vector<std::u16string> lines;
    const Rational squareValue = shift * shift;
    if (factor == Rational(1)) {
        // x² + 6x + 2 = x² + 6x + 3² − 3² + 2 = (x + 3)² − 9 + 2 = (x + 3)² − 7
        lines.push_back(start + u" = "
                        + algebra::written(sumOf({xSquared, linearTerm(linear), dSquared, Expression::negated(dSquared),
                                                  signedNumber(constant)})));
        lines.push_back(u"= "
                        + algebra::written(sumOf({Expression::powerOf(xPlus(shift), 2),
                                                  Expression::negated(Expression::ofNumber(squareValue)),
                                                  signedNumber(constant)})));
    } else {
        // 0,5x² + 2x − 2 = 0,5(x² + 4x) − 2 = 0,5(x² + 4x + 2² − 2²) − 2
        //                = 0,5(x + 2)² − 2 − 2 = 0,5(x + 2)² − 4
        lines.push_back(start + u" = "
                        + algebra::written(sumOf({times(factor, Expression::sum({xSquared, linearTerm(inside)})),
                                                  signedNumber(constant)})));
        lines.push_back(u"= "
                        + algebra::written(sumOf({times(factor, Expression::sum({xSquared, linearTerm(inside), dSquared,
                                                                                 Expression::negated(dSquared)})),
                                                  signedNumber(constant)})));
        lines.push_back(u"= "
                        + algebra::written(sumOf({times(factor, Expression::powerOf(xPlus(shift), 2)),
                                                  signedNumber(-(factor * squareValue)), signedNumber(constant)})));
    }
    // Without q the last step is the answer already.
    const std::u16string answer = u"= " + algebra::written(vertexForm());
    if (lines.back() != answer)
        lines.push_back(answer);
    return lines;
}

bool isVertexForm(const Expression &expression)
{
    if (isScaledSquare(expression))
        return true;
    if (expression.kind != Expression::Kind::Sum)
        return false;
    // One square and one number: (x + 3)² − 9 + 2 is not worked out yet.
    int squares = 0, numbers = 0;
    for (const Expression &part : expression.parts) {
        if (isScaledSquare(part))
            ++squares;
        else if (isNumberPart(part))
            ++numbers;
        else
            return false;
    }
    return squares == 1 && numbers <= 1;
}

std::optional<TypicalError> completingError(const VertexItem &item, const Polynomial &answer)
{
    const Rational k = item.factor, d = item.shift, e = item.lowest;
    const Rational constant = k * d * d + e;
    const std::pair<TypicalError, Polynomial> candidates[] = {
        {TypicalError::SquareNotTakenAway, vertexPolynomial(k, d, constant)},
        {TypicalError::SquareAdded, vertexPolynomial(k, d, constant + k * d * d)},
        {TypicalError::HalfWithWrongSign, vertexPolynomial(k, -d, e)},
        {TypicalError::NotHalved, vertexPolynomial(k, 2 * d, constant - k * 4 * d * d)},
        {TypicalError::FactorNotOnSquare, vertexPolynomial(k, d, constant - d * d)},
    };
    const Polynomial right = item.polynomial();
    for (const auto &[error, wrong] : candidates)
        if (wrong != right && wrong == answer)
            return error;
    return std::nullopt;
}

} // namespace algebratasks
