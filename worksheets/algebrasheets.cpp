// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheets/algebrasheets.h"

#include "toolkit/verdana.h"
#include "worksheets/pagetext.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>

#include <utility>

namespace {

// Sizes in points, as on the worksheets of values.
constexpr int titleSize = 22;
constexpr int taskSize = 14;
constexpr int textSize = 12;
constexpr qreal taskGap = 22;
constexpr qreal sectionGap = 18;
constexpr qreal nameLineWidth = 220;
constexpr qreal boxSide = 10;

void drawLine(QPainter &painter, qreal left, qreal baseline, qreal right)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 0.75));
    painter.drawLine(QPointF(left, baseline), QPointF(right, baseline));
    painter.restore();
}

// The text in one line, each gap "□₁" drawn as a box to write in with its
// number small beside it.
qreal writeWithBoxes(QPainter &painter, const QFont &font, const QRectF &room, const QString &text)
{
    static const QRegularExpression gap(QStringLiteral("□([₀-₉]*)"));
    const QFontMetricsF metrics(font);
    // Seven digits wide, so the box grows with the font.
    const qreal boxWidth = metrics.horizontalAdvance(QStringLiteral("0000000"));
    const qreal boxHeight = metrics.height() + 6;
    painter.setFont(font);
    qreal x = room.left();
    // The box is 6 points higher than the font; starting the text 3 points down centres it against
    // the box.
    const qreal baseline = room.top() + 3 + metrics.ascent();
    qsizetype from = 0;
    const auto write = [&](const QString &run) {
        painter.drawText(QPointF(x, baseline), run);
        x += metrics.horizontalAdvance(run);
    };
    for (QRegularExpressionMatchIterator found = gap.globalMatch(text); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        // The match includes the subscript digits, so `from` skips them and they appear only
        // beside the box: "□₁ + 3" gives a space, the box, "₁ " and then " + 3".
        write(text.mid(from, match.capturedStart() - from) + QLatin1Char(' '));
        painter.save();
        painter.setPen(QPen(Qt::black, 0.75));
        painter.drawRect(QRectF(x, room.top(), boxWidth, boxHeight));
        painter.restore();
        x += boxWidth;
        write(match.captured(1) + QLatin1Char(' '));
        from = match.capturedEnd();
    }
    write(text.mid(from));
    return boxHeight;
}

// "3)  (2x − 3y)² =" and a line to the right for the answer; what else the
// kind asks for after it.
qreal writeTask(QPainter &painter, const QRectF &room, int number, const QString &task, AlgebraSheet::Answer answer)
{
    // Formulas read from left to right in a right-to-left language too. The guard restores the
    // painter's direction on every return.
    const LeftToRight formula(painter);
    const QFont font = verdana(taskSize);
    const QFontMetricsF metrics(font);
    // These tasks bring their own boxes, so they get neither the " =" nor an answer line.
    if (answer == AlgebraSheet::Answer::InTheGaps)
        return writeWithBoxes(painter, font, room, QStringLiteral("%1)  %2").arg(number).arg(task));
    const QString text = QStringLiteral("%1)  %2 =").arg(number).arg(task);
    writeText(painter, font, room, text);
    // The bottom of the first text line, not the font's baseline: the answer line runs just below
    // the descenders.
    const qreal baseline = room.top() + metrics.ascent() + metrics.descent();
    qreal right = room.right();
    if (answer == AlgebraSheet::Answer::LineOrNotFactorable) {
        // A box to tick, then its words, at the line's right end.
        const QFont small = verdana(textSize);
        const QString words = QCoreApplication::translate("WorksheetPage", "nicht faktorisierbar");
        const qreal wordsWidth = QFontMetricsF(small).horizontalAdvance(words);
        // Laid out from the right edge: with the room ending at 500 and words 130 wide, the box
        // starts at 354, the words at 370, and the answer line stops at 342.
        const qreal boxLeft = room.right() - wordsWidth - boxSide - 6;
        painter.save();
        painter.setPen(QPen(Qt::black, 0.75));
        painter.drawRect(QRectF(boxLeft, baseline - boxSide - 2, boxSide, boxSide));
        painter.restore();
        // The rectangle ends at the answer line's height; its 2 points of extra width keep
        // rounding from wrapping the words.
        writeText(painter, small, QRectF(boxLeft + boxSide + 6, baseline - QFontMetricsF(small).height(), wordsWidth + 2,
                                         QFontMetricsF(small).height()),
                  words);
        right = boxLeft - 12;
    }
    drawLine(painter, room.left() + metrics.horizontalAdvance(text) + 8, baseline, right);
    qreal height = metrics.height();
    // The vertex goes on a second line, indented by 30 points. Its height is added to the result
    // so that the next task starts below it.
    if (answer == AlgebraSheet::Answer::LineAndVertex) {
        const QString vertex = QCoreApplication::translate("WorksheetPage", "Scheitelpunkt S:");
        const qreal top = room.top() + height + 6;
        writeText(painter, font, QRectF(room.left() + 30, top, room.width() - 30, height), vertex);
        const qreal vertexBaseline = top + metrics.ascent() + metrics.descent();
        drawLine(painter, room.left() + 38 + metrics.horizontalAdvance(vertex), vertexBaseline, room.left() + 340);
        height += 6 + metrics.height();
    }
    return height;
}

