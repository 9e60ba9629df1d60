// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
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

// A pupil's answer, as German schools write numbers: a decimal comma, and
// before it points or blanks between groups of three digits ("12.345,5",
// "7 762,392"); blanks around it; an optional sign. A point without a comma
// is a decimal point where it cannot part groups ("1.5", "74.5890", and any
// point after groups parted by blanks); where it can ("1.728", "74.589"),
// the text is read both ways: as the decimal 1,728 and, also, as 1728.
// Several points part groups ("1.234.567"). Nothing else: no exponent, no
// second decimal sign, no letters, no mix of points and blanks as marks.
struct AnswerReading
{
    enum class Kind { Empty, NotANumber, Number };
    Kind kind = Kind::Empty;
    ExactDecimal value;
    // The other reading of a point that can part groups: 1728 for "1.728".
    std::optional<ExactDecimal> alsoReadAs;
};
AnswerReading readAnswer(std::u16string_view text);

// True when the answer, in either reading, is the value the table shows
// (its text, as the table writes it), exactly: 74,59 is not 74,589, and
// 74,5890 is; "1.728" is 1728 and 1,728.
bool answerIsExactly(const AnswerReading &answer, std::u16string_view tableText);

// The value written as the table writes it, with a decimal comma and no
// marks between groups: "-1728", "74,589".
std::u16string writtenAsTheTableWrites(const ExactDecimal &value);
