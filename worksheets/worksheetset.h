// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fileout/filefailure.h"
#include "formula/practicetasks.h"
#include "worksheets/worksheet.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// What the teacher chose for a set of worksheets: the set (its number names
// the level and the numbers), how many sheets, which of the six values are
// blanks (a³, 3a²b, 3ab², b³, the sum, (a+b)³), the cube on the sheets or
// not, the solution pages or not, and black and white.
struct WorksheetSetChoice
{
    WorksheetSet set;
    int variants = 1;
    std::array<bool, 6> blanks{true, true, true, true, true, true};
    bool picture = true;
    bool solutions = true;
    bool blackAndWhite = false;
};

// "Serie 4711-3": the set's number and the sheet's (1 ..).
QString setLabelOf(WorksheetSet set, int sheet);

// The sheets of the set: each its own pair a, b, in the start view of the
// cube. Every value comes from the term table's own computation and format.
// Throws FloatingPointError where a value cannot be computed (never for the
// numbers of a level).
std::vector<Worksheet> setWorksheets(const WorksheetSetChoice &choice, const QDate &date);
std::vector<WorksheetSolution> setSolutions(const WorksheetSetChoice &choice);

// The sheets and, where chosen, the solutions in one A4 PDF file, all or
// nothing. Returns what went wrong, or nothing.
std::optional<FileFailure> writeWorksheetSetPdf(const QString &path, const WorksheetSetChoice &choice,
                                                const QDate &date);
