// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/practicerecord.h"

#include <QCoreApplication>

// Turns the outcome of one answer, and then of a whole task, into the translated phrases the
// record keeps. PracticeSeries calls the first function as each answer is judged and the second
// when it lists its tasks. Only an answer that was not counted carries its reply along; hints and
// workings are left out.
PracticeRecord::Answer recordedAnswer(const QString &typed, PracticeOutcome outcome, const QString &reply)
{
    switch (outcome) {
    case PracticeOutcome::NoAnswer:
        return {typed, QCoreApplication::translate("PracticeRecord", "nicht gewertet: %1").arg(reply)};
    case PracticeOutcome::Right:
        return {typed, QCoreApplication::translate("PracticeRecord", "richtig")};
    case PracticeOutcome::Hint:
        return {typed, QCoreApplication::translate("PracticeRecord", "falsch")};
    case PracticeOutcome::Shown:
        break;
    }
    return {typed, QCoreApplication::translate("PracticeRecord", "falsch, Lösung gezeigt")};
}

QString recordedResult(bool solved, bool shown, int wrong)
{
    // Solved is tested first, so it wins over shown. The wrong answers came before the right one:
    // wrong = 1 means the second try.
    if (solved) {
        switch (wrong) {
        case 0:
            return QCoreApplication::translate("PracticeRecord", "beim ersten Versuch richtig");
        case 1:
            return QCoreApplication::translate("PracticeRecord", "beim zweiten Versuch richtig");
        case 2:
            return QCoreApplication::translate("PracticeRecord", "beim dritten Versuch richtig");
        default:
            break;
        }
        // Four tries and more: the plural forms of the language.
        const int tries = wrong + 1;
        return QCoreApplication::translate("PracticeRecord", "richtig nach %n Versuchen", nullptr, tries);
    }
    if (shown)
        return QCoreApplication::translate("PracticeRecord", "Lösung gezeigt");
    // Also reached after a hint: in PracticeSeries one wrong answer without a right one is not yet
    // shown.
    return QCoreApplication::translate("PracticeRecord", "nicht beantwortet");
}
