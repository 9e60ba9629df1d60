// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lesson/viewhost.h"
#include "lesson/viewpart.h"

#include <functional>

struct Worksheet;

// The worksheet out of the program, one A4 page with the table and the
// cube: printed through the print dialog ("Arbeitsblatt drucken …", Ctrl+P)
// or saved as a PDF file ("Arbeitsblatt als PDF speichern …"). Without
// printing (in a browser) one entry, Ctrl+P too, downloads the PDF.
class WorksheetOut : public ViewPart
{
    Q_OBJECT

public:
    // `sheet` makes the page's content for what the window shows; it throws
    // where a value cannot be computed.
    WorksheetOut(const ViewHost &host, std::function<Worksheet()> sheet);

    void print();
    void savePdf();
    // Writes the worksheet into a PDF file; on failure says why in a message
    // box and returns false.
    bool savePdfTo(const QString &path);

    QList<QAction *> menuActions() const override;

private:
    void retranslate();

    ViewHost m_host;
    std::function<Worksheet()> m_sheet;
    QAction *m_print = nullptr;
    QAction *m_pdf = nullptr;
};
