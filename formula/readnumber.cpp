// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/readnumber.h"

#include "formula/floatingpoint.h"

#include <cstdint>

namespace {

constexpr int exponentLimit = 5120;
// Exponent digits beyond this change nothing, since the limit is far smaller.
constexpr std::int64_t exponentCap = 1'000'000;
// 10^4096 is the largest power of ten the squaring forms that still fits.
constexpr int largestSafeDivisor = 4096;

// What has been read of the number so far.
struct Reading
{
    Extended digits = 0;             // every digit read, decimals included, as one whole number
    std::int64_t decimals = 0;       // how many of them came after the point
    std::int64_t exponent = 0;
    bool negative = false;
    bool negativeExponent = false;
};

double valueOf(const Reading &reading)
{
    const std::int64_t signedExponent = reading.negativeExponent ? -reading.exponent : reading.exponent;
    const std::int64_t scale = signedExponent - reading.decimals;

    Extended value;
    if (scale >= exponentLimit) {
        value = std::numeric_limits<double>::infinity();
    } else if (scale <= -exponentLimit || reading.digits == 0) {
        value = 0;
    } else if (scale >= 0) {
        value = checked::multiply(reading.digits, checked::powerOfTen(int(scale)));
    } else {
        // Divide in steps that keep every power of ten finite: a value far
        // below the range of a double just becomes 0.
        value = reading.digits;
        int remaining = int(-scale);
        while (remaining > largestSafeDivisor) {
            value = checked::divide(value, checked::powerOfTen(largestSafeDivisor));
            remaining -= largestSafeDivisor;
        }
        value = checked::divide(value, checked::powerOfTen(remaining));
    }
    const double rounded = checked::toDouble(value);
    return reading.negative ? -rounded : rounded;
}

bool isDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

template <typename Char>
double readNumber(std::basic_string_view<Char> text)
{
    Reading reading;
    // The reading at the end of the longest well-formed beginning seen so far.
    Reading wellFormed;
    bool anyWellFormed = false;
    const auto markWellFormed = [&] {
        wellFormed = reading;
        anyWellFormed = true;
    };

    std::size_t pos = 0;
    const auto at = [&](std::size_t i) -> char32_t { return i < text.size() ? char32_t(text[i]) : U'\0'; };
    const auto appendDigit = [&](char32_t digit) {
        reading.digits = checked::add(checked::multiply(reading.digits, 10), int(digit - U'0'));
    };

    while (at(pos) == U' ')
        ++pos;
    if (at(pos) == U'-' || at(pos) == U'+')
        reading.negative = at(pos++) == U'-';

    while (isDigit(at(pos))) {
        appendDigit(at(pos++));
        markWellFormed();
    }
    if (at(pos) == U'.') {
        ++pos;
        markWellFormed();
        while (isDigit(at(pos))) {
            appendDigit(at(pos++));
            ++reading.decimals;
            markWellFormed();
        }
    }
    if (at(pos) == U'E' || at(pos) == U'e') {
        ++pos;
        if (at(pos) == U'-' || at(pos) == U'+')
            reading.negativeExponent = at(pos++) == U'-';
        while (isDigit(at(pos))) {
            if (reading.exponent < exponentCap)
                reading.exponent = reading.exponent * 10 + int(at(pos) - U'0');
            ++pos;
            markWellFormed();
        }
    }

    if (!anyWellFormed)
        return 0;
    return valueOf(wellFormed);
}

} // namespace

double ReadNumber(std::string_view text)
{
    return readNumber(text);
}

double ReadNumber(std::u16string_view text)
{
    return readNumber(text);
}
