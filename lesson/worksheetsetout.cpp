// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/worksheetsetout.h"

#include "identity/catalogue.h"
#include "language/language.h"
#include "language/languagenotifier.h"

#include "fileout/picturefile.h"
#include "fileout/savefiledialog.h"
#include "toolkit/errorreport.h"
#include "platform/opendialog.h"
#include "toolkit/paintbox.h"
#include "platform/waitcursor.h"
#include "worksheets/printing.h"
#include "worksheets/worksheetsetdialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPageSize>
#if TESSARON_PRINTS
#include <QPrintDialog>
#include <QPrinter>
#endif

#include <memory>

namespace {

// Shared by the save dialog and the failure message, so both carry the same title. A free function
// has no tr() of the class and names the context itself.
QString saveTitle()
{
    return QCoreApplication::translate("WorksheetSetOut", "Arbeitsblätter als PDF speichern");
}

QString printTitle()
{
    return QCoreApplication::translate("WorksheetSetOut", "Arbeitsblätter drucken");
}

} // namespace

// The identity is kept as a reference, not copied, so it must outlive this object. The dialog is
// not made until open() is first called.
WorksheetSetOut::WorksheetSetOut(const ViewHost &host, const Identity &identity)
    : ViewPart(Section::Out)
    , m_host(host)
    , m_identity(identity)
{
    m_action = new QAction(this);
    connect(m_action, &QAction::triggered, this, [this] { m_host.errors->run([this] { open(); }); });
    connect(Languages::notifier(), &LanguageNotifier::changed, this, &WorksheetSetOut::retranslate);
    // Gives the action its first texts; the connection above brings only later switches of the
    // language.
    retranslate();
}

void WorksheetSetOut::retranslate()
{
    m_action->setText(tr("Arbeitsblätter …"));
    m_action->setToolTip(tr("Arbeitsblätter mit Lücken zum Ausfüllen, jedes mit eigenen Zahlen, "
                            "dazu die Lösungen"));
}

// At most one dialog exists at a time. m_dialog is a QPointer and turns null when the dialog is
// deleted, so the next call builds a new one; until then a call reuses the open one.
void WorksheetSetOut::open()
{
    if (!m_dialog) {
        // The first window's sets may be of any formula practice serves;
        // another window's are of its own.
        std::vector<const Identity *> formulas;
        // For another window the list stays empty and the dialog gets m_identity alone.
        if (m_identity.ofFirstWindow)
            for (const Identity *identity : catalogue())
                if (identity->practised)
                    formulas.push_back(identity);
        // Both callbacks hold `this`, so this object must be there as long as the dialog can call
        // them.
        m_dialog = new WorksheetSetDialog(
            m_host.view->window(), m_identity, [this](const WorksheetSetChoice &choice) { save(choice); },
            [this](const WorksheetSetChoice &choice) { print(choice); }, formulas);
        // Without this, closing would only hide the dialog, and m_dialog would never turn null by
        // it.
        m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_dialog->show();
    // show() does nothing for a dialog already visible, perhaps behind the window; these two calls
    // bring it to the front and give it the keyboard.
    m_dialog->raise();
    m_dialog->activateWindow();
}

void WorksheetSetOut::save(const WorksheetSetChoice &choice)
{
    // The open dialog is the parent where there is one, else the window, as when a caller saves
    // without open(). The cast gives both branches one type.
    QWidget *const parent = m_dialog ? static_cast<QWidget *>(m_dialog) : m_host.view->window();
    saveAskingWhere(parent, saveTitle(), tr("Arbeitsblätter Serie %1").arg(choice.set.number),
                    {{tr("PDF-Dokument (*.pdf)"), QStringLiteral("pdf")}},
                    [this, choice](const QString &path) {
                        bool saved = false;
                        m_host.errors->run([&] { saved = saveTo(choice, path); });
                        return saved;
                    });
}

bool WorksheetSetOut::saveTo(const WorksheetSetChoice &choice, const QString &path)
{
    // Looked up again rather than handed on from save(), because the dialog may have closed since,
    // and saveTo() can also be called directly.
    QWidget *const parent = m_dialog ? static_cast<QWidget *>(m_dialog) : m_host.view->window();
    return writeFileOrSayWhy(parent, path, saveTitle(), tr("Die Arbeitsblätter wurden nicht gespeichert."),
                             [&] { return writeWorksheetSetPdf(path, choice, QDate::currentDate()); });
}

#if TESSARON_PRINTS
void WorksheetSetOut::print(const WorksheetSetChoice &choice)
{
    QWidget *const parent = m_dialog ? static_cast<QWidget *>(m_dialog) : m_host.view->window();
    MadeWorksheetSet made;
    // The whole set is made before the printer dialog, so a failure is told first. The dialog's
    // callbacks carry copies of this set, and a date change meanwhile does not alter it.
    if (!madeOrSayWhy(parent, printTitle(), tr("Die Arbeitsblätter wurden nicht gedruckt."),
                      [&] { made = makeWorksheetSet(choice, QDate::currentDate()); }))
        return;
    // The printer lives as long as the dialog and the printing after it.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setDocName(tr("Tessaron – Arbeitsblätter der Serie %1").arg(choice.set.number));
    auto *dialog = new QPrintDialog(printer.get(), parent);
    dialog->setWindowTitle(printTitle());
    openDialog<QPrintDialog>(dialog, [parent, printer, made](QPrintDialog *) {
        afterDialog(parent, [=] {
            const WaitCursor busy;
            // False here means the printer took no job; failures in making the sheets were told
            // above.
            if (!printWorksheetSet(*printer, made))
                openMessage(parent, QMessageBox::Warning, printTitle(),
                            tr("Die Arbeitsblätter wurden nicht gedruckt: Der Drucker nimmt keinen Auftrag an."));
        });
    });
}
#else
// No printing here (in a browser): the dialog offers no print button.
void WorksheetSetOut::print(const WorksheetSetChoice &choice)
{
    // Keeps print() callable in both builds; here it leads to the PDF.
    save(choice);
}
#endif
