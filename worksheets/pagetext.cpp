// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheets/pagetext.h"

#include "language/language.h"
#include "toolkit/verdana.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>

#include <utility>

namespace {

constexpr int footerSize = 9;
constexpr int titleSize = 22;
constexpr qreal sectionGap = 18;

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

LeftToRight::LeftToRight(QPainter &painter)
    : m_painter(painter)
{
    m_painter.save();
    m_painter.setLayoutDirection(Qt::LeftToRight);
}

LeftToRight::~LeftToRight()
{
    m_painter.restore();
}

qreal lineBesideCaption(const QPainter &painter, const QRectF &page, qreal captionWidth, qreal width)
{
    if (painter.layoutDirection() == Qt::RightToLeft)
        return std::max(page.left(), page.right() - captionWidth - 8 - width);
    return page.left() + captionWidth + 8;
}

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
              QCoreApplication::translate("WorksheetPage", "Erstellt mit Tessaron am %1")
                  .arg(Languages::longDate(date)));
    if (!setLabel.isEmpty())
        writeText(painter, footerFont, footer, setLabel, Qt::AlignRight);
}


qreal footerHeight()
{
    return QFontMetricsF(verdana(footerSize)).height();
}

std::optional<QRectF> beginPages(QPainter &painter, QPagedPaintDevice &device)
{
    if (!painter.begin(&device))
        return std::nullopt;
    // Words from the right in a right-to-left language.
    painter.setLayoutDirection(QGuiApplication::layoutDirection());
    // The painter starts at the printable area's top-left corner, in the
    // device's dots; the pages are laid out in points.
    painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
    return QRectF(QPointF(0, 0), device.pageLayout().paintRect(QPageLayout::Point).size());
}

bool printSheetsThenSolutions(QPagedPaintDevice &device, int sheets,
                              const std::function<void(QPainter &, const QRectF &, int)> &paintSheet, int solutions,
                              const std::function<qreal(QPainter &, const QRectF &, int)> &writeSolution,
                              const QDate &date, qreal gapAfter)
{
    QPainter painter;
    const std::optional<QRectF> begun = beginPages(painter, device);
    if (!begun)
        return false;
    const QRectF page = *begun;
    bool first = true;
    const auto newPage = [&] {
        if (!std::exchange(first, false))
            device.newPage();
    };
    for (int sheet = 0; sheet < sheets; ++sheet) {
        newPage();
        paintSheet(painter, page, sheet);
    }
    const qreal bottom = page.bottom() - footerHeight() - sectionGap / 2;
    qreal y = bottom; // no room: the first solution starts a page
    for (int solution = 0; solution < solutions; ++solution) {
        QImage scratch(1, 1, QImage::Format_ARGB32);
        QPainter measuring(&scratch);
        const qreal height = writeSolution(measuring, QRectF(page.left(), 0, page.width(), 1e6), solution);
        if (y + height > bottom) {
            newPage();
            painter.setPen(Qt::black);
            y = page.top();
            y += writeText(painter, verdana(titleSize, true), QRectF(page.left(), y, page.width(), bottom - y),
                           QCoreApplication::translate("WorksheetPage", "Lösungen"));
            y += sectionGap;
            writeFooter(painter, page, date, QString());
        }
        painter.setPen(Qt::black);
        y += writeSolution(painter, QRectF(page.left(), y, page.width(), bottom - y), solution) + gapAfter;
    }
    return painter.end();
}
