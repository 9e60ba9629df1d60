// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// A formatted number: at most 255 characters, held without the heap.
class ShortText
{
public:
    static constexpr std::size_t capacity = 255;

    std::string_view view() const { return {m_chars.data(), m_length}; }
    std::size_t size() const { return m_length; }

    void append(char c)
    {
        if (m_length < capacity)
            m_chars[m_length++] = c;
    }
    void append(std::string_view text)
    {
        for (char c : text)
            append(c);
    }
    void removeLast() { --m_length; }
    char &operator[](std::size_t i) { return m_chars[i]; }
    char operator[](std::size_t i) const { return m_chars[i]; }

private:
    std::array<char, capacity> m_chars{};
    std::size_t m_length = 0;
};

// The short text of a value for the term table: fixed-point with `decimals`
// places in a field of `width` characters (blanks in front), then trailing
// zeros and a trailing point removed, "-0" shown as "0", and a decimal comma.
// 27 shows as "27", 2.5 as "2,5", 1/3 as "0,3333" (width 1, 4 decimals).
//
// The value is first reduced to 18 significant digits, rounded to nearest;
// the places are then rounded half away from zero on those digits, so
// 0.28125 shows as 0,2813. From 2^120 on the value is written in exponent
// form (" 1,3E+0036"); infinities as "+Inf" and "-Inf", NaN as "Nan".
// Consults no locale and cannot fail.
ShortText FormatDecimal(std::uint8_t width, std::uint8_t decimals, double value);
