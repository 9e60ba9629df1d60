// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet out of the program: printed through the print dialog or
// saved as a PDF file, one A4 page with the table and the cube.

#include "app/tfchem.h"

#include "app/picturefile.h"
#include "app/worksheet.h"
#include "cube/boxcolours.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/errorreport.h"
#include "toolkit/label.h"
#include "toolkit/numbertext.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

namespace {

const QString documentName = QStringLiteral("Tessaron – Arbeitsblatt");

} // namespace

void TFchem::createWorksheetCommands()
{
    m_printAction = new QAction(QStringLiteral("Arbeitsblatt drucken …"), this);
    m_printAction->setShortcut(QKeySequence::Print);
    connect(m_printAction, &QAction::triggered, this, [this] { m_errorReport->run([this] { printWorksheetPage(); }); });
    addAction(m_printAction);

    m_pdfAction = new QAction(QStringLiteral("Als PDF speichern …"), this);
    connect(m_pdfAction, &QAction::triggered, this, [this] { m_errorReport->run([this] { saveWorksheetPdf(); }); });
}

void TFchem::addWorksheetCommands(QMenu *menu)
{
    menu->addAction(m_printAction);
    menu->addAction(m_pdfAction);
}

Worksheet TFchem::worksheet() const
{
    Worksheet sheet;
    sheet.title = windowTitle();
    sheet.a = E35->text();
    sheet.b = E36->text();
    // The table's texts whole, also where the window cuts them.
    sheet.rows = {
        {L69->text(), L75->text(), true, BoxColours::cubeA},  {L70->text(), L76->text(), true, BoxColours::boxA2B},
        {L71->text(), L77->text(), true, BoxColours::boxAB2}, {L72->text(), L78->text(), true, BoxColours::cubeB},
        {L73->text(), L79->text()},                           {L74->text(), L80->text()},
    };
    sheet.scene = sceneOf(readNumber(E35->text()), readNumber(E36->text()));
    sheet.viewSize = viewLayoutSize();
    sheet.date = QDate::currentDate();
    return sheet;
}

void TFchem::printWorksheetPage()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(documentName);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Arbeitsblatt drucken"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!printWorksheet(printer, worksheet()))
        QMessageBox::warning(this, QStringLiteral("Arbeitsblatt drucken"),
                             QStringLiteral("Das Arbeitsblatt wurde nicht gedruckt: der Drucker nimmt nichts an."));
}

void TFchem::saveWorksheetPdf()
{
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Als PDF speichern"),
                                                startFolder().filePath(QStringLiteral("Arbeitsblatt.pdf")),
                                                QStringLiteral("PDF-Dokument (*.pdf)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        path += QStringLiteral(".pdf");
    rememberFolder(path);
    saveWorksheetPdfTo(path);
}

bool TFchem::saveWorksheetPdfTo(const QString &path)
{
    const Worksheet sheet = worksheet();
    const QString error =
        writePdfFile(path, documentName, [&](QPagedPaintDevice &pdf) { return printWorksheet(pdf, sheet); });
    if (error.isEmpty())
        return true;
    QMessageBox::warning(this, QStringLiteral("Als PDF speichern"),
                         QStringLiteral("Das Arbeitsblatt wurde nicht gespeichert.\n\n%1\n\n%2")
                             .arg(QDir::toNativeSeparators(path), error));
    return false;
}
