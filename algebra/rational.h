// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <stdexcept>

namespace algebra {

// A number of school algebra, exactly: a fraction of whole numbers in
// lowest terms with a positive denominator. 0,5 is 1/2, −3 is −3/1.
//
// Numerator and denominator are 64-bit. What a class types stays far below
// that; where a result would not fit (a power of a large number, a long
// product) the operation throws TooLarge instead of wrapping round, so a
// pupil's text is answered with a message, never with a wrong value.
class Rational
{
public:
    struct TooLarge : std::overflow_error
    {
        TooLarge()
            : std::overflow_error("rational number too large")
        {
        }
    };

    constexpr Rational() = default;
    constexpr Rational(std::int64_t whole) // NOLINT: a whole number is a rational
        : m_numerator(whole)
    {
    }
    // Throws std::domain_error for a zero denominator.
    Rational(std::int64_t numerator, std::int64_t denominator);

    std::int64_t numerator() const { return m_numerator; }
    std::int64_t denominator() const { return m_denominator; }
    bool isZero() const { return m_numerator == 0; }
    bool isWhole() const { return m_denominator == 1; }
    bool isNegative() const { return m_numerator < 0; }
    Rational abs() const;

    Rational operator-() const;
    friend Rational operator+(const Rational &x, const Rational &y);
    friend Rational operator-(const Rational &x, const Rational &y);
    friend Rational operator*(const Rational &x, const Rational &y);
    // Throws std::domain_error for a zero divisor.
    friend Rational operator/(const Rational &x, const Rational &y);
    Rational &operator+=(const Rational &other) { return *this = *this + other; }
    Rational &operator-=(const Rational &other) { return *this = *this - other; }
    Rational &operator*=(const Rational &other) { return *this = *this * other; }

    // (No <=>: its header is one that Qt's moc cannot read, and the
    // program's Qt headers include these.)
    friend bool operator==(const Rational &, const Rational &) = default;
    friend bool operator<(const Rational &x, const Rational &y);
    friend bool operator>(const Rational &x, const Rational &y) { return y < x; }
    friend bool operator<=(const Rational &x, const Rational &y) { return !(y < x); }
    friend bool operator>=(const Rational &x, const Rational &y) { return !(x < y); }

private:
    std::int64_t m_numerator = 0;
    std::int64_t m_denominator = 1;
};

// x to a whole power of 0 or more; x⁰ is 1, also for x = 0.
Rational power(Rational x, unsigned exponent);

} // namespace algebra
