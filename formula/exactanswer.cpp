// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/exactanswer.h"

namespace {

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

} // namespace

AnswerReading readAnswer(std::u16string_view text)
{
    text = trimmed(text);
    AnswerReading reading;
    if (text.empty())
        return reading;
    reading.kind = AnswerReading::Kind::NotANumber;

    std::size_t at = 0;
    bool negative = false;
    if (text[at] == u'-' || text[at] == u'+' || text[at] == u'\u2212') {
        negative = text[at] != u'+';
        ++at;
    }
    // The whole part, where blanks may only part groups of three digits.
    std::string whole;
    int groupLength = 0;
    bool grouped = false;
    for (; at < text.size() && !(text[at] == u',' || text[at] == u'.'); ++at) {
        if (isDigit(text[at])) {
            whole += char(text[at]);
            ++groupLength;
        } else if (isBlank(text[at]) && groupLength > 0 && (!grouped || groupLength == 3)
                   && (grouped || groupLength <= 3)) {
            grouped = true;
            groupLength = 0;
        } else {
            return reading;
        }
    }
    if (grouped && groupLength != 3)
        return reading;
    std::string fraction;
    if (at < text.size()) {
        for (++at; at < text.size(); ++at) {
            if (!isDigit(text[at]))
                return reading;
            fraction += char(text[at]);
        }
    }
    if (whole.empty() && fraction.empty())
        return reading;

    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    std::string digits = whole + fraction;
    const std::size_t firstDigit = digits.find_first_not_of('0');
    digits = firstDigit == std::string::npos ? std::string("0") : digits.substr(firstDigit);
    reading.kind = AnswerReading::Kind::Number;
    reading.value.digits = digits;
    reading.value.places = int(fraction.size());
    // Zero has no sign, and 0,0 is 0.
    reading.value.negative = negative && digits != "0";
    if (digits == "0")
        reading.value.places = 0;
    return reading;
}

bool answerIsExactly(const AnswerReading &answer, std::u16string_view tableText)
{
    const AnswerReading shown = readAnswer(tableText);
    return answer.kind == AnswerReading::Kind::Number && shown.kind == AnswerReading::Kind::Number
           && answer.value == shown.value;
}
