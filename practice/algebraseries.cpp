// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/algebraseries.h"

#include "practice/taskkinds.h"

#include "algebra/notation.h"
#include "textbridge/utf16text.h"

#include <algorithm>

using algebratasks::AlgebraKind;
using algebratasks::AlgebraTask;
using algebratasks::AlgebraVerdict;
using algebratasks::BinomialFormula;
using algebratasks::TypicalError;

namespace {

QString text(const std::u16string &written)
{
    return qStringOf(written);
}

bool isDifference(BinomialFormula formula)
{
    return formula == BinomialFormula::SquareOfDifference || formula == BinomialFormula::CubeOfDifference;
}

// The square or cube of a summand as the task's numbers make it:
// "(3x)² = 9x²".
QString raised(const algebra::Expression &summand, unsigned exponent)
{
    const algebra::Expression power = algebra::Expression::powerOf(summand, exponent);
    return text(algebra::written(power)) + QStringLiteral(" = ") + text(algebra::written(power.polynomial()));
}

// The summand of the task whose number a pupil forgets to raise.
const algebra::Expression &summandWithNumber(const algebratasks::BinomialItem &item)
{
    const auto hasNumber = [](const algebra::Expression &summand) {
        const algebra::Polynomial value = summand.polynomial();
        return value.terms().size() == 1 && !value.terms().begin()->first.isOne()
               && value.terms().begin()->second.abs() != algebra::Rational(1);
    };
    return hasNumber(item.first) ? item.first : item.second;
}

} // namespace

AlgebraSeries::AlgebraSeries(std::vector<AlgebraTask> tasks)
    : m_tasks(std::move(tasks))
    , m_wrong(m_tasks.size(), 0)
    , m_solved(m_tasks.size(), false)
    , m_answers(m_tasks.size())
{
}

// Every answer goes into the record with what it was taken for.
AlgebraSeries::Reply AlgebraSeries::recorded(const QString &typed, Reply reply)
{
    m_answers[std::size_t(m_index)].push_back(recordedAnswer(typed, reply.outcome, reply.text));
    return reply;
}

std::vector<PracticeRecord::Task> AlgebraSeries::recordedTasks() const
{
    std::vector<PracticeRecord::Task> tasks;
    for (std::size_t i = 0; i < m_tasks.size() && int(i) <= m_index; ++i) {
        const bool shown = !m_solved[i] && m_wrong[i] >= 3;
        // Hints are the replies to wrong answers before the solution.
        const int hints = std::min(m_wrong[i], 2);
        tasks.push_back({taskText(m_tasks[i]), m_answers[i], hints, recordedResult(m_solved[i], shown, m_wrong[i])});
    }
    return tasks;
}

QString AlgebraSeries::kindsText() const
{
    QStringList kinds;
    for (const AlgebraTask &task : m_tasks)
        for (TaskKind kind :
             {TaskKind::Expand, TaskKind::Factor, TaskKind::Gaps, TaskKind::Mental, TaskKind::CompleteSquare})
            if (algebraKindOf(kind) == task.kind && !kinds.contains(taskKindName(kind)))
                kinds << taskKindName(kind);
    return kinds.join(QStringLiteral(", "));
}

QString AlgebraSeries::taskText(const AlgebraTask &task)
{
    const QString given = text(task.given());
    switch (task.kind) {
    case AlgebraKind::Expand:
        return QStringLiteral("Multipliziere aus: %1").arg(given);
    case AlgebraKind::Factor:
        return QStringLiteral("Faktorisiere: %1").arg(given);
    case AlgebraKind::CompleteSquare:
        return QStringLiteral("Schreibe in Scheitelpunktform: %1").arg(given);
    case AlgebraKind::Gaps:
        return QStringLiteral("Fülle die Lücken: %1").arg(given);
    case AlgebraKind::Mental:
        break;
    }
    return QStringLiteral("Rechne im Kopf: %1").arg(given);
}

