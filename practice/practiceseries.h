// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formula/practicetasks.h"
#include "identity/catalogue.h"
#include "practice/practicerecord.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

// A series of practice tasks on an identity and how the pupil fares: an
// answer is right when it is exactly the value the table shows for the
// task's numbers (a and b, or a, b, c and d); a first wrong answer gets a hint (the term
// with the numbers put in), a second one the value and how it comes about.
// Typing that is no number is not counted as an answer. Every name, value
// and hint comes from the identity's table. Every text is made in the
// language chosen when it is asked for.
class PracticeSeries
{
    Q_DECLARE_TR_FUNCTIONS(PracticeSeries)

public:
    // NoAnswer: empty, or not a number: the message says how to write one;
    // Hint: the first wrong answer; Shown: the second, the value and why.
    using Outcome = PracticeOutcome;
    struct Reply
    {
        Outcome outcome = Outcome::NoAnswer;
        QString text;
    };

    explicit PracticeSeries(std::vector<PracticeTask> tasks = {}, const Identity &identity = binomialCube());

    const Identity &identity() const { return *m_identity; }

    int count() const { return int(m_tasks.size()); }
    // 0 .. count(); count() once the series is over.
    int index() const { return m_index; }
    bool isOver() const { return m_index >= count(); }
    const PracticeTask &task() const { return m_tasks[std::size_t(m_index)]; }
    // Right, or shown after the second wrong answer: on to the next.
    bool taskDone() const { return m_done; }

    // "Aufgabe 3 von 10: a = 2 und b = 5. Wie groß ist 3a²b?"
    QString question() const;
    Reply answer(const QString &text);
    void next();
    // How many right at the first and at the second try, and which values
    // went wrong.
    QString summary() const;

    int rightAtFirstTry() const;
    int rightAtSecondTry() const;
    // Each task asked so far with every answer given, for the record.
    std::vector<PracticeRecord::Task> recordedTasks() const;

    // The task's numbers as the question gives them: "a = 2 und b = 5",
    // "a = 2, b = 5, c = 3 und d = 4".
    static QString numbersText(const Identity &identity, const TaskNumbers &numbers);
    // How a row's value is called: "a³", "3a²b", "die Summe a³ + 3a²b + 3ab² + b³", "(a+b)³".
    static QString nameOf(const Identity &identity, int row);
    // The short name the sheets give it: "a³", …, "Summe", "(a+b)³".
    static QString shortNameOf(const Identity &identity, int row);
    // The value as the table shows it. Throws FloatingPointError where it
    // cannot be computed (never for the numbers of a level).
    static QString valueText(const Identity &identity, const PracticeTask &task);
    // The term with the numbers put in: "3 · 2² · 5".
    static QString hintOf(const Identity &identity, const PracticeTask &task);
    // From the numbers to the value: "3 · 2² · 5 = 3 · 4 · 5 = 60".
    static QString workingOf(const Identity &identity, const PracticeTask &task);

private:
    Reply judged(const QString &text);
    Reply recorded(const QString &typed, Reply reply);

    std::vector<PracticeTask> m_tasks;
    const Identity *m_identity;
    // Wrong answers given to each task (0, 1, 2), and whether it was solved.
    std::vector<int> m_wrong;
    std::vector<bool> m_solved;
    std::vector<std::vector<PracticeRecord::Answer>> m_answers;
    int m_index = 0;
    bool m_done = false;
};
