// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheets/pagetext.h"

#include "toolkit/verdana.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

namespace {

constexpr int footerSize = 9;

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

} // namespace

// Writes the text from the top of the room left, wrapped where it is
// wider, long numbers anywhere, in at most `lines` lines (0: as many as it
// needs); returns the height it took.
qreal writeText(QPainter &painter, const QFont &font, const QRectF &room, const QString &text,
                Qt::Alignment alignment, int lines)
{
    painter.setFont(font);
    const QString shown = lines > 0 ? fittedText(font, room.width(), text, lines) : text;
    const int flags = int(alignment) | Qt::AlignTop | Qt::TextWrapAnywhere;
    const QRectF used = painter.boundingRect(room, flags, shown);
    painter.drawText(room, flags, shown);
    return used.height();
}

qreal writeWords(QPainter &painter, const QFont &font, const QRectF &room, const QString &text)
{
    painter.setFont(font);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const QRectF used = painter.boundingRect(room, flags, text);
    painter.drawText(room, flags, text);
    return used.height();
}

// "Erstellt mit Tessaron am 3. März 2026" at the page's foot, and the set's number.
void writeFooter(QPainter &painter, const QRectF &page, const QDate &date, const QString &setLabel)
{
    const QFont footerFont = verdana(footerSize);
    const qreal footerHeight = QFontMetricsF(footerFont).height();
    const QRectF footer(page.left(), page.bottom() - footerHeight, page.width(), footerHeight);
    writeText(painter, footerFont, footer,
              QStringLiteral("Erstellt mit Tessaron am %1")
                  .arg(QLocale(QLocale::German, QLocale::Germany).toString(date, QStringLiteral("d. MMMM yyyy"))));
    if (!setLabel.isEmpty())
        writeText(painter, footerFont, footer, setLabel, Qt::AlignRight);
}


qreal footerHeight()
{
    return QFontMetricsF(verdana(footerSize)).height();
}
