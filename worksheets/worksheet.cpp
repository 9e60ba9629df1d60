// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheets/worksheet.h"

#include "toolkit/verdana.h"
#include "worksheets/pagetext.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <utility>

WorksheetRow worksheetRowOf(const Identity &identity, std::size_t row, const QString &term, const QString &value)
{
    WorksheetRow sheetRow;
    sheetRow.term = term;
    sheetRow.value = value;
    const TableRow &tableRow = identity.rows[row];
    if (tableRow.value == RowValue::Term) {
        const TermGroup &group = identity.groups[std::size_t(identity.terms[std::size_t(tableRow.term)].group)];
        sheetRow.hasSwatch = true;
        sheetRow.swatch = group.colour;
        sheetRow.hatching = group.hatching;
    }
    return sheetRow;
}

namespace {

// Sizes in points. Fonts are set in pixels of the painter's coordinates,
// which are points here.
constexpr int titleSize = 22;
constexpr int identitySize = 16;
constexpr int textSize = 12;
constexpr qreal swatchWidth = 60;
constexpr qreal swatchHeight = 20;
constexpr qreal rowGap = 6;
constexpr qreal sectionGap = 18;
// The line a blank value is written on, and the line for the pupil's name.
constexpr qreal blankWidth = 150;
constexpr qreal nameLineWidth = 220;
// The lines over a hatched swatch, in points.
constexpr qreal swatchHatchSpacing = 4;
constexpr qreal swatchHatchWidth = 0.8;

// At most this many lines for a value: a longer one is shortened with "…"
// (the window keeps it whole), so that every part of the page has room.
constexpr int linesPerValue = 2;

// A line to write on, from `left` along the baseline of text set at `top`.
void drawWritingLine(QPainter &painter, const QFont &font, qreal left, qreal top, qreal width)
{
    const QFontMetricsF metrics(font);
    const qreal y = top + metrics.ascent() + metrics.descent();
    painter.save();
    painter.setPen(QPen(Qt::black, 0.75));
    painter.drawLine(QPointF(left, y), QPointF(left + width, y));
    painter.restore();
}

// The term table: a column of terms, on their colours like the window's
// swatches, and beside them the values, whole, or lines to write them on.
qreal writeTable(QPainter &painter, const QRectF &room, const std::vector<WorksheetRow> &rows,
                 VectorLook look = VectorLook::Colour)
{
    const LeftToRight formulas(painter);
    const QFont bold = verdana(textSize, true);
    const QFont regular = verdana(textSize);
    qreal termWidth = swatchWidth;
    for (const WorksheetRow &row : rows)
        termWidth = std::max(termWidth, QFontMetricsF(bold).horizontalAdvance(row.term));
    const qreal valueLeft = room.left() + termWidth + 12;

    qreal y = room.top();
    for (const WorksheetRow &row : rows) {
        const QRectF term(room.left(), y, row.hasSwatch ? swatchWidth : termWidth, swatchHeight);
        if (row.hasSwatch) {
            painter.fillRect(term, QColor(row.swatch));
            const bool hatched = look == VectorLook::Hatched;
            if (hatched)
                paintHatching(painter, QPolygonF(term), row.swatch, row.hatching, swatchHatchSpacing, swatchHatchWidth);
            painter.setFont(bold);
            if (hatched) {
                // The term on a plain patch of its colour, so that it reads on a copy.
                const QRectF behind = QFontMetricsF(bold).boundingRect(term, Qt::AlignCenter, row.term).adjusted(-2, 0, 2, 0);
                painter.fillRect(behind, QColor(row.swatch));
            }
            painter.setPen(hatched && isDarkBoxColour(row.swatch) ? Qt::white : Qt::black);
            painter.drawText(term, Qt::AlignCenter, row.term);
            painter.setPen(Qt::black);
        } else {
            painter.setPen(Qt::black);
            painter.setFont(bold);
            painter.drawText(term, Qt::AlignLeft | Qt::AlignVCenter, row.term);
        }
        const qreal valueTop = y + (swatchHeight - QFontMetricsF(regular).height()) / 2;
        qreal valueHeight = QFontMetricsF(regular).height();
        if (row.blank)
            drawWritingLine(painter, regular, valueLeft, valueTop, std::min(blankWidth, room.right() - valueLeft));
        else
            valueHeight = writeText(painter, regular,
                                    QRectF(valueLeft, valueTop, room.right() - valueLeft, room.bottom() - valueTop),
                                    row.value, Qt::AlignLeft, linesPerValue);
        y = std::max(y + swatchHeight, valueTop + valueHeight) + rowGap;
    }
    return y - room.top();
}

// One sheet's solutions: its number, its summands (a and b, …), then its
// values in rows of three.
qreal writeSolution(QPainter &painter, const QRectF &room, const WorksheetSolution &solution)
{
    const QFont bold = verdana(textSize, true);
    const QFont regular = verdana(textSize);
    qreal y = room.top();
    QStringList summands;
    for (const SummandOnPaper &summand : solution.summands)
        summands << summand.name + QStringLiteral(" = ") + summand.value;
    y += writeText(painter, bold, QRectF(room.left(), y, room.width(), room.height()),
                   solution.setLabel + QStringLiteral(":   ") + summands.join(QStringLiteral(",  ")));
    y += rowGap / 2;
    const LeftToRight formulas(painter);
    constexpr int perLine = 3;
    const qreal column = room.width() / perLine;
    for (std::size_t first = 0; first < solution.rows.size(); first += perLine) {
        qreal lineHeight = 0;
        for (std::size_t i = first; i < std::min(first + perLine, solution.rows.size()); ++i) {
            const WorksheetRow &row = solution.rows[i];
            const QRectF cell(room.left() + column * qreal(i - first), y, column - 8, room.bottom() - y);
            lineHeight = std::max(lineHeight, writeText(painter, regular, cell, row.term + QStringLiteral(" = ") + row.value,
                                                        Qt::AlignLeft, linesPerValue));
        }
        y += lineHeight + rowGap / 2;
    }
    return y - room.top();
}

} // namespace