QString AlgebraSeries::question() const
{
    if (isOver())
        return QString();
    return QStringLiteral("Aufgabe %1 von %2: %3").arg(m_index + 1).arg(count()).arg(taskText(task()));
}

QString AlgebraSeries::errorText(TypicalError error, const AlgebraTask &task)
{
    const algebratasks::BinomialItem &item = task.item.item;
    const bool difference = isDifference(item.formula);
    const QString factor = text(algebra::written(item.factor));
    switch (error) {
    case TypicalError::MiddleTermMissing:
        return difference ? QStringLiteral("Der Mittelterm −2ab fehlt: (a − b)² ist nicht a² + b².")
                          : QStringLiteral("Der Mittelterm 2ab fehlt: (a + b)² ist nicht a² + b².");
    case TypicalError::MiddleTermNotDoubled:
        return QStringLiteral("Der Mittelterm ist 2ab, nicht ab: Im Bild sind es zwei Streifen ab.");
    case TypicalError::MiddleTermSign:
        return QStringLiteral("Das Vorzeichen des Mittelterms stimmt nicht.");
    case TypicalError::LastTermNegative:
        return QStringLiteral("Das Vorzeichen von b² stimmt nicht: Ein Quadrat ist nie negativ.");
    case TypicalError::DifferenceOfSquares:
        return QStringLiteral("(a − b)² ist nicht a² − b²: Der Mittelterm −2ab fehlt, und b² kommt mit Plus.");
    case TypicalError::CoefficientNotSquared: {
        const unsigned exponent = algebratasks::isCube(item.formula) ? 3 : 2;
        return QStringLiteral("Die Zahl vor der Variablen wird mit potenziert: %1.")
            .arg(raised(summandWithNumber(item), exponent));
    }
    case TypicalError::NegativeSquared:
        return QStringLiteral("Das Quadrat einer negativen Zahl ist positiv: %1, wie (−3)² = 9 (aber −3² = −9).")
            .arg(raised(item.first, 2));
    case TypicalError::SumTimesDifferenceSign:
        return QStringLiteral("Das Vorzeichen von b² stimmt nicht: Bei (a + b)(a − b) wird b² abgezogen.");
    case TypicalError::MixedTermsLeft:
        return QStringLiteral("Bei (a + b)(a − b) heben sich ab und −ab auf: Es bleibt kein Mittelterm.");
    case TypicalError::OnlyCubes:
        return difference ? QStringLiteral("(a − b)³ ist nicht a³ − b³: Es fehlen die Terme mit a²b und ab².")
                          : QStringLiteral("(a + b)³ ist nicht a³ + b³: Es fehlen die Terme mit a²b und ab².");
    case TypicalError::CubeWithoutThrees:
        return QStringLiteral("Die Terme a²b und ab² kommen je dreimal vor: 3a²b und 3ab².");
    case TypicalError::CubeSigns:
        return QStringLiteral("Die Vorzeichen stimmen nicht: Bei (a − b)³ wechseln sie sich ab, +, −, +, −.");
    case TypicalError::FactorNotOnEveryTerm:
        return QStringLiteral("Der Faktor %1 vor der Klammer gilt für jeden Term.").arg(factor);
    case TypicalError::FactorForgotten:
        return QStringLiteral("Der Faktor %1 vor der Klammer fehlt.").arg(factor);
    case TypicalError::DifferenceAsSquare:
        return QStringLiteral("a² − b² ist kein Quadrat einer Klammer, sondern ein Produkt aus einer Summe und "
                              "einer Differenz.");
    case TypicalError::SquareAsDifference:
        return QStringLiteral("Der Term hat einen Mittelterm: Er ist das Quadrat einer Klammer, nicht a² − b².");
    case TypicalError::FactorSign:
        return QStringLiteral("Das Vorzeichen in der Klammer stimmt nicht: Es ist das Vorzeichen des Mittelterms.");
    case TypicalError::ForcedFactoring: {
        if (task.item.middleInstead && task.item.middleInstead->isZero())
            return QStringLiteral("Eine Summe von Quadraten wie a² + b² lässt sich nicht faktorisieren.");
        const algebra::Polynomial middle =
            algebra::Polynomial(2) * item.first.polynomial() * item.second.polynomial();
        return QStringLiteral("Für ein Quadrat müsste der Mittelterm %1 sein: Das ist keine binomische Formel.")
            .arg(text(algebra::written(middle)));
    }
    case TypicalError::ClaimedNotFactorable:
        return QStringLiteral("Doch, der Term lässt sich mit einer binomischen Formel faktorisieren.");
    case TypicalError::SquareNotTakenAway:
        return QStringLiteral("Die Ergänzung (p/2)² muss auch wieder abgezogen werden, sonst ändert sich der Term.");
    case TypicalError::SquareAdded:
        return QStringLiteral("Die Ergänzung (p/2)² wird nach der Klammer abgezogen, nicht addiert.");
    case TypicalError::HalfWithWrongSign:
        return QStringLiteral("Das Vorzeichen in der Klammer stimmt nicht: Es ist das Vorzeichen von p.");
    case TypicalError::NotHalved:
        return QStringLiteral("In die Klammer kommt die Hälfte von p, nicht p.");
    case TypicalError::FactorNotOnSquare:
        return QStringLiteral("Die Ergänzung steht in der Klammer mit dem Faktor %1: Sie wird mal %1 abgezogen.")
            .arg(text(algebra::written(task.vertex.factor)));
    }
    return QString();
}

