// SPDX-License-Identifier: GPL-3.0-or-later
// Any text read as a or b: no crash, no undefined behaviour, never NaN, and
// the only error is the overflow of a number too large.

#include "formula/floatingpoint.h"
#include "formula/readnumber.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void readAndCheck(auto text)
{
    try {
        const double value = ReadNumber(text);
        if (std::isnan(value))
            __builtin_trap();
    } catch (const FloatingPointError &error) {
        if (error.kind() != FloatingPointError::Kind::Overflow)
            __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // As bytes, the way the tests type them ...
    readAndCheck(std::string_view(reinterpret_cast<const char *>(data), size));
    // ... and as the UTF-16 text of the edit field.
    std::u16string wide(size / 2, u'\0');
    std::memcpy(wide.data(), data, wide.size() * sizeof(char16_t));
    readAndCheck(std::u16string_view(wide));
    return 0;
}
