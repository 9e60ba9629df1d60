// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "algebra/rational.h"

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <stdexcept>

namespace algebra {

// The variables of school algebra: the letters a to z.
inline constexpr int variableCount = 26;
inline constexpr int variableIndex(char16_t letter)
{
    return letter >= u'a' && letter <= u'z' ? int(letter - u'a') : -1;
}

// A power product of the variables, a²b or x: an exponent a letter.
struct PowerProduct
{
    std::array<std::uint8_t, variableCount> exponents{};

    int degree() const;
    bool isOne() const { return degree() == 0; }
    // x²y · xy³ = x³y⁴. Throws Polynomial::TooLarge beyond the largest exponent.
    PowerProduct operator*(const PowerProduct &other) const;
    friend bool operator==(const PowerProduct &, const PowerProduct &) = default;
    // The order in which a polynomial lists its terms, the higher first: by
    // degree, then by the first letter's exponent, then the next letter's:
    // x², xy, y², x, y, 1, as school writes 4x² − 12xy + 9y².
    friend bool operator<(const PowerProduct &x, const PowerProduct &y);
    friend bool operator>(const PowerProduct &x, const PowerProduct &y) { return y < x; }
};

// A polynomial over the variables with exact rational coefficients, always
// in its normal form: like terms collected, no term with coefficient 0.
// Two polynomials are equal exactly when they are the same polynomial,
// however they were written: (x − 5)² == x² − 10x + 25.
class Polynomial
{
public:
    // A polynomial grows too large to be worth writing out: more terms than
    // a page holds, or an exponent beyond maxExponent.
    struct TooLarge : std::length_error
    {
        TooLarge()
            : std::length_error("polynomial too large")
        {
        }
    };
    static constexpr int maxExponent = 60;
    static constexpr std::size_t maxTerms = 2000;
    static constexpr std::size_t mostProducts = 250000;

    // Highest term first (PowerProduct's order).
    using Terms = std::map<PowerProduct, Rational, std::greater<>>;

    Polynomial() = default;
    Polynomial(Rational constant); // NOLINT: a number is a polynomial
    static Polynomial variable(char16_t letter);
    static Polynomial term(Rational coefficient, const PowerProduct &powers);

    const Terms &terms() const { return m_terms; }
    bool isZero() const { return m_terms.empty(); }
    // The constant term's value where the polynomial is a number.
    bool isConstant() const;
    Rational constantTerm() const;
    int degree() const;
    // The coefficient of a power product (0 where it has no such term).
    Rational coefficientOf(const PowerProduct &powers) const;

    Polynomial operator-() const;
    // In place: a long sum is collected term by term, not copied each time.
    Polynomial &operator+=(const Polynomial &other);
    friend Polynomial operator+(const Polynomial &x, const Polynomial &y);
    friend Polynomial operator-(const Polynomial &x, const Polynomial &y);
    friend Polynomial operator*(const Polynomial &x, const Polynomial &y);
    friend bool operator==(const Polynomial &, const Polynomial &) = default;

    // Its value where each variable has the value given by its index
    // (variableIndex); variables without a value count as 0.
    Rational valueAt(std::span<const Rational> values) const;

private:
    void add(const PowerProduct &powers, const Rational &coefficient);

    Terms m_terms;
};

// p to a whole power; p⁰ is 1.
Polynomial power(const Polynomial &base, unsigned exponent);

} // namespace algebra
