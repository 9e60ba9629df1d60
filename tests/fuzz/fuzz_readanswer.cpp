// SPDX-License-Identifier: GPL-3.0-or-later
// Any text a pupil may type as an answer: no crash, no undefined behaviour,
// and every text read as a number reads back to the same value, in each of
// its readings, from the way the table writes that value.

#include "formula/exactanswer.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void readsBack(const ExactDecimal &value)
{
    const std::u16string written = writtenAsTheTableWrites(value);
    const AnswerReading again = readAnswer(written);
    if (again.kind != AnswerReading::Kind::Number || !(again.value == value) || again.alsoReadAs)
        __builtin_trap();
    AnswerReading answer;
    answer.kind = AnswerReading::Kind::Number;
    answer.value = value;
    if (!answerIsExactly(answer, written))
        __builtin_trap();
}

void readAndCheck(std::u16string_view text)
{
    const AnswerReading reading = readAnswer(text);
    if (reading.kind != AnswerReading::Kind::Number) {
        if (reading.alsoReadAs)
            __builtin_trap();
        return;
    }
    readsBack(reading.value);
    if (reading.alsoReadAs)
        readsBack(*reading.alsoReadAs);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // As UTF-16 text of the answer field ...
    std::u16string wide(size / 2, u'\0');
    std::memcpy(wide.data(), data, wide.size() * sizeof(char16_t));
    readAndCheck(wide);
    // ... and each byte a character, where digits, points and commas meet often.
    readAndCheck(std::u16string(data, data + size));
    return 0;
}
