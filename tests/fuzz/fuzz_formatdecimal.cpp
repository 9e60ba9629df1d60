// SPDX-License-Identifier: GPL-3.0-or-later
// Any value, width and number of places: no crash, no undefined behaviour,
// at most 255 characters, and a fixed-point text that reads back (comma
// turned into a point) within half a unit of its last place of the value.
//
// Input: width (1 byte), places (1 byte), the value's 8 bytes.

#include "formula/formatdecimal.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 10)
        return 0;
    const std::uint8_t width = data[0];
    const std::uint8_t places = data[1];
    double value;
    std::memcpy(&value, data + 2, sizeof value);

    const ShortText text = FormatDecimal(width, places, value);
    if (text.size() > ShortText::capacity)
        __builtin_trap();

    std::string shown(text.view());
    if (!std::isfinite(value) || shown.find('E') != std::string::npos)
        return 0; // "+Inf", "-Inf", "Nan" and the exponent form
    for (char &c : shown)
        if (c == ',')
            c = '.';
    char *end = nullptr;
    const long double readBack = std::strtold(shown.c_str(), &end);
    if (end == shown.c_str())
        __builtin_trap();

    // Half a unit of the last place, plus half a unit of the 18th significant
    // digit to which the value is first reduced (the units digit counts as
    // the first below 10).
    const long double magnitude = std::fabs(static_cast<long double>(value));
    const int exponent = magnitude >= 10 ? int(std::floor(std::log10(magnitude))) : 0;
    const long double allowed = 0.5L * std::pow(10.0L, -int(places)) + 0.5L * std::pow(10.0L, exponent - 17)
                              + 1e-18L * magnitude;
    if (std::fabs(readBack - static_cast<long double>(value)) > allowed)
        __builtin_trap();
    return 0;
}
