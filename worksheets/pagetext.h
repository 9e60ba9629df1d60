// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

class QFont;
class QPagedPaintDevice;
class QPainter;

// Text on the program's pages, worksheets and practice records alike, in
// points with (0, 0) the page's top-left corner.

// Writes the text from the top of the room left, wrapped where it is
// wider, long numbers anywhere, in at most `lines` lines (0: as many as it
// needs; a longer text is shortened with "…"); returns the height it took.
// Formulas and the lines written beside them, left to right on a page of
// every language; the words around them follow the language's direction.
class LeftToRight
{
public:
    explicit LeftToRight(QPainter &painter);
    ~LeftToRight();
    LeftToRight(const LeftToRight &) = delete;
    LeftToRight &operator=(const LeftToRight &) = delete;

private:
    QPainter &m_painter;
};

// Where a line of `width` beside a caption `captionWidth` wide at the
// page's start begins: after it, or before it on a right-to-left page.
qreal lineBesideCaption(const QPainter &painter, const QRectF &page, qreal captionWidth, qreal width);

qreal writeText(QPainter &painter, const QFont &font, const QRectF &room, const QString &text,
                Qt::Alignment alignment = Qt::AlignLeft, int lines = 0);

// The same for sentences: wrapped between words.
qreal writeWords(QPainter &painter, const QFont &font, const QRectF &room, const QString &text);

// "Erstellt mit Tessaron am 3. März 2026" at the page's foot, and on the
// right a label such as a set's number.
void writeFooter(QPainter &painter, const QRectF &page, const QDate &date, const QString &label);
// The height the footer takes.
qreal footerHeight();

// The pages of a set: each sheet on a page of its own, then the solutions
// under "Lösungen", as many to a page as fit and none broken across two,
// `gapAfter` below each. Sheets and solutions are painted by their index
// (0 ..); a solution's writer returns the height it took, and is measured
// with it first. False where the device takes no page.
// Begins painting the device's pages: laid out in points from the
// printable area's top-left corner, words in the language's direction.
// The page's rectangle, or nothing where the device cannot be painted on.
std::optional<QRectF> beginPages(QPainter &painter, QPagedPaintDevice &device);

bool printSheetsThenSolutions(QPagedPaintDevice &device, int sheets,
                              const std::function<void(QPainter &, const QRectF &, int)> &paintSheet, int solutions,
                              const std::function<qreal(QPainter &, const QRectF &, int)> &writeSolution,
                              const QDate &date, qreal gapAfter);
