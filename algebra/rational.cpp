// SPDX-License-Identifier: GPL-3.0-or-later
#include "algebra/rational.h"

#include <limits>
#include <numeric>

namespace algebra {

namespace {

// Products of two 64-bit halves, exactly (GCC and Clang on every target here).
__extension__ typedef __int128 Wide;

// Both halves reduced and fitted into 64 bits, or TooLarge. The numerator's
// and the denominator's greatest common divisor is taken in 128 bits, so an
// intermediate product that cancels down still fits.
Rational fitted(Wide numerator, Wide denominator)
{
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    Wide a = numerator < 0 ? -numerator : numerator;
    Wide b = denominator;
    while (b != 0) {
        const Wide rest = a % b;
        a = b;
        b = rest;
    }
    if (a > 1) {
        numerator /= a;
        denominator /= a;
    }
    constexpr Wide largest = std::numeric_limits<std::int64_t>::max();
    // −2⁶³ is left out, so that every numerator can be negated.
    if (numerator > largest || numerator < -largest || denominator > largest)
        throw Rational::TooLarge();
    return Rational(std::int64_t(numerator), std::int64_t(denominator));
}

} // namespace

Rational::Rational(std::int64_t numerator, std::int64_t denominator)
{
    if (denominator == 0)
        throw std::domain_error("division by zero");
    if (numerator == std::numeric_limits<std::int64_t>::min() || denominator == std::numeric_limits<std::int64_t>::min())
        throw TooLarge();
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const std::int64_t divisor = std::gcd(numerator, denominator);
    m_numerator = numerator / divisor;
    m_denominator = denominator / divisor;
}

Rational Rational::abs() const
{
    return m_numerator < 0 ? -*this : *this;
}

Rational Rational::operator-() const
{
    Rational negated = *this;
    negated.m_numerator = -m_numerator;
    return negated;
}

Rational operator+(const Rational &x, const Rational &y)
{
    if (x.m_denominator == y.m_denominator)
        return fitted(Wide(x.m_numerator) + y.m_numerator, x.m_denominator);
    return fitted(Wide(x.m_numerator) * y.m_denominator + Wide(y.m_numerator) * x.m_denominator,
                  Wide(x.m_denominator) * y.m_denominator);
}

Rational operator-(const Rational &x, const Rational &y)
{
    return x + -y;
}

Rational operator*(const Rational &x, const Rational &y)
{
    return fitted(Wide(x.m_numerator) * y.m_numerator, Wide(x.m_denominator) * y.m_denominator);
}

Rational operator/(const Rational &x, const Rational &y)
{
    if (y.m_numerator == 0)
        throw std::domain_error("division by zero");
    return fitted(Wide(x.m_numerator) * y.m_denominator, Wide(x.m_denominator) * y.m_numerator);
}

bool operator<(const Rational &x, const Rational &y)
{
    return Wide(x.m_numerator) * y.m_denominator < Wide(y.m_numerator) * x.m_denominator;
}

Rational power(Rational x, unsigned exponent)
{
    Rational result = 1;
    // By squaring: a few multiplications even for a large exponent, each
    // checked, so a result too large throws at once.
    while (exponent > 0) {
        if (exponent & 1u)
            result *= x;
        exponent >>= 1;
        if (exponent > 0)
            x *= x;
    }
    return result;
}

} // namespace algebra
