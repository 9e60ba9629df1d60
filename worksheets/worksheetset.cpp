// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheets/worksheetset.h"

#include "fileout/picturefile.h"
#include "picture/boxcolours.h"
#include "practice/practiceseries.h"
#include "toolkit/numbertext.h"

namespace {

// The view's size in the window: the cube is drawn as the window draws it.
constexpr QSize viewSize(693, 660);

struct RowLook
{
    bool hasSwatch;
    QRgb swatch;
};
constexpr std::array<RowLook, 6> rowLooks{{{true, BoxColours::cubeA},
                                           {true, BoxColours::boxA2B},
                                           {true, BoxColours::boxAB2},
                                           {true, BoxColours::cubeB},
                                           {false, 0},
                                           {false, 0}}};

// The six rows of a sheet of the set, each value blank where chosen.
std::vector<WorksheetRow> rowsOf(const NumberPair &pair, const std::array<bool, 6> &blanks)
{
    std::vector<WorksheetRow> rows;
    for (AskedValue asked : allAskedValues) {
        const std::size_t row = std::size_t(asked);
        WorksheetRow sheetRow{PracticeSeries::shortNameOf(asked), PracticeSeries::valueText({pair, asked}),
                              rowLooks[row].hasSwatch, rowLooks[row].swatch, blanks[row]};
        if (blanks[row])
            sheetRow.value.clear();
        rows.push_back(sheetRow);
    }
    return rows;
}

QString shownNumber(const std::string &typed)
{
    return tableValueText(ReadNumber(typed));
}

} // namespace

QString setLabelOf(WorksheetSet set, int sheet)
{
    return QStringLiteral("Serie %1-%2").arg(set.number).arg(sheet);
}

std::vector<Worksheet> setWorksheets(const WorksheetSetChoice &choice, const QDate &date)
{
    std::vector<Worksheet> sheets;
    const std::vector<NumberPair> pairs = worksheetPairs(choice.set, choice.variants);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        Worksheet sheet;
        sheet.title = QStringLiteral("Tessaron");
        sheet.a = shownNumber(pairs[i].a);
        sheet.b = shownNumber(pairs[i].b);
        sheet.rows = rowsOf(pairs[i], choice.blanks);
        sheet.scene.a = ReadNumber(pairs[i].a);
        sheet.scene.b = ReadNumber(pairs[i].b);
        sheet.viewSize = viewSize;
        sheet.date = date;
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
    const std::vector<NumberPair> pairs = worksheetPairs(choice.set, choice.variants);
    for (std::size_t i = 0; i < pairs.size(); ++i)
        solutions.push_back({setLabelOf(choice.set, int(i) + 1), shownNumber(pairs[i].a), shownNumber(pairs[i].b),
                             rowsOf(pairs[i], {})});
    return solutions;
}

std::optional<FileFailure> writeWorksheetSetPdf(const QString &path, const WorksheetSetChoice &choice, const QDate &date)
{
    const std::vector<Worksheet> sheets = setWorksheets(choice, date);
    const std::vector<WorksheetSolution> solutions =
        choice.solutions ? setSolutions(choice) : std::vector<WorksheetSolution>{};
    return writePdfFile(path, QStringLiteral("Tessaron – Arbeitsblätter der Serie %1").arg(choice.set.number),
                        [&](QPagedPaintDevice &pdf) { return printWorksheets(pdf, sheets, solutions); });
}
