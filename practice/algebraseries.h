// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "algebratasks/algebratask.h"
#include "practice/practicerecord.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

// A series of algebra tasks, multiplying out or factoring, and how the
// pupil fares. An answer is read as the pupil typed it, checked as a
// polynomial and for its form; a wrong one is answered step by step: what
// kind of error it is, then the formula with a and b of this task, then the
// working line by line. Typing that cannot be read, and the right
// polynomial not yet in the form asked for, count as no answer. Every text
// is made in the language chosen when it is asked for.
class AlgebraSeries
{
    Q_DECLARE_TR_FUNCTIONS(AlgebraSeries)

public:
    // NoAnswer: nothing typed, unreadable, or not yet in the form asked
    // for; Hint: the first and the second wrong answer; Shown: the third,
    // the answer and its working.
    using Outcome = PracticeOutcome;
    struct Reply
    {
        Outcome outcome = Outcome::NoAnswer;
        QString text;
        // Where in the typed text the reader found its fault; −1 for none.
        int faultAt = -1;
        // The gap (0 ..) the reply is about, for a task with gaps; −1 for none.
        int gap = -1;
        // The typical error a wrong answer was, where it was one.
        std::optional<algebratasks::TypicalError> error = std::nullopt;
    };

    explicit AlgebraSeries(std::vector<algebratasks::AlgebraTask> tasks = {});

    int count() const { return int(m_tasks.size()); }
    int index() const { return m_index; }
    bool isOver() const { return m_index >= count(); }
    bool taskDone() const { return m_done; }
    const algebratasks::AlgebraTask &task() const { return m_tasks[std::size_t(m_index)]; }

    // "Aufgabe 1 von 10: Multipliziere aus: (2x − 3y)²"
    QString question() const;
    Reply answer(const QString &typed);
    // The answers to a task's gaps, a text each in the gaps' order.
    Reply answerGaps(const QStringList &typed);
    // The pupil's choice "nicht faktorisierbar".
    Reply notFactorable();
    void next();
    QString summary() const;

    int rightAtFirstTry() const;
    // Each task asked so far with every answer given, for the record.
    std::vector<PracticeRecord::Task> recordedTasks() const;

    // The kinds of the series' tasks, as the record names them.
    QString kindsText() const;
    // What the task asks: "Multipliziere aus: (2x − 3y)²".
    static QString taskText(const algebratasks::AlgebraTask &task);
    // What a typical error is, told to the pupil of this task: "Der
    // Mittelterm −2ab fehlt: (a − b)² ist nicht a² + b²."
    static QString errorText(algebratasks::TypicalError error, const algebratasks::AlgebraTask &task);
    // The formula with a and b of this task: "(a − b)² = a² − 2ab + b² mit
    // a = 2x und b = 3y."
    static QString formulaHint(const algebratasks::AlgebraTask &task);
    // The answer and how it comes about, a line each.
    static QStringList workingOf(const algebratasks::AlgebraTask &task);

private:
    Reply judged(const algebratasks::AlgebraVerdict &verdict, const QString &typed);
    Reply recorded(const QString &typed, Reply reply);

    std::vector<algebratasks::AlgebraTask> m_tasks;
    std::vector<int> m_wrong;
    std::vector<bool> m_solved;
    std::vector<std::vector<PracticeRecord::Answer>> m_answers;
    int m_index = 0;
    bool m_done = false;
};
