// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cassert>
#include <compare>
#include <cstdint>

// A decimal number held exactly as a whole count of hundredths.
//
// The spin fields show at most two decimals, and the turning of the cube adds
// quarters (mouse drag) and fifths (simulation) of whole numbers to angles with
// one decimal. In hundredths all of these sums are exact integers, so the angle
// arithmetic is decimal-exact on every platform, whatever its floating-point type.
class Hundredths
{
public:
    constexpr Hundredths() = default;

    static constexpr Hundredths fromCount(std::int64_t count) { return Hundredths(count); }
    static constexpr Hundredths fromWhole(std::int64_t whole) { return Hundredths(whole * 100); }

    // numerator / denominator; exact because the denominator must divide 100
    // (2, 4, 5, 10, 20, 25, 50 or 100).
    static constexpr Hundredths fromRatio(std::int64_t numerator, int denominator)
    {
        assert(denominator > 0 && 100 % denominator == 0);
        return Hundredths(numerator * (100 / denominator));
    }

    // This value divided by a divisor that leaves no remainder in hundredths,
    // such as a whole number divided by 5.
    constexpr Hundredths dividedBy(int divisor) const
    {
        assert(divisor > 0 && m_count % divisor == 0);
        return Hundredths(m_count / divisor);
    }

    constexpr std::int64_t count() const { return m_count; }
    double toDouble() const { return double(m_count) / 100.0; }

    friend constexpr Hundredths operator+(Hundredths a, Hundredths b) { return Hundredths(a.m_count + b.m_count); }
    friend constexpr Hundredths operator-(Hundredths a, Hundredths b) { return Hundredths(a.m_count - b.m_count); }
    friend constexpr auto operator<=>(Hundredths, Hundredths) = default;

private:
    constexpr explicit Hundredths(std::int64_t count) : m_count(count) {}

    std::int64_t m_count = 0;
};
