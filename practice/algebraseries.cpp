// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/algebraseries.h"

#include "practice/taskkinds.h"

#include "algebra/notation.h"
#include "textbridge/utf16text.h"

#include <QCoreApplication>

#include <algorithm>

using algebratasks::AlgebraKind;
using algebratasks::AlgebraTask;
using algebratasks::AlgebraVerdict;
using algebratasks::BinomialFormula;
using algebratasks::TypicalError;

namespace {

// Runs a series of algebra tasks for one pupil: it words the current task, turns the verdict on an
// answer into a reply and sums up at the end. The three ways to answer each have the input
// checked, pass the verdict to judged, which moves the counts and picks the text, and store the
// outcome through recorded. The counts of wrong answers, the solved flags and the answers run
// parallel to the tasks and share one index. A task closes on the right answer or the third wrong
// one, and next must be called before another answer is taken. The static functions make their
// texts from a task alone and touch no state.
QString text(const std::u16string &written)
{
    return qStringOf(written);
}

// Chooses the minus wording in errorText. Every formula other than these two gives false and so
// takes the plus wording where there is a choice.
bool isDifference(BinomialFormula formula)
{
    return formula == BinomialFormula::SquareOfDifference || formula == BinomialFormula::CubeOfDifference;
}

// The square or cube of a summand as the task's numbers make it:
// "(3x)² = 9x²".
QString raised(const algebra::Expression &summand, unsigned exponent)
{
    // The power is kept as an expression so that the left side can be written with its bracket;
    // polynomial() works it out for the right side.
    const algebra::Expression power = algebra::Expression::powerOf(summand, exponent);
    return text(algebra::written(power)) + QStringLiteral(" = ") + text(algebra::written(power.polynomial()));
}

// The summand of the task whose number a pupil forgets to raise.
const algebra::Expression &summandWithNumber(const algebratasks::BinomialItem &item)
{
    // True for a single term with a variable and a coefficient other than 1 and −1: 3x passes,
    // while x, −x and the bare number 5 do not. The size is tested first so that begin() is not
    // read on a polynomial without terms.
    const auto hasNumber = [](const algebra::Expression &summand) {
        const algebra::Polynomial value = summand.polynomial();
        return value.terms().size() == 1 && !value.terms().begin()->first.isOne()
               && value.terms().begin()->second.abs() != algebra::Rational(1);
    };
    // The second summand is returned untested when the first does not qualify: for (x + 3y)² the
    // result is 3y. The reference points into the item, which must outlive it.
    return hasNumber(item.first) ? item.first : item.second;
}

} // namespace

// The three vectors are sized from m_tasks, not from the parameter, which has been moved from by
// then. This needs m_tasks to stay the first of these members in the class. An empty list gives a
// series that is over at once, as index 0 is not below count 0.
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
    // Runs after judged and before next, so m_index is still the task that was answered. Replies
    // of the kind NoAnswer are kept as well, although they do not count as wrong.
    m_answers[std::size_t(m_index)].push_back(recordedAnswer(typed, reply.outcome, reply.text));
    return reply;
}

