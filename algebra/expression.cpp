// SPDX-License-Identifier: GPL-3.0-or-later
#include "algebra/expression.h"

#include <algorithm>

namespace algebra {

// Builds expression trees, works out their value and names their shape. The factories set the
// fields that belong to a kind, and polynomial() and formOf() read them back by that kind, so a
// tree made by hand must have the parts its kind expects. polynomial() works from the leaves up
// and forgets how the expression was written; formOf() looks at the tree alone and computes
// nothing.
Expression Expression::ofNumber(Rational value)
{
    Expression e;
    e.kind = Kind::Number;
    e.number = value;
    return e;
}

Expression Expression::ofVariable(char16_t letter)
{
    Expression e;
    e.kind = Kind::Variable;
    e.letter = letter;
    return e;
}

Expression Expression::sum(std::vector<Expression> parts)
{
    Expression e;
    e.kind = Kind::Sum;
    e.parts = std::move(parts);
    return e;
}

Expression Expression::product(std::vector<Expression> parts)
{
    Expression e;
    e.kind = Kind::Product;
    e.parts = std::move(parts);
    return e;
}

Expression Expression::quotient(Expression dividend, Expression divisor)
{
    Expression e;
    e.kind = Kind::Quotient;
    e.parts = {std::move(dividend), std::move(divisor)};
    return e;
}

Expression Expression::powerOf(Expression base, unsigned exponent)
{
    Expression e;
    e.kind = Kind::Power;
    e.exponent = exponent;
    e.parts = {std::move(base)};
    return e;
}

Expression Expression::negated(Expression inner)
{
    Expression e;
    e.kind = Kind::Negation;
    e.parts = {std::move(inner)};
    return e;
}

Polynomial Expression::polynomial() const
{
    switch (kind) {
    case Kind::Number:
        return number;
    case Kind::Variable:
        return Polynomial::variable(letter);
    case Kind::Sum: {
        Polynomial total;
        for (const Expression &part : parts)
            total += part.polynomial();
        return total;
    }
    case Kind::Product: {
        // The product starts at 1, the factor that changes nothing.
        Polynomial total = Rational(1);
        for (const Expression &part : parts)
            total = total * part.polynomial();
        return total;
    }
    case Kind::Quotient: {
        const Polynomial divisor = parts[1].polynomial();
        // The test is on the divisor's value, not its shape: x/(1 + 1) is accepted as x/2. It must
        // come before the reciprocal below, which needs a divisor other than 0.
        if (!divisor.isConstant() || divisor.isZero())
            throw std::domain_error("division by zero or by a variable");
        // Polynomials are not divided; the dividend is multiplied by the reciprocal, so x/4
        // becomes x times 1/4.
        return parts[0].polynomial() * Polynomial(Rational(1) / divisor.constantTerm());
    }
    case Kind::Power:
        return power(parts[0].polynomial(), exponent);
    case Kind::Negation:
        return -parts[0].polynomial();
    }
    return {};
}

namespace {

// Goes by shape, not by value: −3, 3/4 and 2³ are numbers, but 2 + 3 is not, since a sum falls to
// the default.
bool isNumber(const Expression &e)
{
    switch (e.kind) {
    case Expression::Kind::Number:
        return true;
    case Expression::Kind::Negation:
    case Expression::Kind::Power:
        return isNumber(e.parts[0]);
    case Expression::Kind::Quotient:
    case Expression::Kind::Product:
        return std::all_of(e.parts.begin(), e.parts.end(), isNumber);
    default:
        return false;
    }
}

// A factor of a term: a number, a variable or a variable's power.
bool isTermFactor(const Expression &e)
{
    if (isNumber(e) || e.kind == Expression::Kind::Variable)
        return true;
    // The base must be the bare variable, so x² is a factor of a term and (3x)² is not.
    return e.kind == Expression::Kind::Power && e.parts[0].kind == Expression::Kind::Variable;
}

// Signs in front are looked through. Inside a product a negated part passes only as a number:
// x·(−3) is a term, x·(−y) is not.
bool isTerm(const Expression &e)
{
    if (e.kind == Expression::Kind::Negation)
        return isTerm(e.parts[0]);
    if (e.kind == Expression::Kind::Product)
        return std::all_of(e.parts.begin(), e.parts.end(), [](const Expression &part) {
            // A quotient may stand among the factors if it is a term itself, as x/2 is in (x/2)y.
            // A product with a variable nested in a product does not pass.
            return isTermFactor(part) || (part.kind == Expression::Kind::Quotient && isTerm(part));
        });
    // x/2 is a term, 2/x is not: what is divided by must be a number.
    if (e.kind == Expression::Kind::Quotient)
        return isTerm(e.parts[0]) && isNumber(e.parts[1]);
    return isTermFactor(e);
}

bool isSum(const Expression &e)
{
    // A sum of a single part has nothing added and does not count as one.
    return e.kind == Expression::Kind::Sum && e.parts.size() > 1;
}

bool isPowerOfSum(const Expression &e)
{
    return e.kind == Expression::Kind::Power && isSum(e.parts[0]);
}

} // namespace

Form formOf(const Expression &expression)
{
    // Each number also passes isTerm(), so numbers must be asked for first; otherwise 25 would be
    // reported as a term.
    if (isNumber(expression))
        return Form::Number;
    if (isTerm(expression))
        return Form::Term;
    switch (expression.kind) {
    case Expression::Kind::Negation:
        // A sign in front does not change the shape: −(x + 1)² is still a power of a sum.
        return formOf(expression.parts[0]);
    case Expression::Kind::Sum:
        // Subtracted parts are negations, which isTerm() looks through. So x² − 10x + 25 passes,
        // while the power in (x + 3)² − 7 makes the whole sum Other.
        return std::all_of(expression.parts.begin(), expression.parts.end(),
                           [](const Expression &part) { return isTerm(part); })
                   ? Form::SumOfTerms
                   : Form::Other;
    case Expression::Kind::Power:
        return isSum(expression.parts[0]) ? Form::PowerOfSum : Form::Other;
    case Expression::Kind::Product: {
        // A number before a power of a sum keeps its form: 2(x + 1)².
        const auto numbers = std::count_if(expression.parts.begin(), expression.parts.end(), isNumber);
        const auto powers = std::count_if(expression.parts.begin(), expression.parts.end(), isPowerOfSum);
        // One power of a sum and nothing but numbers beside it: 2(x + 1)² has 1 number and 1 power
        // in 2 parts. x(x + 1)² has no number, fails here and becomes a product of sums below.
        if (powers == 1 && numbers + 1 == std::ptrdiff_t(expression.parts.size()))
            return Form::PowerOfSum;
        const bool anySum = std::any_of(expression.parts.begin(), expression.parts.end(),
                                        [](const Expression &part) { return isSum(part) || isPowerOfSum(part); });
        const bool allFactors = std::all_of(expression.parts.begin(), expression.parts.end(), [](const Expression &part) {
            return isTermFactor(part) || isSum(part) || isPowerOfSum(part);
        });
        return anySum && allFactors ? Form::ProductOfSums : Form::Other;
    }
    default:
        return Form::Other;
    }
}

} // namespace algebra