QString AlgebraSeries::formulaHint(const AlgebraTask &task)
{
    if (task.kind == AlgebraKind::CompleteSquare) {
        const algebratasks::VertexItem &vertex = task.vertex;
        const QString p = text(algebra::written(algebra::Rational(2) * vertex.shift));
        const QString formula = QStringLiteral("x² + px = (x + p/2)² − (p/2)² mit p = %1.").arg(p);
        if (vertex.factor == algebra::Rational(1))
            return formula;
        return QStringLiteral("Klammere zuerst %1 aus, dann %2").arg(text(algebra::written(vertex.factor)), formula);
    }
    const algebratasks::BinomialItem &item = task.item.item;
    const QString summands = QStringLiteral("mit a = %1 und b = %2")
                                 .arg(text(algebra::written(item.first)), text(algebra::written(item.second)));
    const QString formula = text(algebratasks::formulaText(item.formula));
    if (task.kind == AlgebraKind::Factor && !task.item.factorable())
        return QStringLiteral("Vergleiche mit %1 %2.").arg(formula, summands);
    if (item.factor != algebra::Rational(1)) {
        const QString factor = text(algebra::written(item.factor));
        return task.kind == AlgebraKind::Expand
                   ? QStringLiteral("Erst die Klammer, dann mal %1: %2 %3.").arg(factor, formula, summands)
                   : QStringLiteral("Klammere zuerst %1 aus, dann %2 %3.").arg(factor, formula, summands);
    }
    return QStringLiteral("%1 %2.").arg(formula, summands);
}

QStringList AlgebraSeries::workingOf(const AlgebraTask &task)
{
    QStringList lines;
    if (task.kind == AlgebraKind::CompleteSquare) {
        for (const std::u16string &line : task.working())
            lines << text(line);
        lines << QStringLiteral("Scheitelpunkt %1").arg(text(task.vertex.vertex()));
        return lines;
    }
    if (task.kind == AlgebraKind::Factor && !task.item.factorable()) {
        const algebratasks::BinomialItem &item = task.item.item;
        const QString given = text(task.given());
        if (task.item.middleInstead->isZero())
            return {QStringLiteral("%1 ist eine Summe von Quadraten ohne Mittelterm: nicht faktorisierbar.").arg(given)};
        const algebra::Polynomial middle =
            algebra::Polynomial(2) * item.first.polynomial() * item.second.polynomial();
        return {QStringLiteral("%1: %2 und %3,").arg(given, raised(item.first, 2), raised(item.second, 2)),
                QStringLiteral("für ein Quadrat müsste der Mittelterm %1 sein: nicht faktorisierbar.")
                    .arg(text(algebra::written(middle)))};
    }
    for (const std::u16string &line : task.working())
        lines << text(line);
    return lines;
}

