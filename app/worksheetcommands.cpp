// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet out of the program: printed through the print dialog or
// saved as a PDF file, one A4 page with the table and the cube.

#include "app/tfchem.h"

#include "app/picturefile.h"
#include "app/savefiledialog.h"
#include "app/worksheet.h"
#include "cube/boxcolours.h"
#include "formula/termvalues.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/errorreport.h"
#include "toolkit/label.h"
#include "toolkit/numbertext.h"
#include "toolkit/waitcursor.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

#include <optional>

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
    const double a = readNumber(E35->text());
    const double b = readNumber(E36->text());
    // The values computed anew for the a and b typed, as the table shows
    // them, whole where the table cuts them. Where one cannot be computed
    // this throws: the table then still holds values of older inputs, which
    // must not go on paper beside these a and b.
    std::array<QString, allTerms.size()> values;
    for (Term term : allTerms)
        values[std::size_t(term)] = tableValueText(termValue(term, a, b));
    const QString sum = values[std::size_t(Term::CubeOfSum)]; // "Summe", and below the identity

    Worksheet sheet;
    sheet.title = windowTitle();
    sheet.a = E35->text();
    sheet.b = E36->text();
    sheet.rows = {
        {L69->text(), values[0], true, BoxColours::cubeA},  {L70->text(), values[1], true, BoxColours::boxA2B},
        {L71->text(), values[2], true, BoxColours::boxAB2}, {L72->text(), values[3], true, BoxColours::cubeB},
        {L73->text(), sum},                                 {L74->text(), sum},
    };
    sheet.scene = sceneOf(a, b);
    sheet.viewSize = viewLayoutSize();
    sheet.date = QDate::currentDate();
    return sheet;
}

void TFchem::printWorksheetPage()
{
    // Told before a printer is chosen: a page that cannot be made.
    std::optional<Worksheet> sheet;
    try {
        sheet = worksheet();
    } catch (const std::exception &failure) {
        QMessageBox::warning(this, QStringLiteral("Arbeitsblatt drucken"),
                             QStringLiteral("Das Arbeitsblatt wurde nicht gedruckt.\n\n%1")
                                 .arg(ErrorReport::withFullStop(QString::fromUtf8(failure.what()))));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(documentName);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Arbeitsblatt drucken"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const WaitCursor busy;
    if (!printWorksheet(printer, *sheet))
        QMessageBox::warning(this, QStringLiteral("Arbeitsblatt drucken"),
                             QStringLiteral("Das Arbeitsblatt wurde nicht gedruckt: der Drucker nimmt nichts an."));
}

void TFchem::saveWorksheetPdf()
{
    const QString path = askSavePath(this, QStringLiteral("Als PDF speichern"), startFolder(),
                                     QStringLiteral("Arbeitsblatt"),
                                     {{QStringLiteral("PDF-Dokument (*.pdf)"), QStringLiteral("pdf")}});
    if (path.isEmpty())
        return;
    rememberFolder(path);
    saveWorksheetPdfTo(path);
}

bool TFchem::saveWorksheetPdfTo(const QString &path)
{
    return writeFileOrSayWhy(this, path, QStringLiteral("Als PDF speichern"),
                             QStringLiteral("Das Arbeitsblatt wurde nicht gespeichert."), [&] {
                                 const Worksheet sheet = worksheet();
                                 return writePdfFile(path, documentName, [&](QPagedPaintDevice &pdf) {
                                     return printWorksheet(pdf, sheet);
                                 });
                             });
}
