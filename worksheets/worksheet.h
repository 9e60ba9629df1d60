// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "picture/picture.h"
#include "picture/hatching.h"

#include <QDate>
#include <QRgb>
#include <QSize>
#include <QString>

#include <vector>

class QPagedPaintDevice;
class QPainter;
class QRectF;

// One row of the term table on paper: the term, on its box colour where it
// has one, and its value as the window shows it, never cut; or, blank, a
// line for the pupil to write the value on.
struct WorksheetRow
{
    QString term;
    QString value;
    bool hasSwatch = false;
    QRgb swatch = 0;
    std::vector<int> hatching; // the swatch's lines on a copy in black and white
    bool blank = false;
};

// Row `row` of the identity's table on paper: a term's row on its group's
// colour and lines.
WorksheetRow worksheetRowOf(const Identity &identity, std::size_t row, const QString &term, const QString &value);

// A summand on paper: its name and its value as the table shows numbers.
struct SummandOnPaper
{
    QString name;
    QString value;
};

// What a worksheet shows: the program's title, the identity, its summands
// (a and b, …), the term table, the cube as the view shows it and the day. A sheet
// of a set also has its set number ("Serie 4711-3") and a line for the
// pupil's name; it may leave the cube out, and for black-and-white copies
// carry each group's lines over its colour.
struct Worksheet
{
    QString title;
    // The identity the sheet is about, and its summands in their order.
    QString identity = QStringLiteral("(a+b)³ = a³ + 3a²b + 3ab² + b³");
    std::vector<SummandOnPaper> summands;
    std::vector<WorksheetRow> rows;
    PictureScene scene;
    QSize viewSize;
    QDate date;
    QString setLabel;
    bool nameLine = false;
    bool picture = true;
    VectorLook look = VectorLook::Colour;
};

// The values of one sheet of a set, for the teacher's solution pages.
struct WorksheetSolution
{
    QString setLabel;
    std::vector<SummandOnPaper> summands;
    std::vector<WorksheetRow> rows;
};

// Lays the worksheet out on one page whose printable area is `page`, in
// points (1/72 inch) with (0, 0) its top-left corner. The cube is drawn as
// vectors by the view's own painting, as large as the room below the table
// allows. Throws what paintPicture() throws.
void paintWorksheet(QPainter &painter, const QRectF &page, const Worksheet &sheet);

// The worksheet on the device's first page, A4 unless set otherwise.
// Returns false where the device cannot be painted on.
bool printWorksheet(QPagedPaintDevice &device, const Worksheet &sheet);

// Each sheet on a page of its own, then the solutions of all of them, as
// many to a page as fit. Returns false where the device cannot be painted on.
bool printWorksheets(QPagedPaintDevice &device, const std::vector<Worksheet> &sheets,
                     const std::vector<WorksheetSolution> &solutions);
