// SPDX-License-Identifier: GPL-3.0-or-later
// The picture out of the program: onto the clipboard as shown, or into a
// PNG file at a size the user picks, drawn anew at that size, or into an SVG
// file as vectors.

#include "app/tfchem.h"

#include "app/exportdialog.h"
#include "app/picturefile.h"
#include "app/savefiledialog.h"
#include "cube/pictureexport.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/errorreport.h"
#include "toolkit/numbertext.h"
#include "toolkit/paintbox.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Two actions, made once, start copying and saving under the error report, and a menu shows the
// same two. Saving asks for the options, then for the path, and cancelling either ends it with
// nothing written. The ending of the chosen path, not the options, decides between pixels and
// vectors. The folder is kept in the settings and offered the next time.
const QString lastFolderKey = QStringLiteral("export/folder");

// Both names are given here, so the place of the settings does not depend on what the application
// object is called.
QSettings programSettings()
{
    return QSettings(QStringLiteral("Tessaron"), QStringLiteral("Tessaron"));
}

} // namespace

void TFchem::createExportCommands()
{
    m_copyAction = new QAction(QStringLiteral("Bild kopieren"), this);
    m_copyAction->setShortcut(QKeySequence::Copy);
    // Works only while the view has the focus, so the copy key in a number field still copies
    // text. Saving keeps the default context and works in the whole window.
    m_copyAction->setShortcutContext(Qt::WidgetShortcut);
    connect(m_copyAction, &QAction::triggered, this, [this] { m_errorReport->run([this] { copyPicture(); }); });
    PB7->addAction(m_copyAction);

    m_saveAction = new QAction(QStringLiteral("Bild speichern …"), this);
    m_saveAction->setShortcut(QKeySequence::Save);
    connect(m_saveAction, &QAction::triggered, this, [this] { m_errorReport->run([this] { savePicture(); }); });
    addAction(m_saveAction);
}

// Needs createExportCommands to have run; the actions stay the window's own.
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
    const QString path =
        askSavePath(this, QStringLiteral("Bild speichern"), startFolder(), QStringLiteral("Würfel"),
                    {{QStringLiteral("PNG-Bild (*.png)"), QStringLiteral("png")},
                     {QStringLiteral("SVG-Vektorbild (*.svg)"), QStringLiteral("svg")}});
    if (path.isEmpty())
        return;
    // Remembered before writing, so the folder is kept even if the save then fails.
    rememberFolder(path);
    savePictureTo(path, choice.options());
}

// The last folder used, else the user's picture folder, else home.
QDir TFchem::startFolder() const
{
    QString folder = programSettings()
                         .value(lastFolderKey, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))
                         .toString();
    // The stored folder may have been deleted since. The empty text needs its own test because
    // QDir takes it for the working directory, which exists.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder);
}

void TFchem::rememberFolder(const QString &path)
{
    programSettings().setValue(lastFolderKey, QFileInfo(path).absolutePath());
}

bool TFchem::savePictureTo(const QString &path, const PictureExport &options)
{
    // Read before the file is touched: a number that cannot be read ends the save here.
    const CubeScene scene = sceneOf(readNumber(E35->text()), readNumber(E36->text()));
    // Only the last ending counts, in either case: "cube.v2.SVG" becomes vectors, "cube.svg.png"
    // and a name without an ending become PNG.
    const bool asVectors = QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0;
    return writeFileOrSayWhy(this, path, QStringLiteral("Bild speichern"), QStringLiteral("Das Bild wurde nicht gespeichert."),
                             [&] {
                                 // The returned text is the reason for a failure, empty when the
                                 // file was written.
                                 if (!asVectors)
                                     return writePngFile(exportedPicture(scene, viewLayoutSize(), options), path);
                                 return writeSvgFile(path, viewLayoutSize(), options.scale, PB7->accessibleName(),
                                                     [&](QPainter &painter) {
                                                         paintExportedVectors(scene, viewLayoutSize(),
                                                                              options.transparent, painter);
                                                     });
                             });
}
