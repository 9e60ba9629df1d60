// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/worksheetout.h"

#include "fileout/picturefile.h"
#include "language/language.h"
#include "language/languagenotifier.h"
#include "fileout/savefiledialog.h"
#include "toolkit/errorreport.h"
#include "platform/opendialog.h"
#include "toolkit/paintbox.h"
#include "platform/waitcursor.h"
#include "worksheets/printing.h"
#include "worksheets/worksheet.h"

#include <QAction>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPageSize>
#if TESSARON_PRINTS
#include <QPrintDialog>
#include <QPrinter>
#endif

#include <memory>
#include <optional>

namespace {

// The document's name for the printer's queue and the PDF's title.
const char *const documentName = QT_TRANSLATE_NOOP("WorksheetOut", "Tessaron – Arbeitsblatt");

// Looks the text up at each call, so the name follows the language in force when a page is printed
// or saved. The literal is only marked for translation where it stands; its context "WorksheetOut"
// has to match the one given here, or the lookup finds no translation and returns the German
// source text.
QString documentTitle()
{
    return QCoreApplication::translate("WorksheetOut", documentName);
}

} // namespace

// The view must already stand in its window, since the print action is attached to view->window()
// here. `sheet` is only stored: it is called anew for each print or save.
WorksheetOut::WorksheetOut(const ViewHost &host, std::function<Worksheet()> sheet)
    : ViewPart(Section::Out)
    , m_host(host)
    , m_sheet(std::move(sheet))
{
#if TESSARON_PRINTS
    m_print = new QAction(this);
    // The work runs inside the host's error reporter, because `sheet` may throw and Qt does not
    // support an exception leaving a slot.
    connect(m_print, &QAction::triggered, this, [this] { m_host.errors->run([this] { print(); }); });
    m_pdf = new QAction(this);
#else
    // Where there is no printing (in a browser), Ctrl+P gives the page as a
    // PDF file to print from there.
    m_pdf = m_print = new QAction(this);
#endif
    m_print->setShortcut(QKeySequence::Print);
    // A shortcut works only while its action belongs to a widget, so the window gets the action
    // itself, independent of a menu.
    host.view->window()->addAction(m_print);
    // Without printing both pointers name one action, and this is its only triggered connection:
    // Ctrl+P and the menu entry each save once.
    connect(m_pdf, &QAction::triggered, this, [this] { m_host.errors->run([this] { savePdf(); }); });
    connect(Languages::notifier(), &LanguageNotifier::changed, this, &WorksheetOut::retranslate);
    // The notifier tells only of later changes, so the first texts are set here, once the actions
    // exist.
    retranslate();
}

void WorksheetOut::retranslate()
{
#if TESSARON_PRINTS
    m_print->setText(tr("Arbeitsblatt drucken …"));
    m_pdf->setText(tr("Arbeitsblatt als PDF speichern …"));
#else
    m_pdf->setText(tr("Arbeitsblatt als PDF herunterladen"));
#endif
}

QList<QAction *> WorksheetOut::menuActions() const
{
    // One shared action is listed once; two separate ones give print, then PDF.
    if (m_print == m_pdf)
        return {m_pdf};
    return {m_print, m_pdf};
}

#if TESSARON_PRINTS
void WorksheetOut::print()
{
    QWidget *const window = m_host.view->window();
    // Told before a printer is chosen: a page that cannot be made.
    std::optional<Worksheet> sheet;
    // `sheet` is filled only when this returns true; the `*sheet` below relies on the early
    // return.
    if (!madeOrSayWhy(window, tr("Arbeitsblatt drucken"), tr("Das Arbeitsblatt wurde nicht gedruckt."),
                      [&] { sheet = m_sheet(); }))
        return;
    // The printer lives as long as the dialog and the printing after it.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    // Set before the dialog is built on this printer, so that the dialog starts from A4.
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setDocName(documentTitle());
    auto *dialog = new QPrintDialog(printer.get(), window);
    dialog->setWindowTitle(tr("Arbeitsblatt drucken"));
    // The callbacks capture by value, so they need none of this method's locals and print the
    // content as it was before the dialog opened.
    openDialog<QPrintDialog>(dialog, [window, printer, sheet = *sheet](QPrintDialog *) {
        afterDialog(window, [=] {
            const WaitCursor busy;
            if (!printWorksheet(*printer, sheet))
                openMessage(window, QMessageBox::Warning, tr("Arbeitsblatt drucken"),
                            tr("Das Arbeitsblatt wurde nicht gedruckt: Der Drucker nimmt keinen Auftrag an."));
        });
    });
}
#else
void WorksheetOut::print()
{
    savePdf();
}
#endif

// Makes the sheet once as a trial and drops it. savePdfTo() makes it again, so the file holds what
// the window shows when it is written.
void WorksheetOut::savePdf()
{
    // The entry's words, without its "…".
#if TESSARON_PRINTS
    const QString title = tr("Arbeitsblatt als PDF speichern");
#else
    const QString title = tr("Arbeitsblatt als PDF herunterladen");
#endif
    // Told before a file name is asked for: a page that cannot be made.
    if (!madeOrSayWhy(m_host.view->window(), title, tr("Das Arbeitsblatt wurde nicht gespeichert."),
                      [this] { m_sheet(); }))
        return;
    saveAskingWhere(m_host.view->window(), title, tr("Arbeitsblatt"),
                    {{tr("PDF-Dokument (*.pdf)"), QStringLiteral("pdf")}}, [this](const QString &path) {
                        // Stays false unless savePdfTo() finishes and says otherwise, so work
                        // broken off by an exception counts as not saved.
                        bool saved = false;
                        m_host.errors->run([&] { saved = savePdfTo(path); });
                        return saved;
                    });
}

bool WorksheetOut::savePdfTo(const QString &path)
{
    return writeFileOrSayWhy(m_host.view->window(), path, tr("Arbeitsblatt als PDF speichern"),
                             tr("Das Arbeitsblatt wurde nicht gespeichert."), [&] {
                                 // Made inside the callable, so that an exception from m_sheet
                                 // arises within writeFileOrSayWhy() and before writePdfFile() is
                                 // entered.
                                 const Worksheet sheet = m_sheet();
                                 return writePdfFile(path, documentTitle(), [&](QPagedPaintDevice &pdf) {
                                     return printWorksheet(pdf, sheet);
                                 });
                             });
}
