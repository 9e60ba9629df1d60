// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/taskkinds.h"

#include "algebra/reader.h"
#include "identity/identity.h"
#include "practice/choiceboxes.h"

// All of them in the first window, a formula's own in its window, none for
// the others.
std::vector<algebratasks::BinomialFormula> binomialsOf(const Identity &identity)
{
    using algebratasks::BinomialFormula;
    if (identity.ofFirstWindow)
        return {BinomialFormula::SquareOfSum, BinomialFormula::SquareOfDifference, BinomialFormula::SumTimesDifference,
                BinomialFormula::CubeOfSum, BinomialFormula::CubeOfDifference};
    if (const auto formula = algebratasks::binomialFormulaOf(identity.product))
        return {*formula};
    return {};
}

namespace {

// Completing the square belongs to the squares: the first window's, those
// of a sum and a difference, and the completed square x² + px itself.
bool completesSquares(const Identity &identity)
{
    using algebratasks::BinomialFormula;
    if (identity.ofFirstWindow)
        return true;
    const auto formula = algebratasks::binomialFormulaOf(identity.product);
    if (formula == BinomialFormula::SquareOfSum || formula == BinomialFormula::SquareOfDifference)
        return true;
    const algebra::AlgebraReading completed = algebra::readAlgebra(u"x² + px");
    return identity.expanded.polynomial() == completed.polynomial;
}

} // namespace

std::optional<algebratasks::AlgebraKind> algebraKindOf(TaskKind kind)
{
    using algebratasks::AlgebraKind;
    switch (kind) {
    case TaskKind::Values:
        break;
    case TaskKind::Expand:
        return AlgebraKind::Expand;
    case TaskKind::Factor:
        return AlgebraKind::Factor;
    case TaskKind::Gaps:
        return AlgebraKind::Gaps;
    case TaskKind::Mental:
        return AlgebraKind::Mental;
    case TaskKind::CompleteSquare:
        return AlgebraKind::CompleteSquare;
    }
    return std::nullopt;
}

QString taskKindName(TaskKind kind)
{
    switch (kind) {
    case TaskKind::Values:
        break;
    case TaskKind::Expand:
        return QStringLiteral("Ausmultiplizieren");
    case TaskKind::Factor:
        return QStringLiteral("Faktorisieren");
    case TaskKind::Gaps:
        return QStringLiteral("Lücken füllen");
    case TaskKind::Mental:
        return QStringLiteral("Kopfrechnen");
    case TaskKind::CompleteSquare:
        return QStringLiteral("Quadratische Ergänzung");
    }
    return QStringLiteral("Zahlenwerte");
}

QStringList levelNamesOf(TaskKind kind)
{
    switch (kind) {
    case TaskKind::Values:
        break;
    case TaskKind::Expand:
    case TaskKind::Factor:
        return {QStringLiteral("Einfache Terme wie (x + 3)²"), QStringLiteral("Mit Vorzahlen wie (2x − 3y)²"),
                QStringLiteral("Mit Dezimalzahlen und Brüchen"), QStringLiteral("Gemischt, mit Faktor vor der Klammer")};
    case TaskKind::Gaps:
        return {QStringLiteral("Eine Lücke wie (x + 3)² = x² + □ + 9"), QStringLiteral("Zwei Lücken mit Vorzahlen"),
                QStringLiteral("Zwei Lücken mit Dezimalzahlen und Brüchen"), QStringLiteral("Drei Lücken, auch hoch 3")};
    case TaskKind::Mental:
        return {QStringLiteral("Nahe bei Zehnern wie 49²"), QStringLiteral("Zehner und bis zu drei wie 21 · 19"),
                QStringLiteral("Nahe bei 100 und 1000 wie 103²"), QStringLiteral("Dezimalzahlen und hoch 3 wie 2,9²")};
    case TaskKind::CompleteSquare:
        return {QStringLiteral("Gerade Zahl vor x wie x² + 6x + 2"), QStringLiteral("Ungerade Zahl vor x wie x² − 5x + 3"),
                QStringLiteral("Dezimalzahlen wie x² + 0,5x − 0,2"),
                QStringLiteral("Mit Faktor vor x² wie 0,5x² + 2x − 2")};
    }
    return taskLevelNames();
}

std::vector<TaskKind> taskKindsOf(const Identity &identity)
{
    std::vector<TaskKind> kinds{TaskKind::Values};
    if (!binomialsOf(identity).empty())
        kinds.insert(kinds.end(), {TaskKind::Expand, TaskKind::Factor, TaskKind::Gaps, TaskKind::Mental});
    if (completesSquares(identity))
        kinds.push_back(TaskKind::CompleteSquare);
    return kinds;
}
