// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

#include <vector>

// How an answer was taken, in every kind of practice.
enum class PracticeOutcome {
    NoAnswer, // nothing, or nothing that can be taken as an answer: the message says why
    Right,
    Hint,     // wrong: a hint comes
    Shown,    // wrong for the last time: the answer and how it comes about
};

// What a pupil did in a series of practice, for the teacher: each task with
// every answer in the order given, how it was taken, how many hints were
// used and how the task ended. It stays in the program until the pupil
// prints it or saves it ("Übungsnachweis").
struct PracticeRecord
{
    struct Answer
    {
        QString typed;   // as typed: "x^2 - 25"; "nicht faktorisierbar" for the button
        QString verdict; // "richtig", "falsch", "nicht gewertet: Nach „2x +“ fehlt ein Term."
    };
    struct Task
    {
        QString question; // "Multipliziere aus: (x − 5)²"
        std::vector<Answer> answers;
        int hints = 0;
        QString result; // "beim ersten Versuch richtig", "Lösung gezeigt", "nicht beantwortet"
    };

    QDate date;
    QString formula; // "(a+b)³"
    QString kind;    // "Ausmultiplizieren"
    QString level;   // "Mit Vorzahlen wie (2x − 3y)²"
    std::vector<Task> tasks;
    QString summary;
};

// An answer as the record keeps it: "richtig", "falsch", "nicht gewertet: …"
// with the reply that said why, in the language chosen when it was given.
PracticeRecord::Answer recordedAnswer(const QString &typed, PracticeOutcome outcome, const QString &reply);

// How a task ended, from its wrong answers and whether it was solved, in
// the chosen language.
QString recordedResult(bool solved, bool shown, int wrong);
