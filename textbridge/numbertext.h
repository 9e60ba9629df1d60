// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one bridge between the texts of the controls and the number code,
// which works on plain character ranges.

#include "formula/formatdecimal.h"
#include "formula/readnumber.h"
#include "wording/wording.h"

#include <QString>

#include <string_view>

// The characters of a QString as the number reading takes them; valid while
// the string lives and is not changed.
inline std::u16string_view numberText(const QString &text)
{
    return {reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())};
}

// The number a control's text stands for, by the one reading of
// formula/readnumber.h.
inline double ReadNumber(const QString &text)
{
    return ReadNumber(numberText(text));
}

// A formatted number as a control shows it; the format writes only ASCII.
inline QString toQString(const ShortText &text)
{
    return QString::fromLatin1(text.view().data(), qsizetype(text.size()));
}

// A number written with the decimal comma, as the chosen language writes
// it (the point in English, the comma in German and most others).
inline QString localisedNumber(QString text)
{
    const QChar separator(wording::decimalSeparator());
    if (separator != u',')
        text.replace(u',', separator);
    return text;
}

// A value of the term table as the table shows it: four decimals at most,
// with the decimal comma (or the chosen language's separator).
inline QString tableValueText(double value)
{
    return localisedNumber(toQString(FormatDecimal(1, 4, value)));
}
