// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/practicerecord.h"

PracticeRecord::Answer recordedAnswer(const QString &typed, PracticeOutcome outcome, const QString &reply)
{
    switch (outcome) {
    case PracticeOutcome::NoAnswer:
        return {typed, QStringLiteral("nicht gewertet: %1").arg(reply)};
    case PracticeOutcome::Right:
        return {typed, QStringLiteral("richtig")};
    case PracticeOutcome::Hint:
        return {typed, QStringLiteral("falsch")};
    case PracticeOutcome::Shown:
        break;
    }
    return {typed, QStringLiteral("falsch, Lösung gezeigt")};
}

QString recordedResult(bool solved, bool shown, int wrong)
{
    if (solved) {
        switch (wrong) {
        case 0:
            return QStringLiteral("beim ersten Versuch richtig");
        case 1:
            return QStringLiteral("beim zweiten Versuch richtig");
        case 2:
            return QStringLiteral("beim dritten Versuch richtig");
        default:
            break;
        }
        return QStringLiteral("richtig nach %1 Versuchen").arg(wrong + 1);
    }
    if (shown)
        return QStringLiteral("Lösung gezeigt");
    return QStringLiteral("nicht beantwortet");
}
