// SPDX-License-Identifier: GPL-3.0-or-later
// Any text a pupil may type as algebra: no crash, no hang, no undefined
// behaviour; a fault is named at a place within the text; what is read,
// written out in school notation, reads back as the same expression and
// the same polynomial, and so does its polynomial written out.

#include "algebra/notation.h"
#include "algebra/reader.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

void readAndCheck(std::u16string_view text)
{
    using namespace algebra;
    const AlgebraReading reading = readAlgebra(text);
    if (!reading.isRead()) {
        if (!reading.error || reading.error->at > text.size() || germanMessage(*reading.error).empty())
            __builtin_trap();
        return;
    }
    const AlgebraReading expression = readAlgebra(written(*reading.expression));
    if (!expression.isRead() || !(*expression.expression == *reading.expression)
        || !(expression.polynomial == reading.polynomial))
        __builtin_trap();
    const AlgebraReading polynomial = readAlgebra(written(reading.polynomial));
    if (!polynomial.isRead() || !(polynomial.polynomial == reading.polynomial))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // As UTF-16 text of the answer field ...
    std::u16string wide(size / 2, u'\0');
    std::memcpy(wide.data(), data, wide.size() * sizeof(char16_t));
    readAndCheck(wide);
    // ... and each byte a character, where letters, digits and signs meet often.
    readAndCheck(std::u16string(data, data + size));
    return 0;
}
