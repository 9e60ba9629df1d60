// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/formatdecimal.h"

#include "formula/extended.h"
#include "formula/floatingpoint.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int significantDigitCount = 18;
constexpr std::uint64_t lowest18Digit = 100'000'000'000'000'000ULL; // 10^17
constexpr std::uint64_t lowest19Digit = 1'000'000'000'000'000'000ULL; // 10^18
constexpr double exponentFormFrom = 0x1p120;

// A magnitude as 18 significant digits: d0.d1d2...d17 × 10^exponent.
// Below 10 the exponent is 0 and d0 is the units digit (0 for values below 1).
struct Digits
{
    std::array<char, significantDigitCount> digit{};
    int exponent = 0;
};

// m / 10^exponent × 10^17, in extended precision, rounded to a whole number.
std::uint64_t scaledDigits(double m, int exponent)
{
    Extended scaled = m;
    if (exponent > 0)
        scaled = scaled / checked::powerOfTen(exponent);
    return toUnsigned(roundedHalfToEven(scaled * checked::powerOfTen(significantDigitCount - 1)));
}

Digits significantDigits(double m)
{
    Digits result;
    std::uint64_t n = 0;
    if (m < 10) {
        n = scaledDigits(m, 0);
    } else {
        int exponent = int(std::floor(std::log10(m)));
        // The logarithm and the rounded powers can be one off near a power of
        // ten: move until the digits start with a non-zero digit.
        for (int attempt = 0; attempt < 3; ++attempt) {
            n = scaledDigits(m, exponent);
            if (n < lowest18Digit)
                --exponent;
            else if (n >= lowest19Digit)
                ++exponent;
            else
                break;
        }
        if (n >= lowest19Digit) {
            n /= 10;
            ++exponent;
        }
        result.exponent = exponent;
    }
    for (int i = significantDigitCount - 1; i >= 0; --i) {
        result.digit[i] = char('0' + n % 10);
        n /= 10;
    }
    return result;
}

// Adds one unit in the last of `count` digits; returns whether it carried out of the first.
bool roundUp(char *digits, int count)
{
    for (int i = count - 1; i >= 0; --i) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    return true;
}

ShortText textOf(std::string_view chars)
{
    ShortText text;
    text.append(chars);
    return text;
}

void padTo(ShortText &text, std::uint8_t width, const ShortText &body)
{
    for (std::size_t i = body.size(); i < width; ++i)
        text.append(' ');
    text.append(body.view());
}

ShortText fixedPoint(const Digits &digits, std::uint8_t decimals, bool negative)
{
    // The integer digits and the decimals, rounded half away from zero at the
    // first dropped digit; digits beyond the 18th are zeros.
    const int integerCount = digits.exponent + 1;
    const int keptCount = integerCount + decimals;
    // kept[0] takes a carry out of the first digit (9.99995 becomes 10.0000).
    std::array<char, 1 + 40 + 255> kept{};
    kept[0] = '0';
    for (int i = 0; i < keptCount; ++i)
        kept[std::size_t(i) + 1] = i < significantDigitCount ? digits.digit[i] : '0';
    if (keptCount < significantDigitCount && digits.digit[keptCount] >= '5')
        roundUp(kept.data(), keptCount + 1);
    const bool carriedOut = kept[0] == '1';

    ShortText body;
    if (negative)
        body.append('-');
    for (int i = carriedOut ? 0 : 1; i <= integerCount; ++i)
        body.append(kept[std::size_t(i)]);
    if (decimals > 0) {
        body.append('.');
        for (int i = integerCount + 1; i <= keptCount; ++i)
            body.append(kept[std::size_t(i)]);
    }
    return body;
}

ShortText exponentForm(Digits digits, std::uint8_t width, bool negative)
{
    const int shown = std::clamp(int(width) - 8, 2, significantDigitCount);
    if (shown < significantDigitCount && digits.digit[shown] >= '5' && roundUp(digits.digit.data(), shown)) {
        digits.digit[0] = '1';
        ++digits.exponent;
    }

    ShortText body;
    body.append(negative ? '-' : ' ');
    body.append(digits.digit[0]);
    body.append('.');
    for (int i = 1; i < shown; ++i)
        body.append(digits.digit[i]);
    body.append("E+");
    const int exponent = digits.exponent;
    body.append(char('0' + exponent / 1000 % 10));
    body.append(char('0' + exponent / 100 % 10));
    body.append(char('0' + exponent / 10 % 10));
    body.append(char('0' + exponent % 10));
    return body;
}

} // namespace

ShortText FormatDecimal(std::uint8_t width, std::uint8_t decimals, double value)
{
    ShortText text;
    if (std::isnan(value)) {
        padTo(text, width, textOf("Nan"));
        return text;
    }
    const bool negative = std::signbit(value);
    if (std::isinf(value)) {
        padTo(text, width, textOf(negative ? "-Inf" : "+Inf"));
        return text;
    }

    const double magnitude = std::fabs(value);
    const Digits digits = significantDigits(magnitude);
    if (magnitude >= exponentFormFrom) {
        padTo(text, width, exponentForm(digits, width, negative));
    } else {
        padTo(text, width, fixedPoint(digits, decimals, negative));
        // Trailing zeros, then a trailing point, go; the point stops the zeros,
        // so 100.0000 becomes 100.
        if (decimals > 0) {
            while (text.size() > 1 && text[text.size() - 1] == '0')
                text.removeLast();
            if (text.size() > 1 && text[text.size() - 1] == '.')
                text.removeLast();
        }
    }

    if (text.view() == "-0")
        return textOf("0");
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '.') {
            text[i] = ',';
            break;
        }
    }
    return text;
}