AlgebraSeries::Reply AlgebraSeries::judged(const AlgebraVerdict &verdict, const QString &typed)
{
    const AlgebraTask &current = task();
    switch (verdict.kind) {
    case AlgebraVerdict::Kind::Unreadable: {
        const algebra::ReadError &error = *verdict.readError;
        // "Lücke 2: …" where a task has gaps.
        const QString where = verdict.gap >= 0 && current.gapItem.gaps.size() > 1
                                  ? QStringLiteral("Lücke %1: ").arg(verdict.gap + 1)
                                  : QString();
        if (error.kind == algebra::ReadError::Kind::Empty)
            return {Outcome::NoAnswer, where + QStringLiteral("Bitte einen Term eingeben."), -1, verdict.gap};
        return {Outcome::NoAnswer, where + text(algebra::germanMessage(error)), int(error.at), verdict.gap};
    }
    case AlgebraVerdict::Kind::NotInForm:
        switch (current.kind) {
        case AlgebraKind::Expand:
            return {Outcome::NoAnswer,
                    QStringLiteral("Noch nicht ausmultipliziert: Löse die Klammern auf und fasse zusammen."), -1};
        case AlgebraKind::Factor:
            return {Outcome::NoAnswer, QStringLiteral("Noch nicht faktorisiert: Schreibe den Term als Produkt."), -1};
        case AlgebraKind::CompleteSquare:
            return {Outcome::NoAnswer,
                    current.vertex.factor == algebra::Rational(1)
                        ? QStringLiteral("Noch nicht in Scheitelpunktform: Schreibe den Term als (x + d)² + e.")
                        : QStringLiteral("Noch nicht in Scheitelpunktform: Schreibe den Term als a(x + d)² + e."),
                    -1};
        case AlgebraKind::Mental:
        case AlgebraKind::Gaps:
            break;
        }
        return {Outcome::NoAnswer,
                QStringLiteral("Noch nicht gerechnet: Schreibe die Zahl oder den Weg mit einer binomischen Formel."),
                -1};
    case AlgebraVerdict::Kind::Right:
        m_solved[std::size_t(m_index)] = true;
        m_done = true;
        if (current.kind == AlgebraKind::Factor && !current.item.factorable())
            return {Outcome::Right, QStringLiteral("Richtig! %1 lässt sich nicht faktorisieren.").arg(text(current.given())),
                    -1};
        if (current.kind == AlgebraKind::Gaps)
            return {Outcome::Right, QStringLiteral("Richtig! %1").arg(text(current.gapItem.whole())), -1};
        if (current.kind == AlgebraKind::CompleteSquare)
            return {Outcome::Right,
                    QStringLiteral("Richtig! %1 = %2, Scheitelpunkt %3")
                        .arg(text(current.given()), text(current.answer()), text(current.vertex.vertex())),
                    -1};
        return {Outcome::Right,
                QStringLiteral("Richtig! %1 = %2").arg(text(current.given()), text(current.answer())), -1};
    case AlgebraVerdict::Kind::Wrong:
        break;
    }
    int &wrong = m_wrong[std::size_t(m_index)];
    ++wrong;
    QString diagnosis;
    if (verdict.error)
        diagnosis = errorText(*verdict.error, current);
    else if (current.kind == AlgebraKind::Gaps)
        diagnosis = current.gapItem.gaps.size() > 1
                        ? QStringLiteral("Lücke %1 stimmt noch nicht.").arg(std::max(verdict.gap, 0) + 1)
                        : QStringLiteral("Die Lücke stimmt noch nicht.");
    else if (current.kind == AlgebraKind::Factor && !current.item.factorable())
        diagnosis = QStringLiteral("Lässt sich der Term nicht faktorisieren, dann wähle „nicht faktorisierbar“.");
    else if (current.kind == AlgebraKind::Factor || current.kind == AlgebraKind::CompleteSquare) {
        // An honest hint: what the answer multiplies out to.
        const algebra::AlgebraReading reading = algebra::readAlgebra(typed.toStdU16String());
        diagnosis = QStringLiteral("Zur Probe ausmultipliziert ergibt deine Antwort %1.")
                        .arg(text(algebra::written(reading.polynomial)));
    } else if (current.kind == AlgebraKind::Mental)
        diagnosis = QStringLiteral("Zerlege die Zahl in eine runde Zahl und einen kleinen Rest.");
    else
        diagnosis = QStringLiteral("Rechne Term für Term nach.");
    if (wrong == 1)
        return {Outcome::Hint, QStringLiteral("Falsch. ") + diagnosis, -1, verdict.gap, verdict.error};
    if (wrong == 2)
        return {Outcome::Hint, QStringLiteral("Falsch. %1 Tipp: %2").arg(diagnosis, formulaHint(current)), -1,
                verdict.gap, verdict.error};
    m_done = true;
    const QString answerText = current.kind == AlgebraKind::Factor && !current.item.factorable()
                                   ? QStringLiteral("„nicht faktorisierbar“")
                                   : text(current.answer());
    return {Outcome::Shown,
            QStringLiteral("Falsch. Richtig ist %1:\n%2").arg(answerText, workingOf(current).join(QLatin1Char('\n'))),
            -1, verdict.gap, verdict.error};
}