void paintWorksheet(QPainter &painter, const QRectF &page, const Worksheet &sheet)
{
    painter.save();
    painter.setPen(Qt::black);
    // The footer at the page's foot; nothing above it comes nearer than half a gap.
    const qreal footerTop = page.bottom() - footerHeight();
    qreal y = page.top();
    const auto room = [&] { return QRectF(page.left(), y, page.width(), std::max(0.0, footerTop - sectionGap / 2 - y)); };

    if (!sheet.setLabel.isEmpty())
        writeText(painter, verdana(textSize), room(), sheet.setLabel, Qt::AlignRight);
    y += writeText(painter, verdana(titleSize, true), room(), sheet.title);
    y += sectionGap / 2;
    if (sheet.nameLine) {
        const QFont nameFont = verdana(textSize + 1);
        const QString caption = QCoreApplication::translate("WorksheetPage", "Name:");
        writeText(painter, nameFont, room(), caption);
        const qreal left = lineBesideCaption(painter, page, QFontMetricsF(nameFont).horizontalAdvance(caption), nameLineWidth);
        drawWritingLine(painter, nameFont, left, y, std::min(nameLineWidth, page.right() - left));
        y += QFontMetricsF(nameFont).height() + sectionGap / 2;
    }
    {
        const LeftToRight formula(painter);
        y += writeText(painter, verdana(identitySize), room(), sheet.identity);
    }
    y += sectionGap;
    {
        const LeftToRight summands(painter);
        for (std::size_t summand = 0; summand < sheet.summands.size(); ++summand) {
            if (summand > 0)
                y += rowGap;
            const SummandOnPaper &shown = sheet.summands[summand];
            y += writeText(painter, verdana(textSize + 1), room(), shown.name + QStringLiteral(" = ") + shown.value,
                           Qt::AlignLeft, linesPerValue);
        }
    }
    y += sectionGap;
    y += writeTable(painter, room(), sheet.rows, sheet.look);

    // The cube in the room between the table and the footer.
    writeFooter(painter, page, sheet.date, sheet.setLabel);

    const QRectF cubeRoom(page.left(), y + sectionGap / 2, page.width(), page.bottom() - footerHeight() - sectionGap - y);
    if (sheet.picture && cubeRoom.height() > 0 && !sheet.viewSize.isEmpty()) {
        const qreal scale =
            std::min(cubeRoom.width() / sheet.viewSize.width(), cubeRoom.height() / sheet.viewSize.height());
        const QSizeF drawn = QSizeF(sheet.viewSize) * scale;
        painter.save();
        painter.translate(cubeRoom.center().x() - drawn.width() / 2, cubeRoom.top());
        painter.scale(scale, scale);
        paintCubeVectors(sheet.scene, sheet.viewSize, painter, sheet.look);
        painter.restore();
    }
    painter.restore();
}

bool printWorksheet(QPagedPaintDevice &device, const Worksheet &sheet)
{
    return printWorksheets(device, {sheet}, {});
}

bool printWorksheets(QPagedPaintDevice &device, const std::vector<Worksheet> &sheets,
                     const std::vector<WorksheetSolution> &solutions)
{
    const QDate date = sheets.empty() ? QDate::currentDate() : sheets.front().date;
    return printSheetsThenSolutions(
        device, int(sheets.size()),
        [&](QPainter &painter, const QRectF &page, int sheet) { paintWorksheet(painter, page, sheets[std::size_t(sheet)]); },
        int(solutions.size()),
        [&](QPainter &painter, const QRectF &room, int solution) {
            return writeSolution(painter, room, solutions[std::size_t(solution)]);
        },
        date, sectionGap / 2);
}
