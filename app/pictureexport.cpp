// SPDX-License-Identifier: GPL-3.0-or-later
// The picture out of the program: onto the clipboard as shown, or into a
// PNG file at a size the user picks, drawn anew at that size.

#include "app/tfchem.h"

#include "app/exportdialog.h"
#include "app/picturefile.h"
#include "cube/pictureexport.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/errorreport.h"
#include "toolkit/numbertext.h"
#include "toolkit/paintbox.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString lastFolderKey = QStringLiteral("export/folder");

QSettings programSettings()
{
    return QSettings(QStringLiteral("Tessaron"), QStringLiteral("Tessaron"));
}

} // namespace

void TFchem::createExportCommands()
{
    m_copyAction = new QAction(QStringLiteral("Bild kopieren"), this);
    m_copyAction->setShortcut(QKeySequence::Copy);
    m_copyAction->setShortcutContext(Qt::WidgetShortcut);
    connect(m_copyAction, &QAction::triggered, this, [this] { m_errorReport->run([this] { copyPicture(); }); });
    PB7->addAction(m_copyAction);

    m_saveAction = new QAction(QStringLiteral("Bild speichern …"), this);
    m_saveAction->setShortcut(QKeySequence::Save);
    connect(m_saveAction, &QAction::triggered, this, [this] { m_errorReport->run([this] { savePicture(); }); });
    addAction(m_saveAction);
}

void TFchem::addExportCommands(QMenu *menu)
{
    menu->addAction(m_copyAction);
    menu->addAction(m_saveAction);
}

// The picture as the view shows it, at the screen's resolution.
void TFchem::copyPicture()
{
    QGuiApplication::clipboard()->setImage(PB7->shownPicture());
}

void TFchem::savePicture()
{
    ExportDialog choice(viewLayoutSize(), this);
    if (choice.exec() != QDialog::Accepted)
        return;
    QSettings settings = programSettings();
    // The last folder used, else the user's picture folder, else home.
    QString folder =
        settings.value(lastFolderKey, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)).toString();
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Bild speichern"),
                                                QDir(folder).filePath(QStringLiteral("Würfel.png")),
                                                QStringLiteral("PNG-Bild (*.png)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".png");
    settings.setValue(lastFolderKey, QFileInfo(path).absolutePath());
    savePictureTo(path, choice.options());
}

bool TFchem::savePictureTo(const QString &path, const PictureExport &options)
{
    const QImage picture = exportedPicture(sceneOf(readNumber(E35->text()), readNumber(E36->text())),
                                           viewLayoutSize(), options);
    const QString error = writePngFile(picture, path);
    if (error.isEmpty())
        return true;
    QMessageBox::warning(this, QStringLiteral("Bild speichern"),
                         QStringLiteral("Das Bild wurde nicht gespeichert.\n\n%1\n\n%2")
                             .arg(QDir::toNativeSeparators(path), error));
    return false;
}
