// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheets/practicerecordpage.h"

#include "language/language.h"
#include "toolkit/verdana.h"
#include "worksheets/pagetext.h"

#include <QCoreApplication>
#include <QImage>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

// Sizes in points, as on the worksheets.
constexpr int titleSize = 22;
constexpr int textSize = 12;
constexpr qreal lineGap = 3;
constexpr qreal taskGap = 12;
constexpr qreal indent = 24;

// A typed answer may be one long word ("(x+1)^2(x+2)^2…"): it may break
// after each sign and bracket, so that it never runs off the page.
QString breakable(const QString &typed)
{
    // Copies the text and puts a zero-width space (U+200B) after each listed sign: it prints
    // nothing but lets the line wrap there. "(x+1)^2" may break after "+", ")" and "^"; a run of
    // digits or letters gets no break of its own.
    QString text;
    for (const QChar c : typed) {
        text += c;
        if (QStringLiteral("+-−·*)^;").contains(c))
            text += QChar(0x200B);
    }
    return text;
}

// "Ergebnis: richtig (2 Tipps)": how the task ended and the hints taken, in
// the plural forms of the language. German, the source, has no catalogue to
// give them.
QString resultText(const PracticeRecord::Task &task)
{
    // Only a count of exactly 1 takes the singular, so 0 hints give "(0 Tipps)".
    if (Languages::current() == QLatin1String("de"))
        return task.hints == 1 ? QStringLiteral("Ergebnis: %1 (1 Tipp)").arg(task.result)
                               : QStringLiteral("Ergebnis: %1 (%2 Tipps)").arg(task.result, QString::number(task.hints));
    // translate() fills %n from the hint count and picks the plural form; %1 is left for the
    // result, which arg() puts in afterwards.
    return QCoreApplication::translate("PracticeRecordPage", "Ergebnis: %1 (%n Tipp(s))", nullptr, task.hints)
        .arg(task.result);
}

// One task: its question, each answer with its verdict, how it ended.
qreal writeTask(QPainter &painter, const QRectF &room, int number, const PracticeRecord::Task &task)
{
    const QFont bold = verdana(textSize, true);
    const QFont regular = verdana(textSize);
    const QRectF answers = room.adjusted(indent, 0, 0, 0);
    qreal y = room.top();
    // y runs down the room, and each text starts where the one before ended. The returned height
    // leaves out the gap below the task, which the caller adds.
    y += writeWords(painter, bold, QRectF(room.left(), y, room.width(), room.height()),
                   QStringLiteral("%1. %2").arg(number).arg(task.question));
    for (const PracticeRecord::Answer &answer : task.answers) {
        y += lineGap;
        // Both texts go in with one arg() call, so a typed answer that itself contains "%2" is
        // printed as typed and not replaced by the verdict.
        y += writeWords(painter, regular, QRectF(answers.left(), y, answers.width(), room.bottom() - y),
                       QCoreApplication::translate("PracticeRecordPage", "„%1“ – %2")
                           .arg(breakable(answer.typed), answer.verdict));
    }
    y += lineGap;
    y += writeWords(painter, regular, QRectF(answers.left(), y, answers.width(), room.bottom() - y),
                   resultText(task));
    return y - room.top();
}

// Measures by running writeTask() on a throwaway one-pixel image, so that measuring and printing
// share one layout. Width and number must be those of the later print, since both decide where
// lines wrap.
qreal taskHeight(const QRectF &page, int number, const PracticeRecord::Task &task)
{
    QImage scratch(1, 1, QImage::Format_ARGB32);
    QPainter measuring(&scratch);
    // The room is a million points high, so that the page's end does not limit the measured text.
    return writeTask(measuring, QRectF(page.left(), 0, page.width(), 1e6), number, task);
}

} // namespace

bool printPracticeRecord(QPagedPaintDevice &device, const PracticeRecord &record)
{
    QPainter painter;
    const std::optional<QRectF> begun = beginPages(painter, device);
    if (!begun)
        return false;
    const QRectF page = *begun;
    // The lowest point a task may reach: one gap of 12 points stays free above the footer.
    const qreal bottom = page.bottom() - footerHeight() - taskGap;
    painter.setPen(Qt::black);

    qreal y = page.top();
    // Captures y by reference, so each call gives the room left below what has been written so
    // far.
    const auto room = [&] { return QRectF(page.left(), y, page.width(), bottom - y); };
    y += writeWords(painter, verdana(titleSize, true), room(), QCoreApplication::translate("PracticeRecordPage", "Übungsnachweis"));
    y += taskGap / 2;
    const QString day = Languages::longDate(record.date);
    y += writeWords(painter, verdana(textSize), room(),
                   QCoreApplication::translate("PracticeRecordPage", "Tessaron – %1 · %2 · Stufe: %3 · %4")
                       .arg(record.formula, record.kind, record.level, day));
    y += taskGap;
    // Each page gets its footer as soon as it is begun, because a page cannot be painted on again
    // after newPage().
    writeFooter(painter, page, record.date, QString());
    for (std::size_t task = 0; task < record.tasks.size(); ++task) {
        const int number = int(task) + 1;
        // The task moves to a new page if it would pass the bottom, but not while y is within 48
        // points of the top: a page barely begun is not left for it. The gap after the task is not
        // counted, so a task may end exactly at the bottom.
        if (y + taskHeight(page, number, record.tasks[task]) > bottom && y > page.top() + taskGap * 4) {
            device.newPage();
            painter.setPen(Qt::black);
            y = page.top();
            writeFooter(painter, page, record.date, QString());
        }
        y += writeTask(painter, room(), number, record.tasks[task]) + taskGap;
    }
    if (!record.summary.isEmpty()) {
        // Asks for 36 points of free height for the summary instead of measuring it. y is not
        // moved on afterwards, as nothing follows.
        if (y + taskGap * 3 > bottom) {
            device.newPage();
            painter.setPen(Qt::black);
            y = page.top();
            writeFooter(painter, page, record.date, QString());
        }
        writeWords(painter, verdana(textSize, true), room(), record.summary);
    }
    return painter.end();
}
