// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/worksheetsetout.h"

#include "identity/catalogue.h"

#include "fileout/picturefile.h"
#include "fileout/savefiledialog.h"
#include "fileout/savefolder.h"
#include "toolkit/errorreport.h"
#include "toolkit/paintbox.h"
#include "toolkit/waitcursor.h"
#include "worksheets/worksheetsetdialog.h"

#include <QAction>
#include <QMessageBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

namespace {

const QString saveTitle = QStringLiteral("Arbeitsblätter als PDF speichern");
const QString printTitle = QStringLiteral("Arbeitsblätter drucken");

} // namespace

WorksheetSetOut::WorksheetSetOut(const CubeViewHost &host, const Identity &identity)
    : ViewPart(Section::Out)
    , m_host(host)
    , m_identity(identity)
{
    m_action = new QAction(QStringLiteral("Arbeitsblätter …"), this);
    m_action->setToolTip(QStringLiteral("Arbeitsblätter mit Lücken zum Ausfüllen, jedes mit eigenen Zahlen, "
                                        "dazu die Lösungen"));
    connect(m_action, &QAction::triggered, this, [this] { m_host.errors->run([this] { open(); }); });
}

void WorksheetSetOut::open()
{
    if (!m_dialog) {
        // The first window's sets may be of any formula practice serves;
        // another window's are of its own.
        std::vector<const Identity *> formulas;
        if (&m_identity == &binomialCube())
            for (const Identity *identity : catalogue())
                if (identity->practised)
                    formulas.push_back(identity);
        m_dialog = new WorksheetSetDialog(
            m_host.view->window(), m_identity, [this](const WorksheetSetChoice &choice) { save(choice); },
            [this](const WorksheetSetChoice &choice) { print(choice); }, formulas);
        m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}

void WorksheetSetOut::save(const WorksheetSetChoice &choice)
{
    QWidget *const parent = m_dialog ? static_cast<QWidget *>(m_dialog) : m_host.view->window();
    const QString path = askSavePath(parent, saveTitle, saveStartFolder(),
                                     QStringLiteral("Arbeitsblätter Serie %1").arg(choice.set.number),
                                     {{QStringLiteral("PDF-Dokument (*.pdf)"), QStringLiteral("pdf")}});
    if (path.isEmpty())
        return;
    rememberSaveFolder(path);
    saveTo(choice, path);
}

bool WorksheetSetOut::saveTo(const WorksheetSetChoice &choice, const QString &path)
{
    QWidget *const parent = m_dialog ? static_cast<QWidget *>(m_dialog) : m_host.view->window();
    return writeFileOrSayWhy(parent, path, saveTitle, QStringLiteral("Die Arbeitsblätter wurden nicht gespeichert."),
                             [&] { return writeWorksheetSetPdf(path, choice, QDate::currentDate()); });
}

void WorksheetSetOut::print(const WorksheetSetChoice &choice)
{
    QWidget *const parent = m_dialog ? static_cast<QWidget *>(m_dialog) : m_host.view->window();
    std::vector<Worksheet> sheets;
    std::vector<WorksheetSolution> solutions;
    if (!madeOrSayWhy(parent, printTitle, QStringLiteral("Die Arbeitsblätter wurden nicht gedruckt."), [&] {
            sheets = setWorksheets(choice, QDate::currentDate());
            if (choice.solutions)
                solutions = setSolutions(choice);
        }))
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(QStringLiteral("Tessaron – Arbeitsblätter der Serie %1").arg(choice.set.number));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(printTitle);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const WaitCursor busy;
    if (!printWorksheets(printer, sheets, solutions))
        QMessageBox::warning(parent, printTitle,
                             QStringLiteral("Die Arbeitsblätter wurden nicht gedruckt: Der Drucker nimmt keinen Auftrag an."));
}
