// SPDX-License-Identifier: GPL-3.0-or-later
#include "algebra/polynomial.h"

#include <algorithm>
#include <numeric>

namespace algebra {

// Exact arithmetic on polynomials, held as a map from power product to rational coefficient.
// Constructors, sums and products all pass their terms through the private add, which merges like
// terms, drops zeros and holds the count to maxTerms, so two equal polynomials hold equal maps.
// Negation changes coefficients in place, which cannot make a zero. The map lists the highest
// power product first, so degree and the constant test need only its first entry.
int PowerProduct::degree() const
{
    return std::accumulate(exponents.begin(), exponents.end(), 0);
}

PowerProduct PowerProduct::operator*(const PowerProduct &other) const
{
    PowerProduct product;
    for (std::size_t letter = 0; letter < exponents.size(); ++letter) {
        const int exponent = exponents[letter] + other.exponents[letter];
        // The limit holds for each letter, not for the degree: a⁴⁰ · a³⁰ throws at 70, while a⁴⁰ ·
        // b³⁰ passes. The sum is checked as an int, before it is narrowed to a byte.
        if (exponent > Polynomial::maxExponent)
            throw Polynomial::TooLarge();
        product.exponents[letter] = std::uint8_t(exponent);
    }
    return product;
}

bool operator<(const PowerProduct &x, const PowerProduct &y)
{
    const int xDegree = x.degree();
    const int yDegree = y.degree();
    if (xDegree != yDegree)
        return xDegree < yDegree;
    // At equal degree the first differing exponent decides: x² against xy compares 2 with 1 at x,
    // so x² is the greater.
    return std::lexicographical_compare(x.exponents.begin(), x.exponents.end(), y.exponents.begin(), y.exponents.end());
}

Polynomial::Polynomial(Rational constant)
{
    add(PowerProduct{}, constant);
}

Polynomial Polynomial::variable(char16_t letter)
{
    const int index = variableIndex(letter);
    if (index < 0)
        throw std::invalid_argument("not a variable");
    PowerProduct powers;
    powers.exponents[std::size_t(index)] = 1;
    return term(1, powers);
}

Polynomial Polynomial::term(Rational coefficient, const PowerProduct &powers)
{
    Polynomial polynomial;
    polynomial.add(powers, coefficient);
    return polynomial;
}

bool Polynomial::isConstant() const
{
    // Zero has no terms at all, so the empty map counts as constant too.
    return m_terms.empty() || (m_terms.size() == 1 && m_terms.begin()->first.isOne());
}

Rational Polynomial::constantTerm() const
{
    return coefficientOf(PowerProduct{});
}

int Polynomial::degree() const
{
    return m_terms.empty() ? 0 : m_terms.begin()->first.degree();
}

Rational Polynomial::coefficientOf(const PowerProduct &powers) const
{
    const auto found = m_terms.find(powers);
    return found == m_terms.end() ? Rational() : found->second;
}

void Polynomial::add(const PowerProduct &powers, const Rational &coefficient)
{
    if (coefficient.isZero())
        return;
    // try_emplace leaves an existing coefficient alone, so one lookup serves both cases. Adding
    // −3x to 3x reaches 0 and the term is erased, which keeps the normal form.
    const auto [at, inserted] = m_terms.try_emplace(powers, coefficient);
    if (!inserted) {
        at->second += coefficient;
        if (at->second.isZero())
            m_terms.erase(at);
    } else if (m_terms.size() > maxTerms) {
        throw TooLarge();
    }
}

Polynomial Polynomial::operator-() const
{
    Polynomial negated = *this;
    for (auto &[powers, coefficient] : negated.m_terms)
        coefficient = -coefficient;
    return negated;
}

Polynomial &Polynomial::operator+=(const Polynomial &other)
{
    // This also works for p += p: coefficients double and never reach 0, so no term is erased
    // under the loop.
    for (const auto &[powers, coefficient] : other.m_terms)
        add(powers, coefficient);
    return *this;
}

Polynomial operator+(const Polynomial &x, const Polynomial &y)
{
    Polynomial sum = x;
    return sum += y;
}

Polynomial operator-(const Polynomial &x, const Polynomial &y)
{
    return x + -y;
}

Polynomial operator*(const Polynomial &x, const Polynomial &y)
{
    // Every pair of terms is one multiplication: bounded, so that no typed
    // text keeps the program busy.
    if (x.m_terms.size() * y.m_terms.size() > Polynomial::mostProducts)
        throw Polynomial::TooLarge();
    Polynomial product;
    for (const auto &[xPowers, xCoefficient] : x.m_terms)
        for (const auto &[yPowers, yCoefficient] : y.m_terms)
            product.add(xPowers * yPowers, xCoefficient * yCoefficient);
    return product;
}

Rational Polynomial::valueAt(std::span<const Rational> values) const
{
    Rational sum;
    for (const auto &[powers, coefficient] : m_terms) {
        Rational term = coefficient;
        for (std::size_t letter = 0; letter < powers.exponents.size(); ++letter)
            if (powers.exponents[letter] > 0)
                term *= power(letter < values.size() ? values[letter] : Rational(), powers.exponents[letter]);
        sum += term;
    }
    return sum;
}

Polynomial power(const Polynomial &base, unsigned exponent)
{
    // A number takes the rational power, bounded only by its own overflow check: 1 to the 1000th
    // is 1, while x to the 61st throws.
    if (base.isConstant())
        return algebra::power(base.constantTerm(), exponent);
    if (exponent > unsigned(Polynomial::maxExponent))
        throw Polynomial::TooLarge();
    Polynomial result = Rational(1);
    for (unsigned i = 0; i < exponent; ++i)
        result = result * base;
    return result;
}

} // namespace algebra
