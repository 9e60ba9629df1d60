// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "algebra/polynomial.h"

#include <vector>

namespace algebra {

// An expression as it was written: "(x − 5)²" and "x² − 10x + 25" are the
// same polynomial but not the same expression. A task that asks for a form
// (multiplied out, factored) reads the form here and the value from
// polynomial().
struct Expression
{
    enum class Kind {
        Number,   // 3, 0,5; never negative as read (−3 is a negation)
        Variable, // x
        Sum,      // parts added; a part subtracted is a Negation
        Product,  // parts multiplied, as written: 2x, 2(x + 1), (x + 1)(x − 1)
        Quotient, // parts[0] divided by parts[1], a number: x/2, 3/4
        Power,    // parts[0] to `exponent`: x², (2x − 3y)²
        Negation, // −parts[0]
    };

    Kind kind = Kind::Number;
    Rational number;
    char16_t letter = u'x';
    unsigned exponent = 0;
    std::vector<Expression> parts;

    static Expression ofNumber(Rational value);
    static Expression ofVariable(char16_t letter);
    static Expression sum(std::vector<Expression> parts);
    static Expression product(std::vector<Expression> parts);
    static Expression quotient(Expression dividend, Expression divisor);
    static Expression powerOf(Expression base, unsigned exponent);
    static Expression negated(Expression inner);

    // Its value as a polynomial. Throws Rational::TooLarge or
    // Polynomial::TooLarge where it grows beyond them, and std::domain_error
    // for a division by 0 or by a polynomial that is not a number.
    Polynomial polynomial() const;
    friend bool operator==(const Expression &, const Expression &) = default;
};

// What shape an expression has as written, for tasks that ask for one.
enum class Form {
    Number,        // 25, −3, 3/4
    Term,          // a number times powers of variables: 3a²b, −x, 0,5x²
    SumOfTerms,    // terms added or subtracted, no bracket: x² − 10x + 25
    PowerOfSum,    // (x − 5)², also with a number before it: 2(x + 1)²
    ProductOfSums, // factors of which at least one is a sum: (x + 1)(x − 1), x(x + 2)
    Other,         // anything else: (3x)², (x + 3)² − 7
};
Form formOf(const Expression &expression);

} // namespace algebra
