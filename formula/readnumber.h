// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The number a text stands for, read with a decimal point and no locale:
// blanks, an optional sign, digits with an optional point and decimals, and an
// optional exponent ("E" or "e", an optional sign, digits).
//
// Text that is not a whole number reads as its longest well-formed beginning,
// so a stray blank or letter after a number costs nothing: "2.5 " is 2.5,
// "-5X" is -5, "1E2X" is 100, "3,5" is 3. A beginning with no digit and no
// point ("", "ABC", "-") reads as 0. There is never a message for such text.
//
// An exponent of 5120 or more (after the decimals are counted in) reads as
// infinity, one of -5120 or less as 0. Throws FloatingPointError (overflow)
// when the number is too large for the extended type while it is read, or
// for a double when it is stored.
double ReadNumber(std::string_view text);
double ReadNumber(std::u16string_view text);
