// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheets/worksheetset.h"

#include "fileout/picturefile.h"
#include "practice/algebraseries.h"
#include "practice/practiceseries.h"
#include "textbridge/numbertext.h"
#include "textbridge/utf16text.h"

#include <QCoreApplication>

namespace {

// The view's size in the window: the cube is drawn as the window draws it.
constexpr QSize viewSize(693, 660);

// The rows of a sheet of the set, a row of the identity's table each, the
// terms on their colours, each value blank where chosen.
std::vector<WorksheetRow> rowsOf(const Identity &identity, const TaskNumbers &numbers, const std::vector<bool> &blanks)
{
    std::vector<WorksheetRow> rows;
    // Keeps the table's order, so that index `row` means the same row in the identity, in `blanks`
    // and in the result.
    for (int row = 0; row < int(identity.rows.size()); ++row) {
        WorksheetRow sheetRow = worksheetRowOf(identity, std::size_t(row), PracticeSeries::shortNameOf(identity, row),
                                               PracticeSeries::valueText(identity, {numbers, row}));
        // The size is tested first, so a short list is never read past its end. With blanks
        // {false, true} and six rows, row 0 shows its value and rows 1 to 5 are blank; an empty
        // list blanks the whole table.
        sheetRow.blank = std::size_t(row) >= blanks.size() || blanks[std::size_t(row)];
        // The value is dropped as well as flagged, so a blank row carries no answer with it; its
        // term and swatch stay.
        if (sheetRow.blank)
            sheetRow.value.clear();
        rows.push_back(std::move(sheetRow));
    }
    return rows;
}

QString shownNumber(const std::string &typed)
{
    // The typed text is read as a number and formatted again, so paper shows the table's format
    // and not the way the number was typed.
    return tableValueText(ReadNumber(typed));
}

// "a = 2", "b = 5": each summand with its number as the table shows it.
std::vector<SummandOnPaper> summandsOnPaper(const Identity &identity, const TaskNumbers &numbers)
{
    std::vector<SummandOnPaper> summands;
    // Stops at the shorter list: three summands with two numbers give two entries.
    for (std::size_t summand = 0; summand < identity.summands.size() && summand < numbers.size(); ++summand)
        summands.push_back({qStringOf(identity.summands[summand].name), shownNumber(numbers[summand])});
    return summands;
}

std::array<double, mostSummands> valuesOf(const TaskNumbers &numbers)
{
    // The braces set every place to 0, so places without a number stay 0. Numbers beyond
    // mostSummands are left out.
    std::array<double, mostSummands> values{};
    for (std::size_t summand = 0; summand < numbers.size() && summand < values.size(); ++summand)
        values[summand] = ReadNumber(numbers[summand]);
    return values;
}

} // namespace

QString setLabelOf(WorksheetSet set, int sheet)
{
    // The first arg() fills %1 and the second %2, so a translation may swap the two markers
    // without changing the label's meaning.
    return QCoreApplication::translate("WorksheetSet", "Serie %1-%2").arg(set.number).arg(sheet);
}

QString sheetTitleOf(const Identity &identity)
{
    if (identity.ofFirstWindow)
        return QStringLiteral("Tessaron");
    return QStringLiteral("Tessaron – ") + qStringOf(identity.title);
}

std::vector<Worksheet> setWorksheets(const WorksheetSetChoice &choice, const QDate &date)
{
    std::vector<Worksheet> sheets;
    // setSolutions() makes this same call with the same arguments and pairs sheets and solutions
    // by index alone. Change the arguments in both places, or the solutions no longer belong to
    // the sheets.
    const std::vector<TaskNumbers> numbers = worksheetNumbers(choice.set, choice.variants, choice.identity->numbersWanted());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const Identity &identity = *choice.identity;
        Worksheet sheet;
        sheet.title = sheetTitleOf(identity);
        sheet.identity = qStringOf(identity.expansion);
        sheet.summands = summandsOnPaper(identity, numbers[i]);
        sheet.rows = rowsOf(identity, numbers[i], choice.blanks);
        // The scene holds the address of the chosen identity, not a copy, so the identity must
        // live until the sheets have been painted.
        sheet.scene.identity = &identity;
        sheet.scene.values = valuesOf(numbers[i]);
        sheet.viewSize = viewSize;
        sheet.date = date;
        // The index counts from 0, the label from 1: the first sheet of set 4711 is "4711-1".
        sheet.setLabel = setLabelOf(choice.set, int(i) + 1);
        sheet.nameLine = true;
        sheet.picture = choice.picture;
        sheet.look = choice.blackAndWhite ? VectorLook::Hatched : VectorLook::Colour;
        sheets.push_back(std::move(sheet));
    }
    return sheets;
}

std::vector<WorksheetSolution> setSolutions(const WorksheetSetChoice &choice)
{
    std::vector<WorksheetSolution> solutions;
    const std::vector<TaskNumbers> numbers = worksheetNumbers(choice.set, choice.variants, choice.identity->numbersWanted());
    // Every row is listed as false here, so that all values are shown. An empty list would do the
    // opposite, as rowsOf() blanks the rows that are not listed.
    for (std::size_t i = 0; i < numbers.size(); ++i)
        solutions.push_back({setLabelOf(choice.set, int(i) + 1), summandsOnPaper(*choice.identity, numbers[i]),
                             rowsOf(*choice.identity, numbers[i], std::vector<bool>(choice.identity->rows.size(), false))});
    return solutions;
}

