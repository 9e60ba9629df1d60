// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// A decimal number exactly as written, in one form for every way of writing
// it: "74,5890", "074.589" and " 74,589 " are all {digits "74589", places 3}.
struct ExactDecimal
{
    bool negative = false;
    std::string digits = "0"; // no leading zeros, except the 0 of zero
    int places = 0;           // digits after the decimal sign, none of them a trailing zero

    friend bool operator==(const ExactDecimal &, const ExactDecimal &) = default;
};

// A pupil's answer: a number with a decimal comma or a decimal point,
// blanks around it, and blanks between groups of three digits before the
// decimal sign ("7 762,392"). An optional sign. Nothing else: no exponent,
// no second decimal sign, no letters.
struct AnswerReading
{
    enum class Kind { Empty, NotANumber, Number };
    Kind kind = Kind::Empty;
    ExactDecimal value;
};
AnswerReading readAnswer(std::u16string_view text);

// True when the answer is the value the table shows (its text, as the
// table writes it), exactly: 74,59 is not 74,589, and 74,5890 is.
bool answerIsExactly(const AnswerReading &answer, std::u16string_view tableText);
