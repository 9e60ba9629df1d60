// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "algebra/expression.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace algebra {

// Reads algebra as pupils type it, into the expression as written and its
// polynomial:
//   - variables are the letters a to z, each letter one variable: "3ab" is
//     3·a·b;
//   - multiplication by "·", "*", "×" or by writing side by side: "2x",
//     "2(x + 1)", "(x + 1)(x − 1)", "x(x + 2)";
//   - powers by "^2" or superscript digits: "x²", "x^10", "(2x − 3y)³"; a
//     power binds before a sign: "−3²" is −9, "(−3)²" is 9;
//   - "−" (U+2212), "-" or "–" for minus; a sign may open a sum or follow
//     "·" or "/": "2·−3";
//   - decimal comma or point: "0,5a", "0.5a";
//   - "/" or ":" divides what stands before it, in the rank of
//     multiplication, from the left: "3/4x" is ¾·x, "x/2y" is ½xy;
//     only numbers can be divisors;
//   - brackets of any depth up to 100, blanks anywhere.
// A number right after a factor ("x2", "2 3") is not read as a product:
// the pupil is told that a sign is missing, the program does not guess.
struct ReadError
{
    enum class Kind {
        Empty,                 // nothing but blanks
        MissingTerm,           // "2x +", "(", "x·"
        UnexpectedCharacter,   // "2x # 3"
        CapitalLetter,         // "X²"
        MissingClosingBracket, // "(x + 1"
        UnopenedBracket,       // "x + 1)"
        MissingExponent,       // "x^"
        ExponentTooLarge,      // "x^100"
        MissingOperator,       // "x2", "2 3"
        DecimalWithoutDigits,  // "2,"
        DivisionByZero,        // "x/0"
        DivisionByVariable,    // "1/x"
        NestedTooDeep,         // a hundred brackets inside each other
        TooLarge,              // numbers or the multiplied-out term too large
    };
    Kind kind = Kind::Empty;
    // Where in the typed text (UTF-16 code units) the fault is, and what
    // stands there (empty at the end).
    std::size_t at = 0;
    std::u16string found;
    // What was typed before it, as typed, blanks at its end left out.
    std::u16string before;
};

struct AlgebraReading
{
    std::optional<Expression> expression;
    Polynomial polynomial;
    std::optional<ReadError> error;

    bool isRead() const { return expression.has_value(); }
};

AlgebraReading readAlgebra(std::u16string_view typed);

// What the pupil is told, naming the place: "Nach „2x +“ fehlt ein Term."
// German, or the chosen language where the program has installed one
// (wording.h).
std::u16string germanMessage(const ReadError &error);

} // namespace algebra
