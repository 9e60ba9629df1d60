// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fileout/filefailure.h"
#include "formula/practicetasks.h"
#include "identity/catalogue.h"
#include "practice/taskkinds.h"
#include "worksheets/algebrasheets.h"
#include "worksheets/worksheet.h"

#include <QDate>
#include <QPagedPaintDevice>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// What the teacher chose for a set of worksheets: the identity, the set (its
// number names the level and the numbers), how many sheets, which rows of
// the identity's table are blanks (of (a+b)³: a³, 3a²b, 3ab², b³, the sum,
// (a+b)³), the cube on the sheets or not, the solution pages or not, and
// black and white. The sheets ask for the table's values, or for ten
// algebra tasks of a kind.
struct WorksheetSetChoice
{
    const Identity *identity = &binomialCube();
    TaskKind kind = TaskKind::Values;
    WorksheetSet set;
    int variants = 1;
    // A row each; a row not listed is a blank.
    std::vector<bool> blanks;
    bool picture = true;
    bool solutions = true;
    bool blackAndWhite = false;
};

// "Serie 4711-3": the set's number and the sheet's (1 ..).
QString setLabelOf(WorksheetSet set, int sheet);

// "Tessaron" on the sheets of the first window's identity, "Tessaron –
// (a+b+c)³" on those of another.
QString sheetTitleOf(const Identity &identity);

// The sheets of the set: each its own pair a, b, in the start view of the
// cube. Every value comes from the term table's own computation and format.
// Throws FloatingPointError where a value cannot be computed (never for the
// numbers of a level).
std::vector<Worksheet> setWorksheets(const WorksheetSetChoice &choice, const QDate &date);
std::vector<WorksheetSolution> setSolutions(const WorksheetSetChoice &choice);

// The sheets of algebra tasks of the set's kind, ten a sheet, and their
// solutions with the working: the set's number makes them again.
inline constexpr int algebraTasksPerSheet = 10;
std::vector<AlgebraSheet> setAlgebraSheets(const WorksheetSetChoice &choice, const QDate &date);
std::vector<AlgebraSolution> setAlgebraSolutions(const WorksheetSetChoice &choice);

// The pages of a set, made before a printer or a file is chosen: its sheets
// of values or of algebra, and their solutions where chosen.
struct MadeWorksheetSet
{
    std::vector<Worksheet> sheets;
    std::vector<WorksheetSolution> solutions;
    std::vector<AlgebraSheet> algebraSheets;
    std::vector<AlgebraSolution> algebraSolutions;
};
MadeWorksheetSet makeWorksheetSet(const WorksheetSetChoice &choice, const QDate &date);
bool printWorksheetSet(QPagedPaintDevice &device, const MadeWorksheetSet &made);

// The sheets and, where chosen, the solutions in one A4 PDF file, all or
// nothing. Returns what went wrong, or nothing.
std::optional<FileFailure> writeWorksheetSetPdf(const QString &path, const WorksheetSetChoice &choice,
                                                const QDate &date);
