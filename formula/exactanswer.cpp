// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/exactanswer.h"

namespace {

// Reads a written number into an exact decimal, character by character and without floating point,
// so that numbers compare by value and not by spelling. readAnswer trims the text, takes off a
// sign, finds the decimal sign and has the digits on either side of it checked; exactDecimal then
// brings them to one form. answerIsExactly sends the table's text through the same reading, so
// both sides meet in that form.
bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\u00a0' || c == u'\u202f';
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

std::u16string_view trimmed(std::u16string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The digits before the decimal sign: plain, or parted into groups of three
// by one kind of mark, blanks or points, the first group of one to three
// digits. Appends them to `digits`; false where the text is not of that form.
bool readWhole(std::u16string_view text, std::string &digits)
{
    int groupLength = 0;
    bool grouped = false;
    char16_t mark = 0;
    for (char16_t c : text) {
        if (isDigit(c)) {
            digits += char(c);
            ++groupLength;
            continue;
        }
        const char16_t kind = isBlank(c) ? u' ' : c == u'.' ? u'.' : 0;
        // A mark must follow one to three digits in the first group and exactly three in a later
        // one: "1234.567" fails at its point, "1..234" at the second.
        if (kind == 0 || (grouped && kind != mark) || groupLength == 0
            || (grouped ? groupLength != 3 : groupLength > 3))
            return false;
        mark = kind;
        grouped = true;
        groupLength = 0;
    }
    // No mark follows the last group, so its length is tested here: "1.23" fails. Text without
    // marks passes at any length, even empty, which callers test for themselves.
    return !grouped || groupLength == 3;
}

bool readFraction(std::u16string_view text, std::string &digits)
{
    for (char16_t c : text) {
        if (!isDigit(c))
            return false;
        digits += char(c);
    }
    return true;
}

ExactDecimal exactDecimal(bool negative, const std::string &whole, std::string fraction)
{
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    const std::string digits = whole + fraction;
    // Leading zeros go only after joining, while the places still count the whole fraction: "0,05"
    // gives "005", then digits "5" with 2 places.
    const std::size_t firstDigit = digits.find_first_not_of('0');
    ExactDecimal value;
    value.digits = firstDigit == std::string::npos ? std::string("0") : digits.substr(firstDigit);
    // Zero has no sign, and 0,0 is 0.
    value.places = value.digits == "0" ? 0 : int(fraction.size());
    value.negative = negative && value.digits != "0";
    return value;
}

} // namespace

AnswerReading readAnswer(std::u16string_view text)
{
    text = trimmed(text);
    AnswerReading reading;
    if (text.empty())
        return reading;
    // From here on an early return means NotANumber; only the lambda below sets Number.
    reading.kind = AnswerReading::Kind::NotANumber;

    bool negative = false;
    // Blanks after the sign are not trimmed, so "- 5" fails in readWhole, where a mark needs
    // digits before it.
    if (text.front() == u'-' || text.front() == u'+' || text.front() == u'\u2212') {
        negative = text.front() != u'+';
        text.remove_prefix(1);
    }
    const auto number = [&](const std::string &whole, const std::string &fraction) {
        reading.kind = AnswerReading::Kind::Number;
        reading.value = exactDecimal(negative, whole, fraction);
        return reading;
    };

    std::string whole;
    std::string fraction;
    const std::size_t comma = text.find(u',');
    if (comma != std::u16string_view::npos) {
        // One side of the comma may be empty, not both: ",5" is 0,5 and "5," is 5.
        if (text.find(u',', comma + 1) != std::u16string_view::npos || !readWhole(text.substr(0, comma), whole)
            || !readFraction(text.substr(comma + 1), fraction) || (whole.empty() && fraction.empty()))
            return reading;
        return number(whole, fraction);
    }

    // Without a comma, several points part groups, as blanks do.
    const std::size_t point = text.find(u'.');
    if (point == std::u16string_view::npos || text.find(u'.', point + 1) != std::u16string_view::npos) {
        if (!readWhole(text, whole) || whole.empty())
            return reading;
        return number(whole, fraction);
    }
    // One point: a decimal point; where it can also part groups, the text is
    // read that way too.
    std::string grouped;
    // The flag decides, not the string, since a failed readWhole can leave digits behind.
    // "74.5890" fails here for its group of four and keeps only the decimal reading.
    const bool partsGroups = readWhole(text, grouped) && !grouped.empty();
    if (!readWhole(text.substr(0, point), whole) || !readFraction(text.substr(point + 1), fraction)
        || (whole.empty() && fraction.empty()))
        return reading;
    number(whole, fraction);
    if (partsGroups)
        reading.alsoReadAs = exactDecimal(negative, grouped, {});
    return reading;
}

bool answerIsExactly(const AnswerReading &answer, std::u16string_view tableText)
{
    const AnswerReading shown = readAnswer(tableText);
    // An empty alsoReadAs equals no value, so an answer with one reading needs no test of its own.
    return answer.kind == AnswerReading::Kind::Number && shown.kind == AnswerReading::Kind::Number
           && (answer.value == shown.value || answer.alsoReadAs == shown.value);
}

std::u16string writtenAsTheTableWrites(const ExactDecimal &value)
{
    std::u16string text = value.negative ? u"-" : u"";
    const std::size_t places = std::size_t(value.places);
    std::string digits = value.digits;
    // Zeros in front leave at least one digit before the comma: "5" with 2 places becomes "005",
    // written "0,05".
    if (digits.size() <= places)
        digits.insert(0, places + 1 - digits.size(), '0');
    const std::size_t wholeDigits = digits.size() - places;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i == wholeDigits)
            text += u',';
        text += char16_t(digits[i]);
    }
    return text;
}
