// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/practiceseries.h"

#include "formula/exactanswer.h"
#include "formula/floatingpoint.h"
#include "identity/catalogue.h"
#include "identity/tablevalues.h"
#include "toolkit/numbertext.h"

namespace {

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

} // namespace

PracticeSeries::PracticeSeries(std::vector<PracticeTask> tasks)
    : m_tasks(std::move(tasks))
    , m_wrong(m_tasks.size(), 0)
    , m_solved(m_tasks.size(), false)
{
}

QString PracticeSeries::nameOf(AskedValue asked)
{
    switch (asked) {
    case AskedValue::CubeOfA:
        return QStringLiteral("a³");
    case AskedValue::ThreeASquaredB:
        return QStringLiteral("3a²b");
    case AskedValue::ThreeABSquared:
        return QStringLiteral("3ab²");
    case AskedValue::CubeOfB:
        return QStringLiteral("b³");
    case AskedValue::Sum:
        return QStringLiteral("die Summe a³ + 3a²b + 3ab² + b³");
    case AskedValue::CubeOfSum:
        break;
    }
    return QStringLiteral("(a+b)³");
}

QString PracticeSeries::shortNameOf(AskedValue asked)
{
    return asked == AskedValue::Sum ? QStringLiteral("Summe") : nameOf(asked);
}

QString PracticeSeries::valueText(const PracticeTask &task)
{
    const double summands[] = {numberOf(task.pair.a), numberOf(task.pair.b)};
    return tableValueText(tableValue(binomialCube(), std::size_t(tableRowOf(task.asked)), summands));
}

QString PracticeSeries::hintOf(const PracticeTask &task)
{
    const QString a = shown(task.pair.a);
    const QString b = shown(task.pair.b);
    switch (task.asked) {
    case AskedValue::CubeOfA:
        return a + QStringLiteral("³");
    case AskedValue::ThreeASquaredB:
        return QStringLiteral("3 · %1² · %2").arg(a, b);
    case AskedValue::ThreeABSquared:
        return QStringLiteral("3 · %1 · %2²").arg(a, b);
    case AskedValue::CubeOfB:
        return b + QStringLiteral("³");
    case AskedValue::Sum: {
        QStringList terms;
        for (AskedValue term : {AskedValue::CubeOfA, AskedValue::ThreeASquaredB, AskedValue::ThreeABSquared,
                                AskedValue::CubeOfB})
            terms << valueText({task.pair, term});
        return terms.join(QStringLiteral(" + "));
    }
    case AskedValue::CubeOfSum:
        break;
    }
    return QStringLiteral("(%1 + %2)³").arg(a, b);
}

QString PracticeSeries::workingOf(const PracticeTask &task)
{
    const Extended a = numberOf(task.pair.a);
    const Extended b = numberOf(task.pair.b);
    const QString value = valueText(task);
    QString between;
    switch (task.asked) {
    case AskedValue::CubeOfA:
        between = QStringLiteral("%1 · %1 · %1").arg(shown(task.pair.a));
        break;
    case AskedValue::ThreeASquaredB:
        between = QStringLiteral("3 · %1 · %2").arg(shown(a * a), shown(task.pair.b));
        break;
    case AskedValue::ThreeABSquared:
        between = QStringLiteral("3 · %1 · %2").arg(shown(task.pair.a), shown(b * b));
        break;
    case AskedValue::CubeOfB:
        between = QStringLiteral("%1 · %1 · %1").arg(shown(task.pair.b));
        break;
    case AskedValue::Sum:
        break;
    case AskedValue::CubeOfSum:
        between = shown(a + b) + QStringLiteral("³");
        break;
    }
    QString working = hintOf(task);
    if (!between.isEmpty())
        working += QStringLiteral(" = ") + between;
    return working + QStringLiteral(" = ") + value;
}

QString PracticeSeries::question() const
{
    if (isOver())
        return QString();
    const PracticeTask &current = task();
    return QStringLiteral("Aufgabe %1 von %2: a = %3 und b = %4. Wie groß ist %5?")
        .arg(m_index + 1)
        .arg(count())
        .arg(shown(current.pair.a), shown(current.pair.b), nameOf(current.asked));
}

PracticeSeries::Reply PracticeSeries::answer(const QString &text)
{
    if (isOver() || m_done)
        return {};
    const AnswerReading reading = readAnswer(numberText(text));
    if (reading.kind == AnswerReading::Kind::Empty)
        return {Outcome::NoAnswer, QStringLiteral("Bitte eine Zahl eingeben.")};
    if (reading.kind == AnswerReading::Kind::NotANumber)
        return {Outcome::NoAnswer, QStringLiteral("„%1“ ist keine Zahl. Bitte nur Ziffern und ein Komma "
                                                  "eingeben, zum Beispiel 12,5.")
                                       .arg(text.trimmed())};

    const PracticeTask &current = task();
    const QString value = valueText(current);
    const QString name = shortNameOf(current.asked);
    int &wrong = m_wrong[std::size_t(m_index)];
    if (answerIsExactly(reading, numberText(value))) {
        m_solved[std::size_t(m_index)] = true;
        m_done = true;
        return {Outcome::Right, QStringLiteral("Richtig! %1 = %2").arg(name, value)};
    }
    ++wrong;
    if (wrong == 1)
        return {Outcome::Hint, QStringLiteral("Falsch. Tipp: %1 = %2").arg(name, hintOf(current))};
    m_done = true;
    return {Outcome::Shown, QStringLiteral("Falsch. Richtig ist %1, denn %2 = %3.").arg(value, name, workingOf(current))};
}

void PracticeSeries::next()
{
    if (isOver())
        return;
    ++m_index;
    m_done = false;
}

int PracticeSeries::rightAtFirstTry() const
{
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
    QString text = QStringLiteral("Geschafft: %1 Aufgaben. Beim ersten Versuch richtig: %2. Beim zweiten Versuch "
                                  "richtig: %3.")
                       .arg(count())
                       .arg(rightAtFirstTry())
                       .arg(rightAtSecondTry());
    // Each value that went wrong once, in the order of the table.
    QStringList wrongValues;
    for (AskedValue asked : allAskedValues) {
        int times = 0;
        for (std::size_t i = 0; i < m_tasks.size(); ++i)
            if (m_tasks[i].asked == asked)
                times += m_wrong[i] > 0;
        if (times == 1)
            wrongValues << shortNameOf(asked);
        else if (times > 1)
            wrongValues << QStringLiteral("%1 (%2-mal)").arg(shortNameOf(asked)).arg(times);
    }
    if (wrongValues.isEmpty())
        return text + QStringLiteral(" Kein Fehler!");
    return text + QStringLiteral(" Noch einmal üben: ") + wrongValues.join(QStringLiteral(", ")) + QLatin1Char('.');
}