std::vector<PracticeRecord::Task> AlgebraSeries::recordedTasks() const
{
    std::vector<PracticeRecord::Task> tasks;
    // Goes up to the task at hand, which is included even if nothing has been answered yet. At the
    // end of the series m_index equals the number of tasks, and the size check ends the loop.
    for (std::size_t i = 0; i < m_tasks.size() && int(i) <= m_index; ++i) {
        // There is no flag for a shown solution: it follows from three wrong answers without a
        // solved task, because judged closes the task at the third.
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
    // A task carries an AlgebraKind, while the names belong to TaskKind, so the five algebra kinds
    // are mapped and compared. Each name is taken once, in the order in which the tasks first
    // bring it up; an empty series gives an empty text.
    for (const AlgebraTask &task : m_tasks)
        for (TaskKind kind :
             {TaskKind::Expand, TaskKind::Factor, TaskKind::Gaps, TaskKind::Mental, TaskKind::CompleteSquare})
            if (algebraKindOf(kind) == task.kind && !kinds.contains(taskKindName(kind)))
                kinds << taskKindName(kind);
    //: Between the items of a list of words
    return kinds.join(tr(", "));
}

QString AlgebraSeries::taskText(const AlgebraTask &task)
{
    const QString given = text(task.given());
    switch (task.kind) {
    case AlgebraKind::Expand:
        return tr("Multipliziere aus: %1").arg(given);
    case AlgebraKind::Factor:
        return tr("Faktorisiere: %1").arg(given);
    case AlgebraKind::CompleteSquare:
        return tr("Schreibe in Scheitelpunktform: %1").arg(given);
    case AlgebraKind::Gaps:
        return tr("Fülle die Lücken: %1").arg(given);
    // Leaves the switch for the last return, so that the function ends in a text on every path.
    case AlgebraKind::Mental:
        break;
    }
    return tr("Rechne im Kopf: %1").arg(given);
}

QString AlgebraSeries::question() const
{
    // Must come before task(), which indexes the tasks without a check and would read past the end
    // once the series is over.
    if (isOver())
        return QString();
    //: %3 what the task asks ("Multipliziere aus: (2x − 3y)²")
    return tr("Aufgabe %1 von %2: %3").arg(m_index + 1).arg(count()).arg(taskText(task()));
}

QString AlgebraSeries::errorText(TypicalError error, const AlgebraTask &task)
{
    const algebratasks::BinomialItem &item = task.item.item;
    const bool difference = isDifference(item.formula);
    const QString factor = text(algebra::written(item.factor));
    // Most texts are fixed; those with a marker take their terms from this task. An error that no
    // case names ends in the empty text after the switch.
    switch (error) {
    case TypicalError::MiddleTermMissing:
        return difference ? tr("Der Mittelterm −2ab fehlt: (a − b)² ist nicht a² + b².")
                          : tr("Der Mittelterm 2ab fehlt: (a + b)² ist nicht a² + b².");
    case TypicalError::MiddleTermNotDoubled:
        return tr("Der Mittelterm ist 2ab, nicht ab: Im Bild sind es zwei Streifen ab.");
    case TypicalError::MiddleTermSign:
        return tr("Das Vorzeichen des Mittelterms stimmt nicht.");
    case TypicalError::LastTermNegative:
        return tr("Das Vorzeichen von b² stimmt nicht: Ein Quadrat ist nie negativ.");
    case TypicalError::DifferenceOfSquares:
        return tr("(a − b)² ist nicht a² − b²: Der Mittelterm −2ab fehlt, und b² kommt mit Plus.");
    case TypicalError::CoefficientNotSquared: {
        // For (2x + 1)³ the exponent is 3 and the reply shows (2x)³ = 8x³; for (2x + 1)² it shows
        // (2x)² = 4x².
        const unsigned exponent = algebratasks::isCube(item.formula) ? 3 : 2;
        return tr("Die Zahl vor der Variablen wird mit potenziert: %1.")
            .arg(raised(summandWithNumber(item), exponent));
    }
    // Shows the first summand squared: for (−3x + 2)² the reply holds (−3x)² = 9x².
    case TypicalError::NegativeSquared:
        return tr("Das Quadrat einer negativen Zahl ist positiv: %1, wie (−3)² = 9 (aber −3² = −9).")
            .arg(raised(item.first, 2));
    case TypicalError::SumTimesDifferenceSign:
        return tr("Das Vorzeichen von b² stimmt nicht: Bei (a + b)(a − b) wird b² abgezogen.");
    case TypicalError::MixedTermsLeft:
        return tr("Bei (a + b)(a − b) heben sich ab und −ab auf: Es bleibt kein Mittelterm.");
    case TypicalError::OnlyCubes:
        return difference ? tr("(a − b)³ ist nicht a³ − b³: Es fehlen die Terme mit a²b und ab².")
                          : tr("(a + b)³ ist nicht a³ + b³: Es fehlen die Terme mit a²b und ab².");
    case TypicalError::CubeWithoutThrees:
        return tr("Die Terme a²b und ab² kommen je dreimal vor: 3a²b und 3ab².");
    case TypicalError::CubeSigns:
        return tr("Die Vorzeichen stimmen nicht: Bei (a − b)³ wechseln sie sich ab, +, −, +, −.");
    case TypicalError::FactorNotOnEveryTerm:
        return tr("Der Faktor %1 vor der Klammer gilt für jeden Term.").arg(factor);
    case TypicalError::FactorForgotten:
        return tr("Der Faktor %1 vor der Klammer fehlt.").arg(factor);
    case TypicalError::DifferenceAsSquare:
        return tr("a² − b² ist kein Quadrat einer Klammer, sondern ein Produkt aus einer Summe und "
                  "einer Differenz.");
    case TypicalError::SquareAsDifference:
        return tr("Der Term hat einen Mittelterm: Er ist das Quadrat einer Klammer, nicht a² − b².");
    case TypicalError::FactorSign:
        return tr("Das Vorzeichen in der Klammer stimmt nicht: Es ist das Vorzeichen des Mittelterms.");
    case TypicalError::ForcedFactoring: {
        if (task.item.middleInstead && task.item.middleInstead->isZero())
            return tr("Eine Summe von Quadraten wie a² + b² lässt sich nicht faktorisieren.");
        // The 2ab that a square would need: with a = 2x and b = 3y it is 12xy.
        const algebra::Polynomial middle =
            algebra::Polynomial(2) * item.first.polynomial() * item.second.polynomial();
        return tr("Für ein Quadrat müsste der Mittelterm %1 sein: Das ist keine binomische Formel.")
            .arg(text(algebra::written(middle)));
    }
    case TypicalError::ClaimedNotFactorable:
        return tr("Doch, der Term lässt sich mit einer binomischen Formel faktorisieren.");
    case TypicalError::SquareNotTakenAway:
        return tr("Die Ergänzung (p/2)² muss auch wieder abgezogen werden, sonst ändert sich der Term.");
    case TypicalError::SquareAdded:
        return tr("Die Ergänzung (p/2)² wird nach der Klammer abgezogen, nicht addiert.");
    case TypicalError::HalfWithWrongSign:
        return tr("Das Vorzeichen in der Klammer stimmt nicht: Es ist das Vorzeichen von p.");
    case TypicalError::NotHalved:
        return tr("In die Klammer kommt die Hälfte von p, nicht p.");
    case TypicalError::FactorNotOnSquare:
        // The single arg call fills both places marked %1. The factor is that of the vertex form,
        // not the one read from the binomial item above.
        return tr("Die Ergänzung steht in der Klammer mit dem Faktor %1: Sie wird mal %1 abgezogen.")
            .arg(text(algebra::written(task.vertex.factor)));
    }
    return QString();
}

QString AlgebraSeries::formulaHint(const AlgebraTask &task)
{
    // Handled first and apart, since the hint for this kind is made from the vertex item and not
    // from a binomial formula.
    if (task.kind == AlgebraKind::CompleteSquare) {
        const algebratasks::VertexItem &vertex = task.vertex;
        // The shift is half of p, so it is doubled to name p: a shift of −3 gives p = −6, and the
        // pupil gets back to the bracket (x − 3) by halving.
        const QString p = text(algebra::written(algebra::Rational(2) * vertex.shift));
        if (vertex.factor == algebra::Rational(1))
            return tr("x² + px = (x + p/2)² − (p/2)² mit p = %1.").arg(p);
        return tr("Klammere zuerst %1 aus, dann x² + px = (x + p/2)² − (p/2)² mit p = %2.")
            .arg(text(algebra::written(vertex.factor)), p);
    }
    // Each sentence whole, with the formula and its a and b.
    const algebratasks::BinomialItem &item = task.item.item;
    const QString first = text(algebra::written(item.first));
    const QString second = text(algebra::written(item.second));
    const QString formula = text(algebratasks::formulaText(item.formula));
    // Tested before the factor, so the hint for a term that cannot be factored names only the
    // formula with a and b, even where a factor is set.
    if (task.kind == AlgebraKind::Factor && !task.item.factorable())
        //: %1 a binomial formula, %2 and %3 what a and b are in the task
        return tr("Vergleiche mit %1 mit a = %2 und b = %3.").arg(formula, first, second);
    // The order of the steps depends on the direction: for 3(x + 2)² multiplying out does the
    // bracket first and the 3 last, whereas the other kinds take the 3 out first.
    if (item.factor != algebra::Rational(1)) {
        const QString factor = text(algebra::written(item.factor));
        //: %1 the factor before the bracket, %2 a binomial formula, %3 and %4
        //: what a and b are in the task
        return task.kind == AlgebraKind::Expand
                   ? tr("Erst die Klammer, dann mal %1: %2 mit a = %3 und b = %4.").arg(factor, formula, first, second)
                   : tr("Klammere zuerst %1 aus, dann %2 mit a = %3 und b = %4.").arg(factor, formula, first, second);
    }
    //: %1 a binomial formula, %2 and %3 what a and b are in the task
    return tr("%1 mit a = %2 und b = %3.").arg(formula, first, second);
}

QStringList AlgebraSeries::workingOf(const AlgebraTask &task)
{
    QStringList lines;
    // The vertex is added as a last line of its own, because the task's working does not end with
    // this sentence.
    if (task.kind == AlgebraKind::CompleteSquare) {
        for (const std::u16string &line : task.working())
            lines << text(line);
        lines << tr("Scheitelpunkt %1").arg(text(task.vertex.vertex()));
        return lines;
    }
    if (task.kind == AlgebraKind::Factor && !task.item.factorable()) {
        const algebratasks::BinomialItem &item = task.item.item;
        const QString given = text(task.given());
        // A middle term of zero means a bare sum of squares such as x² + 9. Any other one is set
        // against the middle term that a square would need.
        if (task.item.middleInstead->isZero())
            return {tr("%1 ist eine Summe von Quadraten ohne Mittelterm: nicht faktorisierbar.").arg(given)};
        const algebra::Polynomial middle =
            algebra::Polynomial(2) * item.first.polynomial() * item.second.polynomial();
        // One sentence on two lines.
        //: %1 the term, %2 and %3 its squares worked out, %4 the middle term a square would have
        return tr("%1: %2 und %3,\nfür ein Quadrat müsste der Mittelterm %4 sein: nicht faktorisierbar.")
            .arg(given, raised(item.first, 2), raised(item.second, 2), text(algebra::written(middle)))
            .split(QLatin1Char('\n'));
    }
    // Each line becomes an entry of its own; judged joins them with line breaks for the reply.
    for (const std::u16string &line : task.working())
        lines << text(line);
    return lines;
}

// Makes the reply and is the place where the wrong count, the solved flag and m_done change.
// Callers must have ruled out a series that is over and a task that is done. The typed text is
// read only for the fallback diagnosis of factoring and vertex form, so the other entry points may
// pass an empty one.
AlgebraSeries::Reply AlgebraSeries::judged(const AlgebraVerdict &verdict, const QString &typed)
{
    const AlgebraTask &current = task();
    switch (verdict.kind) {
    case AlgebraVerdict::Kind::Unreadable: {
        // An unreadable verdict must carry its read error. This case and the next return before
        // the count of wrong answers is touched, so the pupil can try again without losing a hint.
        const algebra::ReadError &error = *verdict.readError;
        // "Lücke 2: …" where a task has gaps.
        const bool inGap = verdict.gap >= 0 && current.gapItem.gaps.size() > 1;
        // Empty input is asked for a term instead of being called faulty, and it reports −1 as the
        // place, since there is no character to point at.
        const bool empty = error.kind == algebra::ReadError::Kind::Empty;
        const QString message = empty ? tr("Bitte einen Term eingeben.") : text(algebra::germanMessage(error));
        //: %1 the number of the gap, %2 what is wrong with what was typed there
        const QString reply = inGap ? tr("Lücke %1: %2").arg(QString::number(verdict.gap + 1), message) : message;
        return {Outcome::NoAnswer, reply, empty ? -1 : int(error.at), verdict.gap};
    }
    case AlgebraVerdict::Kind::NotInForm:
        switch (current.kind) {
        case AlgebraKind::Expand:
            return {Outcome::NoAnswer,
                    tr("Noch nicht ausmultipliziert: Löse die Klammern auf und fasse zusammen."), -1};
        case AlgebraKind::Factor:
            return {Outcome::NoAnswer, tr("Noch nicht faktorisiert: Schreibe den Term als Produkt."), -1};
        case AlgebraKind::CompleteSquare:
            // With a factor of 1 the pattern is shown without the leading a, so that the pupil
            // does not look for a factor to take out.
            return {Outcome::NoAnswer,
                    current.vertex.factor == algebra::Rational(1)
                        ? tr("Noch nicht in Scheitelpunktform: Schreibe den Term als (x + d)² + e.")
                        : tr("Noch nicht in Scheitelpunktform: Schreibe den Term als a(x + d)² + e."),
                    -1};
        case AlgebraKind::Mental:
        case AlgebraKind::Gaps:
            break;
        }
        return {Outcome::NoAnswer,
                tr("Noch nicht gerechnet: Schreibe die Zahl oder den Weg mit einer binomischen Formel."),
                -1};
    case AlgebraVerdict::Kind::Right:
        // The wrong count is left as it is: a task solved after a hint is solved but does not
        // count as right at the first try.
        m_solved[std::size_t(m_index)] = true;
        m_done = true;
        // Comes before the general text, which would set the term equal to an answer, while here
        // the answer is that there is no product.
        if (current.kind == AlgebraKind::Factor && !current.item.factorable())
            return {Outcome::Right, tr("Richtig! %1 lässt sich nicht faktorisieren.").arg(text(current.given())), -1};
        if (current.kind == AlgebraKind::Gaps)
            return {Outcome::Right, tr("Richtig! %1").arg(text(current.gapItem.whole())), -1};
        if (current.kind == AlgebraKind::CompleteSquare)
            return {Outcome::Right,
                    tr("Richtig! %1 = %2, Scheitelpunkt %3")
                        .arg(text(current.given()), text(current.answer()), text(current.vertex.vertex())),
                    -1};
        return {Outcome::Right,
                tr("Richtig! %1 = %2").arg(text(current.given()), text(current.answer())), -1};
    case AlgebraVerdict::Kind::Wrong:
        break;
    }
    // A reference, so that the increase is stored with the task. The new value decides the step
    // below: 1 gives the diagnosis, 2 adds the formula, 3 shows the solution.
    int &wrong = m_wrong[std::size_t(m_index)];
    ++wrong;
    QString diagnosis;
    // A typical error named by the verdict goes before the general advice for the kind. Among the
    // others, the term that cannot be factored must be tested before factoring in general. A gap
    // of −1 is worded as gap 1 where there are several.
    if (verdict.error)
        diagnosis = errorText(*verdict.error, current);
    else if (current.kind == AlgebraKind::Gaps)
        diagnosis = current.gapItem.gaps.size() > 1
                        ? tr("Lücke %1 stimmt noch nicht.").arg(std::max(verdict.gap, 0) + 1)
                        : tr("Die Lücke stimmt noch nicht.");
    else if (current.kind == AlgebraKind::Factor && !current.item.factorable())
        diagnosis = tr("Lässt sich der Term nicht faktorisieren, dann wähle „nicht faktorisierbar“.");
    else if (current.kind == AlgebraKind::Factor || current.kind == AlgebraKind::CompleteSquare) {
        // An honest hint: what the answer multiplies out to.
        const algebra::AlgebraReading reading = algebra::readAlgebra(typed.toStdU16String());
        // The answer is read once more for its polynomial: (x + 2)(x + 3) comes out as x² + 5x +
        // 6, which the pupil can hold against the given term.
        diagnosis = tr("Zur Probe ausmultipliziert ergibt deine Antwort %1.")
                        .arg(text(algebra::written(reading.polynomial)));
    } else if (current.kind == AlgebraKind::Mental)
        diagnosis = tr("Zerlege die Zahl in eine runde Zahl und einen kleinen Rest.");
    else
        diagnosis = tr("Rechne Term für Term nach.");
    if (wrong == 1)
        //: %1 what is wrong, or how to go on
        return {Outcome::Hint, tr("Falsch. %1").arg(diagnosis), -1, verdict.gap, verdict.error};
    if (wrong == 2)
        //: %1 what is wrong, or how to go on; %2 the formula to use
        return {Outcome::Hint, tr("Falsch. %1 Tipp: %2").arg(diagnosis, formulaHint(current)), -1, verdict.gap,
                verdict.error};
    // The third wrong answer closes the task but leaves it unsolved, which is how recordedTasks
    // later knows that the solution was shown.
    m_done = true;
    // Where factoring is impossible, the right answer is the choice of the button, quoted in
    // words, and not a term.
    const QString answerText = current.kind == AlgebraKind::Factor && !current.item.factorable()
                                   ? tr("„nicht faktorisierbar“")
                                   : text(current.answer());
    return {Outcome::Shown,
            //: %1 the right answer, %2 its working, a line each
            tr("Falsch. Richtig ist %1:\n%2").arg(answerText, workingOf(current).join(QLatin1Char('\n'))),
            -1, verdict.gap, verdict.error};
}

AlgebraSeries::Reply AlgebraSeries::answer(const QString &typed)
{
    // The test for the end stands first because task() needs a valid index. After a closed task
    // the reply is the default one, NoAnswer with an empty text, and nothing is recorded or
    // counted.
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
    // The record gets the gaps as one text, such as "2x; 9". The empty text for judged does no
    // harm, as its branch for gaps does not read it.
    return recorded(typed.join(QStringLiteral("; ")), judged(algebratasks::checkGaps(task(), gaps), QString()));
}

AlgebraSeries::Reply AlgebraSeries::notFactorable()
{
    if (isOver() || m_done)
        return {};
    // The record shows the choice as if typed, in the words of the button.
    //: The choice of the button "Nicht faktorisierbar" as the record shows it among the typed answers
    return recorded(tr("nicht faktorisierbar"), judged(algebratasks::checkNotFactorable(task()), QString()));
}

void AlgebraSeries::next()
{
    if (isOver())
        return;
    // The index stops at the number of tasks, which is what isOver tests. m_done has to be cleared
    // with it, or the answers to the new task would be refused. Whether the old task was done is
    // left to the caller.
    ++m_index;
    m_done = false;
}

int AlgebraSeries::rightAtFirstTry() const
{
    int right = 0;
    // Each true adds 1. A task not reached yet is unsolved and so adds nothing, although its wrong
    // count is 0.
    for (std::size_t i = 0; i < m_tasks.size(); ++i)
        right += m_solved[i] && m_wrong[i] == 0;
    return right;
}

QString AlgebraSeries::summary() const
{
    // The tasks in the plural forms of the language.
    QString result =
        tr("Geschafft: %n Aufgaben. Beim ersten Versuch richtig: %1.", nullptr, count()).arg(rightAtFirstTry());
    QStringList again;
    // Goes by the wrong count alone: a task solved at the second try is listed for practice too,
    // while an answer that was only unreadable does not put it here.
    for (std::size_t i = 0; i < m_tasks.size(); ++i)
        if (m_wrong[i] > 0)
            again << text(m_tasks[i].given());
    if (again.isEmpty())
        return result + QLatin1Char(' ') + tr("Kein Fehler!");
    //: %1 the tasks' terms that went wrong, between semicolons
    return result + QLatin1Char(' ') + tr("Noch einmal üben: %1.").arg(again.join(QStringLiteral("; ")));
}