// Lays out one sheet from top to bottom, `y` being the next free position. Nothing here starts a
// new page, so the tasks have to fit on this one above the footer.
void paintSheet(QPainter &painter, const QRectF &page, const AlgebraSheet &sheet)
{
    painter.setPen(Qt::black);
    qreal y = page.top();
    // Captures `y` by reference: each call gives the space left below the current position.
    const auto room = [&] { return QRectF(page.left(), y, page.width(), page.bottom() - y); };
    y += writeText(painter, verdana(titleSize, true), room(), sheet.title);
    y += sectionGap / 2;
    const QFont nameFont = verdana(textSize + 1);
    const QString caption = QCoreApplication::translate("WorksheetPage", "Name:");
    // The returned height is not added yet, because the name line belongs beside the caption; `y`
    // moves on after both are drawn.
    writeText(painter, nameFont, room(), caption);
    // On a page from 0 to 500 with a caption 45 wide, the line runs from 53 to 273, or from 227 to
    // 447 when reading from the right.
    const qreal nameLeft = lineBesideCaption(painter, page, QFontMetricsF(nameFont).horizontalAdvance(caption), nameLineWidth);
    drawLine(painter, nameLeft, y + QFontMetricsF(nameFont).ascent() + QFontMetricsF(nameFont).descent(),
             std::min(nameLeft + nameLineWidth, page.right()));
    y += QFontMetricsF(nameFont).height() + sectionGap;
    y += writeWords(painter, verdana(textSize + 1, true), room(), sheet.instruction);
    y += sectionGap;
    for (qsizetype task = 0; task < sheet.tasks.size(); ++task)
        y += writeTask(painter, room(), int(task) + 1, sheet.tasks[task], sheet.answer) + taskGap;
    writeFooter(painter, page, sheet.date, sheet.setLabel);
}

// A working's lines one after the other: "= …" goes on, anything else (the
// vertex) after a semicolon.
QString inOneLine(const QStringList &lines)
{
    // "= a", "= b", "S(1|2)" become "= a = b; S(1|2)"; the first line gets no separator.
    QString text;
    for (const QString &line : lines) {
        if (!text.isEmpty())
            text += line.startsWith(QLatin1Char('=')) ? QStringLiteral(" ") : QStringLiteral("; ");
        text += line;
    }
    return text;
}

// Runs twice for a solution: on a scratch painter to measure whether it still fits on the page,
// then on the real one. The height must therefore depend on the width and the texts, not on where
// the room starts.
qreal writeSolution(QPainter &painter, const QRectF &room, const AlgebraSolution &solution)
{
    const QFont regular = verdana(textSize);
    qreal y = room.top();
    y += writeWords(painter, verdana(textSize, true), QRectF(room.left(), y, room.width(), room.bottom() - y),
                    solution.setLabel);
    // Set only after the label, which keeps the painter's own reading direction.
    const LeftToRight formulas(painter);
    for (std::size_t task = 0; task < solution.workings.size(); ++task) {
        y += 4;
        // Wraps between words, so a long working continues on the next line, and the returned
        // height moves the following task down.
        y += writeWords(painter, regular, QRectF(room.left(), y, room.width(), room.bottom() - y),
                        QStringLiteral("%1)  %2").arg(task + 1).arg(inOneLine(solution.workings[task])));
    }
    return y - room.top();
}

} // namespace

bool printAlgebraSheets(QPagedPaintDevice &device, const std::vector<AlgebraSheet> &sheets,
                        const std::vector<AlgebraSolution> &solutions)
{
    // The solution pages carry the first sheet's date in their footer; today's date serves only
    // when solutions are printed without sheets.
    const QDate date = sheets.empty() ? QDate::currentDate() : sheets.front().date;
    // The callbacks hold references to the two vectors, which is enough because they run before
    // this call returns. The height from writeSolution() decides where a solutions page ends.
    return printSheetsThenSolutions(
        device, int(sheets.size()),
        [&](QPainter &painter, const QRectF &page, int sheet) { paintSheet(painter, page, sheets[std::size_t(sheet)]); },
        int(solutions.size()),
        [&](QPainter &painter, const QRectF &room, int solution) {
            return writeSolution(painter, room, solutions[std::size_t(solution)]);
        },
        date, sectionGap);
}
