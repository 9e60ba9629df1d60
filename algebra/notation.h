// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "wording/wording.h"

#include "algebra/expression.h"

#include <string>
#include <string_view>

namespace algebra {

// Algebra written as a German school book writes it, the one notation of
// the program's captions, sheets and solutions:
//   - terms highest first, "4x² − 12xy + 9y²", with blanks around + and −
//     between terms and none within a term ("3a²b", "−2ab");
//   - the minus sign U+2212, a coefficient 1 left out ("x²", "−ab");
//   - powers as superscript digits ("x²", "a¹⁰");
//   - a fraction that is a decimal with its decimals after a comma ("0,5a",
//     "0,125", "0,03125"); any other with a slash and a blank before its
//     variables ("1/3 a", "−2/7 xy"), which the reader reads back as the
//     same term.
// The reader (reader.h) reads everything written here back to the same
// polynomial and the same expression.
struct Notation
{
    // The comma, or the point of the chosen language (wording.h).
    char16_t decimalSeparator = wording::decimalSeparator();
    // Blanks around the signs between terms; none as the program's titles
    // write a formula: "(a+b)³", "a³+3a²b+3ab²+b³".
    bool blanksAroundSigns = true;

    static Notation compact() { return {wording::decimalSeparator(), false}; }
};

std::u16string written(const Rational &number, const Notation &notation = {});
std::u16string written(const Polynomial &polynomial, const Notation &notation = {});
// As written, brackets where they are needed and nowhere else:
// "(2x − 3y)²", "2(x + 1)", "(−3)²", "x/2".
std::u16string written(const Expression &expression, const Notation &notation = {});
// Algebra as written here, in words a listener can follow, for screen
// readers: "(2x − 3y)²" is "Klammer auf 2x minus 3y Klammer zu hoch 2", the
// words in the chosen language (wording.h). The words around the algebra
// stay as they are.
std::u16string spokenGerman(std::u16string_view written);

// "²" for 2, "¹⁰" for 10.
std::u16string superscript(unsigned exponent);

} // namespace algebra
