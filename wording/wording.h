// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The plain code writes its texts in German, the program's source language,
// and asks for each through translate(); the program installs a translator
// (Qt's, for the chosen language), without one every text stays German.
// Texts that are data and shown later are only marked, by
// QT_TRANSLATE_NOOP, and translated where they are shown. Both forms are
// what Qt's lupdate collects.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
// The same for a UTF-16 text of the data (lupdate reads only plain
// literals, and is told that this is QT_TRANSLATE_NOOP).
#define TR16_NOOP(context, text) u"" text

namespace wording {

// Gives the text for `source` (UTF-8) in the chosen language, or null for
// the source itself.
using Translator = std::u16string (*)(const char *context, const char *source);

void setTranslator(Translator translator);

// `source` in the chosen language.
std::u16string translate(const char *context, const char *source);

// The pattern with %1 … %9 replaced by the given texts, each once.
std::u16string filled(std::u16string_view pattern, std::initializer_list<std::u16string_view> texts);

// How numbers are written: the decimal comma, or the point of the chosen
// language.
char16_t decimalSeparator();
void setDecimalSeparator(char16_t separator);

// The source text as UTF-16, untranslated.
std::u16string utf16Of(std::string_view utf8);

} // namespace wording
