// SPDX-License-Identifier: GPL-3.0-or-later
#include "wording/wording.h"

#include <atomic>

namespace wording {

namespace {

// Turns German source texts into UTF-16 in the chosen language and fills other texts into their
// patterns. The translator and the decimal separator are process-wide atomics. translate()
// consults the translator and, while none is installed, converts the source through utf16Of().
std::atomic<Translator> installedTranslator{nullptr};
std::atomic<char16_t> separator{u','};

} // namespace

void setTranslator(Translator translator)
{
    installedTranslator = translator;
}

std::u16string utf16Of(std::string_view utf8)
{
    std::u16string text;
    text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        if (i + std::size_t(length) > utf8.size())
            break; // the sources are valid UTF-8; a cut sequence ends the text
        // Keeps the lead byte's payload bits: the mask is 0x1F for two bytes, 0x0F for three. For
        // "ö" (C3 B6) that gives 3, then 3 << 6 | 0x36 = 0xF6.
        char32_t code = length == 1 ? byte : byte & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + std::size_t(k)]) & 0x3F);
        // Code points beyond 16 bits need a surrogate pair: U+1F600 becomes D83D DE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            text.push_back(char16_t(0xD800 + (code >> 10)));
            text.push_back(char16_t(0xDC00 + (code & 0x3FF)));
        } else {
            text.push_back(char16_t(code));
        }
        i += std::size_t(length);
    }
    return text;
}

std::u16string translate(const char *context, const char *source)
{
    // Loaded once, so the pointer tested is the one called even if setTranslator() runs in
    // between.
    if (const Translator translator = installedTranslator.load())
        return translator(context, source);
    return utf16Of(source);
}

std::u16string filled(std::u16string_view pattern, std::initializer_list<std::u16string_view> texts)
{
    std::u16string result;
    result.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A "%3" with only two texts stays as written, and inserted texts are not searched for
        // markers.
        const bool marker = pattern[i] == u'%' && i + 1 < pattern.size() && pattern[i + 1] >= u'1' &&
                            pattern[i + 1] <= u'9' && std::size_t(pattern[i + 1] - u'1') < texts.size();
        if (!marker) {
            result.push_back(pattern[i]);
            continue;
        }
        result += texts.begin()[pattern[i + 1] - u'1'];
        ++i;
    }
    return result;
}

char16_t decimalSeparator()
{
    return separator;
}

void setDecimalSeparator(char16_t chosen)
{
    separator = chosen;
}

} // namespace wording