namespace {

// The tasks of a sheet: from the set's number, the sheet's and the kind.
std::vector<algebratasks::AlgebraTask> sheetTasks(const WorksheetSetChoice &choice, int sheet)
{
    // A kind without algebra tasks falls back to expanding, so this function returns tasks for
    // every TaskKind.
    const algebratasks::AlgebraKind kind = algebraKindOf(choice.kind).value_or(algebratasks::AlgebraKind::Expand);
    // Sheets and solutions each make their tasks anew from this seed, so it may depend only on the
    // set's number, the sheet and the kind. The unsigned arithmetic wraps around, which is well
    // defined. Changing a factor, or the order of AlgebraKind, gives other tasks under a label
    // already printed.
    const std::uint64_t seed = std::uint64_t(choice.set.number) * 0x100000001b3ULL
                               + std::uint64_t(sheet) * 0x9e3779b97f4a7c15ULL + std::uint64_t(kind);
    return algebratasks::algebraTasks(kind, choice.set.level(), algebraTasksPerSheet, seed,
                                      binomialsOf(*choice.identity));
}

QString instructionOf(TaskKind kind)
{
    switch (kind) {
    case TaskKind::Factor:
        return QCoreApplication::translate(
            "WorksheetSet", "Faktorisiere mit einer binomischen Formel, oder kreuze „nicht faktorisierbar“ an.");
    case TaskKind::Mental:
        return QCoreApplication::translate("WorksheetSet", "Rechne im Kopf mit einer binomischen Formel.");
    case TaskKind::CompleteSquare:
        return QCoreApplication::translate("WorksheetSet", "Schreibe in Scheitelpunktform und gib den Scheitelpunkt an.");
    case TaskKind::Gaps:
        return QCoreApplication::translate("WorksheetSet", "Fülle die Lücken so, dass die Gleichung stimmt.");
    // These two share the instruction after the switch. With every kind named and no default, a
    // compiler can warn when a new kind is missing here.
    case TaskKind::Values:
    case TaskKind::Expand:
        break;
    }
    return QCoreApplication::translate("WorksheetSet", "Multipliziere aus.");
}

} // namespace

std::vector<AlgebraSheet> setAlgebraSheets(const WorksheetSetChoice &choice, const QDate &date)
{
    std::vector<AlgebraSheet> sheets;
    // Counts from 1, as setLabelOf() expects. The same number goes into the seed, so
    // setAlgebraSolutions() must count alike.
    for (int sheet = 1; sheet <= choice.variants; ++sheet) {
        AlgebraSheet page;
        page.title = sheetTitleOf(*choice.identity) + QStringLiteral(" – ") + taskKindName(choice.kind);
        page.instruction = instructionOf(choice.kind);
        for (const algebratasks::AlgebraTask &task : sheetTasks(choice, sheet))
            page.tasks << qStringOf(task.given());
        // The space for the answer follows the instruction: factoring also offers "not
        // factorable", completing the square also asks for the vertex, and gaps are filled within
        // the task. The remaining kinds get a plain line.
        page.answer = choice.kind == TaskKind::Factor           ? AlgebraSheet::Answer::LineOrNotFactorable
                      : choice.kind == TaskKind::CompleteSquare ? AlgebraSheet::Answer::LineAndVertex
                      : choice.kind == TaskKind::Gaps           ? AlgebraSheet::Answer::InTheGaps
                                                                : AlgebraSheet::Answer::Line;
        page.setLabel = setLabelOf(choice.set, sheet);
        page.date = date;
        sheets.push_back(std::move(page));
    }
    return sheets;
}

std::vector<AlgebraSolution> setAlgebraSolutions(const WorksheetSetChoice &choice)
{
    std::vector<AlgebraSolution> solutions;
    for (int sheet = 1; sheet <= choice.variants; ++sheet) {
        AlgebraSolution solution{setLabelOf(choice.set, sheet), {}};
        // Runs through the tasks in the order the sheet lists them, so that the working at a
        // position belongs to the task at that position.
        for (const algebratasks::AlgebraTask &task : sheetTasks(choice, sheet))
            solution.workings.push_back(AlgebraSeries::workingOf(task));
        solutions.push_back(std::move(solution));
    }
    return solutions;
}

MadeWorksheetSet makeWorksheetSet(const WorksheetSetChoice &choice, const QDate &date)
{
    MadeWorksheetSet made;
    // Fills either the algebra lists or the value lists, never both; printWorksheetSet() relies on
    // this. Solutions not chosen stay an empty list.
    if (algebraKindOf(choice.kind)) {
        made.algebraSheets = setAlgebraSheets(choice, date);
        if (choice.solutions)
            made.algebraSolutions = setAlgebraSolutions(choice);
        return made;
    }
    made.sheets = setWorksheets(choice, date);
    if (choice.solutions)
        made.solutions = setSolutions(choice);
    return made;
}

bool printWorksheetSet(QPagedPaintDevice &device, const MadeWorksheetSet &made)
{
    // The choice is not at hand here, so the filled list tells which kind of set it is. With no
    // algebra sheets, the set goes to printWorksheets(), even if both lists are empty.
    if (!made.algebraSheets.empty())
        return printAlgebraSheets(device, made.algebraSheets, made.algebraSolutions);
    return printWorksheets(device, made.sheets, made.solutions);
}

std::optional<FileFailure> writeWorksheetSetPdf(const QString &path, const WorksheetSetChoice &choice, const QDate &date)
{
    // The whole set is computed before writePdfFile() is called, so an exception while making it
    // leaves the path untouched. The callback then only paints the finished pages and passes on
    // whether that worked.
    const MadeWorksheetSet made = makeWorksheetSet(choice, date);
    return writePdfFile(path,
                        QCoreApplication::translate("WorksheetSet", "Tessaron – Arbeitsblätter der Serie %1")
                            .arg(choice.set.number),
                        [&](QPagedPaintDevice &pdf) { return printWorksheetSet(pdf, made); });
}
