// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include <string_view>

// A text of the identities' data (UTF-16, as the windows show it) as a QString.
inline QString qStringOf(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

// A text of the identities' data in the chosen language: its names, captions
// and descriptions are marked for translation (TR16_NOOP, context
// "Identity"); a formula, which is not, stays as it is.
inline QString identityText(std::u16string_view text)
{
    return QCoreApplication::translate("Identity", qStringOf(text).toUtf8().constData());
}
