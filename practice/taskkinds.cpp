// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/taskkinds.h"

#include "algebra/reader.h"
#include "identity/identity.h"
#include "practice/choiceboxes.h"

#include <QCoreApplication>

#include <array>

// All of them in the first window, a formula's own in its window, none for
// the others.
std::vector<algebratasks::BinomialFormula> binomialsOf(const Identity &identity)
{
    using algebratasks::BinomialFormula;
    // The flag is tested before the product is looked at, so the first window gets all five
    // formulas whatever its own product is.
    if (identity.ofFirstWindow)
        return {BinomialFormula::SquareOfSum, BinomialFormula::SquareOfDifference, BinomialFormula::SumTimesDifference,
                BinomialFormula::CubeOfSum, BinomialFormula::CubeOfDifference};
    if (const auto formula = algebratasks::binomialFormulaOf(identity.product))
        return {*formula};
    // An empty list is a normal result: taskKindsOf() reads it as a sign to leave out the four
    // kinds that draw on a formula.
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
    // An empty optional equals no formula, so an identity that is no binomial formula goes on to
    // the comparison below, as do the cubes and the sum times the difference.
    if (formula == BinomialFormula::SquareOfSum || formula == BinomialFormula::SquareOfDifference)
        return true;
    const algebra::AlgebraReading completed = algebra::readAlgebra(u"x² + px");
    // The polynomials are compared, not the written terms, so it is the expanded side's value as
    // algebra that decides.
    return identity.expanded.polynomial() == completed.polynomial;
}

} // namespace

// The switch has no default, which lets a compiler warn when a new kind has no case here; without
// one the kind would come out as nullopt, just like the values.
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
    // Marking only makes the text known to the translation tools and leaves the German literal as
    // it is. It is also the starting value, so Values needs no assignment below.
    const char *name = QT_TRANSLATE_NOOP("TaskKinds", "Zahlenwerte");
    switch (kind) {
    case TaskKind::Values:
        break;
    case TaskKind::Expand:
        name = QT_TRANSLATE_NOOP("TaskKinds", "Ausmultiplizieren");
        break;
    case TaskKind::Factor:
        name = QT_TRANSLATE_NOOP("TaskKinds", "Faktorisieren");
        break;
    case TaskKind::Gaps:
        name = QT_TRANSLATE_NOOP("TaskKinds", "Lücken füllen");
        break;
    case TaskKind::Mental:
        name = QT_TRANSLATE_NOOP("TaskKinds", "Kopfrechnen");
        break;
    case TaskKind::CompleteSquare:
        name = QT_TRANSLATE_NOOP("TaskKinds", "Quadratische Ergänzung");
        break;
    }
    // The context must be the one used in the marks above; where no translation is found, the
    // German text itself comes back.
    return QCoreApplication::translate("TaskKinds", name);
}

namespace {

// The levels of the algebra kinds, level 1 first, marked here and
// translated each time they are asked for.
using LevelNames = std::array<const char *, levelCount>;

// Multiplying out and factoring share these names. A table with fewer than levelCount entries
// would still compile and end in null pointers.
constexpr LevelNames expandLevels{
    QT_TRANSLATE_NOOP("TaskKinds", "Einfache Terme wie (x + 3)²"),
    QT_TRANSLATE_NOOP("TaskKinds", "Mit Vorzahlen wie (2x − 3y)²"),
    QT_TRANSLATE_NOOP("TaskKinds", "Mit Dezimalzahlen und Brüchen"),
    QT_TRANSLATE_NOOP("TaskKinds", "Gemischt, mit Faktor vor der Klammer"),
};
// In the first example the gap is the middle term, 2 · x · 3 = 6x.
constexpr LevelNames gapLevels{
    QT_TRANSLATE_NOOP("TaskKinds", "Eine Lücke wie (x + 3)² = x² + □ + 9"),
    QT_TRANSLATE_NOOP("TaskKinds", "Zwei Lücken mit Vorzahlen"),
    QT_TRANSLATE_NOOP("TaskKinds", "Zwei Lücken mit Dezimalzahlen und Brüchen"),
    QT_TRANSLATE_NOOP("TaskKinds", "Drei Lücken, auch hoch 3"),
};
// For instance 49² = (50 − 1)² = 2500 − 100 + 1 = 2401, and 21 · 19 = 20² − 1² = 399.
constexpr LevelNames mentalLevels{
    QT_TRANSLATE_NOOP("TaskKinds", "Nahe bei Zehnern wie 49²"),
    QT_TRANSLATE_NOOP("TaskKinds", "Zehner und bis zu drei wie 21 · 19"),
    QT_TRANSLATE_NOOP("TaskKinds", "Nahe bei 100 und 1000 wie 103²"),
    QT_TRANSLATE_NOOP("TaskKinds", "Dezimalzahlen und hoch 3 wie 2,9²"),
};
// An even number before x keeps the halves whole: x² + 6x + 2 = (x + 3)² − 9 + 2 = (x + 3)² − 7.
// An odd one does not: −5 gives −2,5.
constexpr LevelNames squareLevels{
    QT_TRANSLATE_NOOP("TaskKinds", "Gerade Zahl vor x wie x² + 6x + 2"),
    QT_TRANSLATE_NOOP("TaskKinds", "Ungerade Zahl vor x wie x² − 5x + 3"),
    QT_TRANSLATE_NOOP("TaskKinds", "Dezimalzahlen wie x² + 0,5x − 0,2"),
    QT_TRANSLATE_NOOP("TaskKinds", "Mit Faktor vor x² wie 0,5x² + 2x − 2"),
};

QStringList translated(const LevelNames &names)
{
    QStringList texts;
    for (const char *name : names)
        texts << QCoreApplication::translate("TaskKinds", name);
    return texts;
}

} // namespace

QStringList levelNamesOf(TaskKind kind)
{
    switch (kind) {
    case TaskKind::Values:
        break;
    case TaskKind::Expand:
    case TaskKind::Factor:
        return translated(expandLevels);
    case TaskKind::Gaps:
        return translated(gapLevels);
    case TaskKind::Mental:
        return translated(mentalLevels);
    case TaskKind::CompleteSquare:
        return translated(squareLevels);
    }
    // The values take their level names from the number tasks, not from the tables above.
    return taskLevelNames();
}

std::vector<TaskKind> taskKindsOf(const Identity &identity)
{
    std::vector<TaskKind> kinds{TaskKind::Values};
    if (!binomialsOf(identity).empty())
        kinds.insert(kinds.end(), {TaskKind::Expand, TaskKind::Factor, TaskKind::Gaps, TaskKind::Mental});
    // Asked separately from the formulas, since x² + px qualifies by its polynomial alone, while a
    // cube has formula tasks but no square to complete.
    if (completesSquares(identity))
        kinds.push_back(TaskKind::CompleteSquare);
    return kinds;
}
