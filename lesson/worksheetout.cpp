// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/worksheetout.h"

#include "fileout/picturefile.h"
#include "fileout/savefiledialog.h"
#include "fileout/savefolder.h"
#include "toolkit/errorreport.h"
#include "toolkit/paintbox.h"
#include "toolkit/waitcursor.h"
#include "worksheets/worksheet.h"

#include <QAction>
#include <QMessageBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

#include <optional>

namespace {

const QString documentName = QStringLiteral("Tessaron – Arbeitsblatt");

} // namespace

WorksheetOut::WorksheetOut(const CubeViewHost &host, std::function<Worksheet()> sheet)
    : ViewPart(Section::Out)
    , m_host(host)
    , m_sheet(std::move(sheet))
{
    m_print = new QAction(QStringLiteral("Arbeitsblatt drucken …"), this);
    m_print->setShortcut(QKeySequence::Print);
    connect(m_print, &QAction::triggered, this, [this] { m_host.errors->run([this] { print(); }); });
    host.view->window()->addAction(m_print);

    m_pdf = new QAction(QStringLiteral("Arbeitsblatt als PDF speichern …"), this);
    connect(m_pdf, &QAction::triggered, this, [this] { m_host.errors->run([this] { savePdf(); }); });
}

void WorksheetOut::print()
{
    QWidget *const window = m_host.view->window();
    // Told before a printer is chosen: a page that cannot be made.
    std::optional<Worksheet> sheet;
    if (!madeOrSayWhy(window, QStringLiteral("Arbeitsblatt drucken"), QStringLiteral("Das Arbeitsblatt wurde nicht gedruckt."),
                      [&] { sheet = m_sheet(); }))
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(documentName);
    QPrintDialog dialog(&printer, window);
    dialog.setWindowTitle(QStringLiteral("Arbeitsblatt drucken"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const WaitCursor busy;
    if (!printWorksheet(printer, *sheet))
        QMessageBox::warning(window, QStringLiteral("Arbeitsblatt drucken"),
                             QStringLiteral("Das Arbeitsblatt wurde nicht gedruckt: Der Drucker nimmt keinen Auftrag an."));
}

void WorksheetOut::savePdf()
{
    // Told before a file name is asked for: a page that cannot be made.
    if (!madeOrSayWhy(m_host.view->window(), QStringLiteral("Arbeitsblatt als PDF speichern"),
                      QStringLiteral("Das Arbeitsblatt wurde nicht gespeichert."), [this] { m_sheet(); }))
        return;
    const QString path = askSavePath(m_host.view->window(), QStringLiteral("Arbeitsblatt als PDF speichern"), saveStartFolder(),
                                     QStringLiteral("Arbeitsblatt"),
                                     {{QStringLiteral("PDF-Dokument (*.pdf)"), QStringLiteral("pdf")}});
    if (path.isEmpty())
        return;
    rememberSaveFolder(path);
    savePdfTo(path);
}

bool WorksheetOut::savePdfTo(const QString &path)
{
    return writeFileOrSayWhy(m_host.view->window(), path, QStringLiteral("Arbeitsblatt als PDF speichern"),
                             QStringLiteral("Das Arbeitsblatt wurde nicht gespeichert."), [&] {
                                 const Worksheet sheet = m_sheet();
                                 return writePdfFile(path, documentName, [&](QPagedPaintDevice &pdf) {
                                     return printWorksheet(pdf, sheet);
                                 });
                             });
}
