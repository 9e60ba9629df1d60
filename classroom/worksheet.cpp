// SPDX-License-Identifier: GPL-3.0-or-later
#include "classroom/worksheet.h"

#include "toolkit/verdana.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

// Sizes in points. Fonts are set in pixels of the painter's coordinates,
// which are points here.
constexpr int titleSize = 22;
constexpr int identitySize = 16;
constexpr int textSize = 12;
constexpr int footerSize = 9;
constexpr qreal swatchWidth = 60;
constexpr qreal swatchHeight = 20;
constexpr qreal rowGap = 6;
constexpr qreal sectionGap = 18;

// At most this many lines for a value: a longer one is shortened with "…"
// (the window keeps it whole), so that every part of the page has room.
constexpr int linesPerValue = 2;

// The text as it fits into `lines` lines of the width, wrapped anywhere:
// whole where it fits, else as much as fits followed by "…".
QString fittedText(const QFont &font, qreal width, const QString &text, int lines)
{
    const QFontMetricsF metrics(font);
    const auto linesOf = [&](const QString &candidate) {
        const QRectF used = metrics.boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWrapAnywhere, candidate);
        return qRound(used.height() / metrics.lineSpacing());
    };
    if (linesOf(text) <= lines)
        return text;
    // The longest beginning that fits with the ellipsis.
    qsizetype fits = 0;
    qsizetype tooLong = text.size();
    while (tooLong - fits > 1) {
        const qsizetype middle = (fits + tooLong) / 2;
        (linesOf(text.left(middle) + QStringLiteral("…")) <= lines ? fits : tooLong) = middle;
    }
    return text.left(fits) + QStringLiteral("…");
}

// Writes the text from the top of the room left, wrapped where it is
// wider, long numbers anywhere, in at most `lines` lines (0: as many as it
// needs); returns the height it took.
qreal writeText(QPainter &painter, const QFont &font, const QRectF &room, const QString &text,
                Qt::Alignment alignment = Qt::AlignLeft, int lines = 0)
{
    painter.setFont(font);
    const QString shown = lines > 0 ? fittedText(font, room.width(), text, lines) : text;
    const int flags = int(alignment) | Qt::AlignTop | Qt::TextWrapAnywhere;
    const QRectF used = painter.boundingRect(room, flags, shown);
    painter.drawText(room, flags, shown);
    return used.height();
}

// The term table: a column of terms, on their colours like the window's
// swatches, and beside them the values, whole.
qreal writeTable(QPainter &painter, const QRectF &room, const std::vector<WorksheetRow> &rows)
{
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
            painter.setPen(Qt::black);
            painter.setFont(bold);
            painter.drawText(term, Qt::AlignCenter, row.term);
        } else {
            painter.setPen(Qt::black);
            painter.setFont(bold);
            painter.drawText(term, Qt::AlignLeft | Qt::AlignVCenter, row.term);
        }
        const qreal valueTop = y + (swatchHeight - QFontMetricsF(regular).height()) / 2;
        const qreal valueHeight =
            writeText(painter, regular, QRectF(valueLeft, valueTop, room.right() - valueLeft, room.bottom() - valueTop),
                      row.value, Qt::AlignLeft, linesPerValue);
        y = std::max(y + swatchHeight, valueTop + valueHeight) + rowGap;
    }
    return y - room.top();
}

} // namespace

void paintWorksheet(QPainter &painter, const QRectF &page, const Worksheet &sheet)
{
    painter.save();
    painter.setPen(Qt::black);
    // The footer at the page's foot; nothing above it comes nearer than half a gap.
    const QFont footerFont = verdana(footerSize);
    const qreal footerHeight = QFontMetricsF(footerFont).height();
    const qreal footerTop = page.bottom() - footerHeight;
    qreal y = page.top();
    const auto room = [&] { return QRectF(page.left(), y, page.width(), std::max(0.0, footerTop - sectionGap / 2 - y)); };

    y += writeText(painter, verdana(titleSize, true), room(), sheet.title);
    y += sectionGap / 2;
    y += writeText(painter, verdana(identitySize), room(), QStringLiteral("(a+b)³ = a³ + 3a²b + 3ab² + b³"));
    y += sectionGap;
    y += writeText(painter, verdana(textSize + 1), room(), QStringLiteral("a = ") + sheet.a, Qt::AlignLeft,
                   linesPerValue);
    y += rowGap;
    y += writeText(painter, verdana(textSize + 1), room(), QStringLiteral("b = ") + sheet.b, Qt::AlignLeft,
                   linesPerValue);
    y += sectionGap;
    y += writeTable(painter, room(), sheet.rows);

    // The cube in the room between the table and the footer.
    const QString footer = QStringLiteral("Erstellt mit Tessaron am %1")
                               .arg(QLocale(QLocale::German, QLocale::Germany).toString(sheet.date, QStringLiteral("d. MMMM yyyy")));
    writeText(painter, footerFont, QRectF(page.left(), footerTop, page.width(), footerHeight), footer);

    const QRectF cubeRoom(page.left(), y + sectionGap / 2, page.width(), page.bottom() - footerHeight - sectionGap - y);
    if (cubeRoom.height() > 0 && !sheet.viewSize.isEmpty()) {
        const qreal scale =
            std::min(cubeRoom.width() / sheet.viewSize.width(), cubeRoom.height() / sheet.viewSize.height());
        const QSizeF drawn = QSizeF(sheet.viewSize) * scale;
        painter.save();
        painter.translate(cubeRoom.center().x() - drawn.width() / 2, cubeRoom.top());
        painter.scale(scale, scale);
        paintCubeVectors(sheet.scene, sheet.viewSize, painter);
        painter.restore();
    }
    painter.restore();
}

bool printWorksheet(QPagedPaintDevice &device, const Worksheet &sheet)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The painter starts at the printable area's top-left corner, in the
    // device's dots; the page is laid out in points.
    const qreal dotsPerPoint = device.logicalDpiX() / 72.0;
    painter.scale(dotsPerPoint, device.logicalDpiY() / 72.0);
    const QRectF page(QPointF(0, 0), device.pageLayout().paintRect(QPageLayout::Point).size());
    paintWorksheet(painter, page, sheet);
    return painter.end();
}