AlgebraSeries::Reply AlgebraSeries::answer(const QString &typed)
{
    if (isOver() || m_done)
        return {};
    return recorded(typed, judged(algebratasks::checkAnswer(task(), typed.toStdU16String()), typed));
}

AlgebraSeries::Reply AlgebraSeries::answerGaps(const QStringList &typed)
{
    if (isOver() || m_done)
        return {};
    std::vector<std::u16string> gaps;
    for (const QString &gap : typed)
        gaps.push_back(gap.toStdU16String());
    return recorded(typed.join(QStringLiteral("; ")), judged(algebratasks::checkGaps(task(), gaps), QString()));
}

AlgebraSeries::Reply AlgebraSeries::notFactorable()
{
    if (isOver() || m_done)
        return {};
    return recorded(QString::fromUtf16(algebratasks::notFactorableText.data(),
                                       qsizetype(algebratasks::notFactorableText.size())),
                    judged(algebratasks::checkNotFactorable(task()), QString()));
}

void AlgebraSeries::next()
{
    if (isOver())
        return;
    ++m_index;
    m_done = false;
}

int AlgebraSeries::rightAtFirstTry() const
{
    int right = 0;
    for (std::size_t i = 0; i < m_tasks.size(); ++i)
        right += m_solved[i] && m_wrong[i] == 0;
    return right;
}

QString AlgebraSeries::summary() const
{
    QString result = QStringLiteral("Geschafft: %1 Aufgaben. Beim ersten Versuch richtig: %2.")
                         .arg(count())
                         .arg(rightAtFirstTry());
    QStringList again;
    for (std::size_t i = 0; i < m_tasks.size(); ++i)
        if (m_wrong[i] > 0)
            again << text(m_tasks[i].given());
    if (again.isEmpty())
        return result + QStringLiteral(" Kein Fehler!");
    return result + QStringLiteral(" Noch einmal üben: ") + again.join(QStringLiteral("; ")) + QLatin1Char('.');
}
