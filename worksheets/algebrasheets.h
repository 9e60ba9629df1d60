// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

class QPagedPaintDevice;

// A worksheet of algebra tasks to hand out: its title, what to do, the tasks
// each with a line for the answer (and a box "nicht faktorisierbar" where a
// term is to be factored, a line for the vertex where the square is to be
// completed), a line for the pupil's name and the set's number.
struct AlgebraSheet
{
    // A line after "=", with a box to tick or a line for the vertex; or
    // written into the task's own boxes.
    enum class Answer { Line, LineOrNotFactorable, LineAndVertex, InTheGaps };

    QString title;       // "Tessaron – Ausmultiplizieren"
    QString instruction; // "Multipliziere aus."
    QStringList tasks;   // "(2x − 3y)²"
    Answer answer = Answer::Line;
    QString setLabel;    // "Serie 2345-1"
    QDate date;
};

// A sheet's solutions: each task's working, a line each.
struct AlgebraSolution
{
    QString setLabel;
    std::vector<QStringList> workings;
};

// The sheets a page each, then the solutions; false where the device takes
// no page.
bool printAlgebraSheets(QPagedPaintDevice &device, const std::vector<AlgebraSheet> &sheets,
                        const std::vector<AlgebraSolution> &solutions);
