// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/practiceseries.h"

#include "algebra/notation.h"
#include "algebra/reader.h"
#include "algebratasks/typicalerrors.h"
#include "practice/algebraseries.h"
#include "formula/exactanswer.h"
#include "formula/floatingpoint.h"
#include "identity/catalogue.h"
#include "identity/tablevalues.h"
#include "textbridge/numbertext.h"
#include "textbridge/utf16text.h"

#include <QCoreApplication>

namespace {

// Leads through a list of tasks, judges the typed answers and writes the German texts around them.
// question() asks the task at m_index; answer() gives a hint after the first miss and the full
// working after the second; next() moves on, and summary() counts from the records kept per task.
// The helpers turn terms and factors into text in two stages: the numbers put in for a hint, then
// powers or sums worked out. Once a task is done, answer() returns an empty reply until next() is
// called.
double numberOf(const std::string &typed)
{
    return ReadNumber(typed);
}

// A number of the task as the window shows it: "2,3".
QString shown(const std::string &typed)
{
    return tableValueText(numberOf(typed));
}

QString shown(Extended value)
{
    return tableValueText(checked::toDouble(value));
}

QString writtenText(const ExactDecimal &value)
{
    const std::u16string text = writtenAsTheTableWrites(value);
    // fromUtf16() copies the characters, so the result does not depend on the local text.
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

QString superscript(int power)
{
    static const char16_t *const digits[] = {u"⁰", u"¹", u"²", u"³", u"⁴", u"⁵", u"⁶", u"⁷", u"⁸", u"⁹"};
    return power >= 0 && power < 10 ? QString::fromUtf16(digits[power]) : QString::number(power);
}

// The numbers of a task as typed, in the order of the summands.
const std::vector<std::string> &typedOf(const PracticeTask &task)
{
    return task.numbers.typed;
}

std::vector<double> numbersOf(const PracticeTask &task)
{
    std::vector<double> numbers;
    for (const std::string &typed : task.numbers.typed)
        numbers.push_back(numberOf(typed));
    return numbers;
}

// A coefficient as the first factor: none for 1, a sign for −1.
void addCoefficient(QStringList &factors, int coefficient)
{
    // Adds nothing for −1; signedProduct() puts that sign in front. Other negative coefficients
    // carry it in the number, so −3 gives "-3 · 4".
    if (coefficient != 1 && coefficient != -1)
        factors << QString::number(coefficient);
}

QString signedProduct(const QStringList &factors, int coefficient)
{
    return (coefficient == -1 ? QStringLiteral("-") : QString()) + factors.join(QStringLiteral(" · "));
}

// The factors of a term with the numbers put in: "3 · 2² · 5", "2³", "-2²".
QString termHint(const Monomial &term, const PracticeTask &task)
{
    const auto typed = typedOf(task);
    QStringList factors;
    addCoefficient(factors, term.coefficient);
    for (std::size_t summand = 0; summand < std::size(typed); ++summand)
        if (term.powers[summand] > 0)
            factors << shown(typed[summand]) + (term.powers[summand] > 1 ? superscript(term.powers[summand]) : QString());
    return signedProduct(factors, term.coefficient);
}

// The same with the powers worked out: "3 · 4 · 5"; a power alone is
// written out as a product, "2 · 2 · 2".
QString termWorking(const Monomial &term, const PracticeTask &task)
{
    const auto typed = typedOf(task);
    QStringList factors;
    std::size_t summandsIn = 0;
    for (std::size_t summand = 0; summand < std::size(typed); ++summand)
        summandsIn += term.powers[summand] > 0;
    if ((term.coefficient == 1 || term.coefficient == -1) && summandsIn == 1) {
        for (std::size_t summand = 0; summand < std::size(typed); ++summand)
            for (int power = 0; power < term.powers[summand]; ++power)
                factors << shown(typed[summand]);
        return signedProduct(factors, term.coefficient);
    }
    addCoefficient(factors, term.coefficient);
    for (std::size_t summand = 0; summand < std::size(typed); ++summand) {
        const Extended x = numberOf(typed[summand]);
        Extended power = x;
        for (int times = 1; times < term.powers[summand]; ++times)
            power *= x;
        if (term.powers[summand] > 0)
            factors << shown(power);
    }
    return signedProduct(factors, term.coefficient);
}

// A factor of the product with the numbers put in: "2 + 5", "2 − 5".
QString factorHint(const SignedSum &factor, const PracticeTask &task)
{
    const auto typed = typedOf(task);
    QString text;
    for (std::size_t summand = 0; summand < std::size(typed); ++summand) {
        const int sign = factor.signs[summand];
        if (sign == 0)
            continue;
        if (text.isEmpty())
            text = (sign < 0 ? QStringLiteral("−") : QString()) + shown(typed[summand]);
        else
            text += (sign < 0 ? QStringLiteral(" − ") : QStringLiteral(" + ")) + shown(typed[summand]);
    }
    return text;
}

Extended factorValue(const SignedSum &factor, const PracticeTask &task)
{
    const auto typed = typedOf(task);
    Extended value = 0;
    for (std::size_t summand = 0; summand < std::size(typed); ++summand)
        if (factor.signs[summand] != 0)
            value = value + (factor.signs[summand] < 0 ? -Extended(numberOf(typed[summand])) : Extended(numberOf(typed[summand])));
    return value;
}

bool factorsAlike(const ProductForm &product)
{
    // If the factors all equal the first, the product is a power, which the callers write as one
    // factor with an exponent.
    for (std::size_t factor = 1; factor < product.factorCount; ++factor)
        if (product.factors[factor].signs != product.factors[0].signs)
            return false;
    return true;
}

// "(2 + 5)³", or "(2 + 5) · (2 − 5)".
QString productHint(const ProductForm &product, const PracticeTask &task)
{
    if (factorsAlike(product))
        return QStringLiteral("(%1)").arg(factorHint(product.factors[0], task)) + superscript(int(product.factorCount));
    QStringList factors;
    for (std::size_t factor = 0; factor < product.factorCount; ++factor)
        factors << QStringLiteral("(%1)").arg(factorHint(product.factors[factor], task));
    return factors.join(QStringLiteral(" · "));
}

// "7³", or "7 · (−3)".
QString productWorking(const ProductForm &product, const PracticeTask &task)
{
    if (factorsAlike(product))
        return shown(factorValue(product.factors[0], task)) + superscript(int(product.factorCount));
    QStringList factors;
    for (std::size_t factor = 0; factor < product.factorCount; ++factor) {
        const QString value = shown(factorValue(product.factors[factor], task));
        factors << (value.startsWith(QLatin1Char('-')) ? QStringLiteral("(%1)").arg(value) : value);
    }
    return factors.join(QStringLiteral(" · "));
}

// A written form with the task's numbers for its summands, as the algebra
// core writes it: "(3 + 4/2)² − (4/2)²".
algebra::Expression withNumbers(const algebra::Expression &written, const Identity &identity, const PracticeTask &task)
{
    algebra::Expression filled = written;
    if (filled.kind == algebra::Expression::Kind::Variable) {
        const auto typed = typedOf(task);
        const int summand = identity.summandOf(filled.letter);
        if (summand >= 0 && std::size_t(summand) < typed.size()) {
            // A task's number is typed as "7" or "2.3".
            const std::string &number = typed[std::size_t(summand)];
            const algebra::AlgebraReading reading = algebra::readAlgebra(std::u16string(number.begin(), number.end()));
            if (reading.isRead())
                return *reading.expression;
        }
        return filled;
    }
    for (algebra::Expression &part : filled.parts)
        part = withNumbers(part, identity, task);
    return filled;
}

QString writtenFormHint(const Identity &identity, const PracticeTask &task)
{
    return qStringOf(algebra::written(withNumbers(identity.product, identity, task)));
}

// A summand's typed number as an exact rational: "2.3" is 23/10.
algebra::Rational exactNumber(const std::string &typed)
{
    const algebra::AlgebraReading reading = algebra::readAlgebra(std::u16string(typed.begin(), typed.end()));
    return reading.isRead() ? reading.polynomial.constantTerm() : algebra::Rational(0);
}

// A rational as the table writes it: "-20", "42,875".
std::u16string tableText(const algebra::Rational &value)
{
    std::u16string text = algebra::written(value);
    for (char16_t &c : text)
        if (c == u'−')
            c = u'-';
    return text;
}

// Where the row is a binomial formula's product and the wrong answer is the
// value a typical error gives for the task's numbers, what it is: "58 ist
// der Wert von a² + b². Der Mittelterm 2ab fehlt: …".
QString typicalErrorOf(const Identity &identity, const PracticeTask &task, const AnswerReading &reading)
{
    const TableRow &row = identity.rows[std::size_t(task.row)];
    if (row.meaning != RowValue::ProductForm)
        return QString();
    const std::optional<algebratasks::BinomialFormula> formula = algebratasks::binomialFormulaOf(identity.product);
    if (!formula || task.numbers.size() < 2)
        return QString();
    algebratasks::AlgebraTask inLetters;
    inLetters.item.item = {*formula, algebra::Expression::ofVariable(u'a'), algebra::Expression::ofVariable(u'b')};
    std::array<algebra::Rational, 26> values{};
    values[std::size_t(algebra::variableIndex(u'a'))] = exactNumber(task.numbers[0]);
    values[std::size_t(algebra::variableIndex(u'b'))] = exactNumber(task.numbers[1]);
    const algebra::Rational right = inLetters.item.item.expanded().valueAt(values);
    for (const auto &[error, wrong] : algebratasks::typicalExpansions(inLetters.item.item)) {
        const algebra::Rational value = wrong.valueAt(values);
        if (value != right && answerIsExactly(reading, tableText(value)))
            //: %1 the pupil's wrong value, %2 the wrong expansion it is the value of, %3 what the error is
            return QCoreApplication::translate("PracticeSeries", "%1 ist der Wert von %2. %3")
                .arg(qStringOf(tableText(value)), qStringOf(algebra::written(wrong)),
                     AlgebraSeries::errorText(error, inLetters));
    }
    return QString();
}

} // namespace

QString PracticeSeries::numbersText(const Identity &identity, const TaskNumbers &numbers)
{
    QStringList given;
    for (std::size_t summand = 0; summand < numbers.size() && summand < identity.summands.size(); ++summand)
        given << QStringLiteral("%1 = %2").arg(qStringOf(identity.summands[summand].name), shown(numbers[summand]));
    // "a = 2 und b = 5", "a = 2, b = 5, c = 3 und d = 4": a whole list a
    // pattern, for the two to four summands a formula has.
    switch (given.size()) {
    case 0:
        return QString();
    case 1:
        return given.front();
    case 2:
        return tr("%1 und %2").arg(given[0], given[1]);
    case 3:
        return tr("%1, %2 und %3").arg(given[0], given[1], given[2]);
    default:
        break;
    }
    const QStringList last = given.mid(given.size() - 3);
    return tr("%1, %2, %3 und %4").arg(given.first(given.size() - 3).join(tr(", ")), last[0], last[1], last[2]);
}

PracticeSeries::PracticeSeries(std::vector<PracticeTask> tasks, const Identity &identity)
    : m_tasks(std::move(tasks))
    , m_identity(&identity)
    , m_wrong(m_tasks.size(), 0)
    , m_solved(m_tasks.size(), false)
    , m_answers(m_tasks.size())
{
}

QString PracticeSeries::nameOf(const Identity &identity, int row)
{
    const TableRow &tableRow = identity.rows[std::size_t(row)];
    const std::u16string asked = tableRow.askedName();
    return asked.empty() ? identityText(tableRow.caption) : qStringOf(asked);
}

QString PracticeSeries::shortNameOf(const Identity &identity, int row)
{
    const TableRow &tableRow = identity.rows[std::size_t(row)];
    return identityText(tableRow.shortName.empty() ? tableRow.caption : tableRow.shortName);
}

QString PracticeSeries::valueText(const Identity &identity, const PracticeTask &task)
{
    const std::vector<double> summands = numbersOf(task);
    return tableValueText(tableValue(identity, std::size_t(task.row), summands));
}

QString PracticeSeries::hintOf(const Identity &identity, const PracticeTask &task)
{
    const TableRow &row = identity.rows[std::size_t(task.row)];
    switch (row.meaning) {
    case RowValue::Term:
        return termHint(identity.terms[std::size_t(row.term)].monomial, task);
    case RowValue::SumOfTerms: {
        // The terms' values as the table shows them, a negative one taken away.
        QString sum;
        for (std::size_t term = 0; term < identity.rows.size(); ++term) {
            if (identity.rows[term].value != RowValue::Term)
                continue;
            const QString value = valueText(identity, {task.numbers, int(term)});
            if (sum.isEmpty())
                sum = value;
            else if (value.startsWith(QLatin1Char('-')))
                sum += QStringLiteral(" − ") + value.mid(1);
            else
                sum += QStringLiteral(" + ") + value;
        }
        return sum;
    }
    case RowValue::ProductForm:
    case RowValue::SameAsAbove:
        break;
    }
    if (!identity.productOfSums)
        return writtenFormHint(identity, task);
    return productHint(identity.productForm, task);
}

QString PracticeSeries::workingOf(const Identity &identity, const PracticeTask &task)
{
    const TableRow &row = identity.rows[std::size_t(task.row)];
    QString between;
    switch (row.meaning) {
    case RowValue::Term:
        between = termWorking(identity.terms[std::size_t(row.term)].monomial, task);
        break;
    case RowValue::SumOfTerms:
        break;
    case RowValue::ProductForm:
    case RowValue::SameAsAbove:
        if (identity.productOfSums)
            between = productWorking(identity.productForm, task);
        break;
    }
    QString working = hintOf(identity, task);
    // A product without powers has nothing to work out before its value.
    if (!between.isEmpty() && between != working)
        working += QStringLiteral(" = ") + between;
    return working + QStringLiteral(" = ") + valueText(identity, task);
}

QString PracticeSeries::question() const
{
    if (isOver())
        return QString();
    const PracticeTask &current = task();
    //: %3 the task's numbers ("a = 2 und b = 5"), %4 the value asked for
    //: ("3a²b", "die Summe a³ + 3a²b + 3ab² + b³")
    return tr("Aufgabe %1 von %2: %3. Wie groß ist %4?")
        .arg(m_index + 1)
        .arg(count())
        .arg(numbersText(identity(), current.numbers), nameOf(identity(), current.row));
}

PracticeSeries::Reply PracticeSeries::answer(const QString &text)
{
    if (isOver() || m_done)
        return {};
    return recorded(text.trimmed(), judged(text));
}

// Every answer goes into the record with what it was taken for.
PracticeSeries::Reply PracticeSeries::recorded(const QString &typed, Reply reply)
{
    m_answers[std::size_t(m_index)].push_back(recordedAnswer(typed, reply.outcome, reply.text));
    return reply;
}

std::vector<PracticeRecord::Task> PracticeSeries::recordedTasks() const
{
    std::vector<PracticeRecord::Task> tasks;
    for (std::size_t i = 0; i < m_tasks.size() && int(i) <= m_index; ++i) {
        //: A task in the record: its numbers, the value asked for
        const QString question =
            tr("%1: %2").arg(numbersText(identity(), m_tasks[i].numbers), nameOf(identity(), m_tasks[i].row));
        const bool shown = !m_solved[i] && m_wrong[i] >= 2;
        tasks.push_back({question, m_answers[i], std::min(m_wrong[i], 1), recordedResult(m_solved[i], shown, m_wrong[i])});
    }
    return tasks;
}

PracticeSeries::Reply PracticeSeries::judged(const QString &text)
{
    const AnswerReading reading = readAnswer(numberText(text));
    if (reading.kind == AnswerReading::Kind::Empty)
        return {Outcome::NoAnswer, tr("Bitte eine Zahl eingeben.")};
    if (reading.kind == AnswerReading::Kind::NotANumber)
        return {Outcome::NoAnswer, tr("„%1“ ist keine Zahl. Bitte nur Ziffern und ein Komma "
                                      "eingeben, zum Beispiel 12,5; große Zahlen mit Punkten oder "
                                      "Leerzeichen zwischen je drei Ziffern, zum Beispiel 12.345,5 oder "
                                      "12 345,5.")
                                       .arg(text.trimmed())};

    const PracticeTask &current = task();
    const QString value = valueText(identity(), current);
    const QString name = shortNameOf(identity(), current.row);
    int &wrong = m_wrong[std::size_t(m_index)];
    if (answerIsExactly(reading, numberText(value))) {
        m_solved[std::size_t(m_index)] = true;
        m_done = true;
        return {Outcome::Right, tr("Richtig! %1 = %2").arg(name, value)};
    }
    ++wrong;
    // A point that can be read two ways was read both: say so.
    const QString readings = reading.alsoReadAs
                                 ? QLatin1Char(' ')
                                       + tr("(„%1“ gelesen als %2 und als %3.)")
                                             .arg(text.trimmed(), writtenText(reading.value),
                                                  writtenText(*reading.alsoReadAs))
                                 : QString();
    // A typical error of the formula is named before the hint.
    QString diagnosis = typicalErrorOf(identity(), current, reading);
    if (!diagnosis.isEmpty())
        diagnosis += QLatin1Char(' ');
    if (wrong == 1)
        //: %1 what the error is, with a space after it, or nothing; %2 the value
        //: asked for, %3 its term with the numbers
        return {Outcome::Hint,
                tr("Falsch. %1Tipp: %2 = %3").arg(diagnosis, name, hintOf(identity(), current)) + readings};
    m_done = true;
    //: %1 what the error is, with a space after it, or nothing; %2 the right
    //: value, %3 the value asked for, %4 how it comes about
    return {Outcome::Shown,
            tr("Falsch. %1Richtig ist %2, denn %3 = %4.").arg(diagnosis, value, name, workingOf(identity(), current))
                + readings};
}

void PracticeSeries::next()
{
    if (isOver())
        return;
    // Whether the task was done is not tested here; PracticeDialog::goOn() does that. A task
    // passed over keeps m_solved false.
    ++m_index;
    m_done = false;
}

int PracticeSeries::rightAtFirstTry() const
{
    // A solved task has at most one miss, since the second ends it, so it counts either here or in
    // rightAtSecondTry().
    int right = 0;
    for (std::size_t i = 0; i < m_tasks.size(); ++i)
        right += m_solved[i] && m_wrong[i] == 0;
    return right;
}

int PracticeSeries::rightAtSecondTry() const
{
    int right = 0;
    for (std::size_t i = 0; i < m_tasks.size(); ++i)
        right += m_solved[i] && m_wrong[i] == 1;
    return right;
}

QString PracticeSeries::summary() const
{
    // The tasks in the plural forms of the language.
    QString text = tr("Geschafft: %n Aufgaben. Beim ersten Versuch richtig: %1. Beim zweiten Versuch richtig: %2.",
                      nullptr, count())
                       .arg(rightAtFirstTry())
                       .arg(rightAtSecondTry());
    // Each value that went wrong once, in the order of the table.
    QStringList wrongValues;
    for (int row = 0; row < int(identity().rows.size()); ++row) {
        int times = 0;
        for (std::size_t i = 0; i < m_tasks.size(); ++i)
            if (m_tasks[i].row == row)
                times += m_wrong[i] > 0;
        if (times == 1)
            wrongValues << shortNameOf(identity(), row);
        else if (times > 1)
            //: A value that went wrong in several tasks, and how often
            wrongValues << tr("%1 (%n-mal)", nullptr, times).arg(shortNameOf(identity(), row));
    }
    if (wrongValues.isEmpty())
        return text + QLatin1Char(' ') + tr("Kein Fehler!");
    //: %1 the values that went wrong, as a list
    return text + QLatin1Char(' ') + tr("Noch einmal üben: %1.").arg(wrongValues.join(tr(", ")));
}
