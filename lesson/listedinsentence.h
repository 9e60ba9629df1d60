// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// "a und b", "a, b und c": names listed in a sentence in the chosen
// language, one pattern for each count (four summands at most), so that a
// language joins them its own way.
inline QString listedInSentence(const QStringList &names)
{
    switch (names.size()) {
    case 0:
        return {};
    case 1:
        return names[0];
    case 2:
        return QCoreApplication::translate("Lesson", "%1 und %2").arg(names[0], names[1]);
    case 3:
        return QCoreApplication::translate("Lesson", "%1, %2 und %3").arg(names[0], names[1], names[2]);
    case 4:
        return QCoreApplication::translate("Lesson", "%1, %2, %3 und %4").arg(names[0], names[1], names[2], names[3]);
    default:
        return QCoreApplication::translate("Lesson", "%1 und %2")
            .arg(names.mid(0, names.size() - 1).join(QStringLiteral(", ")), names.last());
    }
}
