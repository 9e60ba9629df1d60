// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileout/savefolder.h"

#include "platform/programsettings.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString lastFolderKey = QStringLiteral("export/folder");

} // namespace

QDir saveStartFolder()
{
    // The picture folder stands in only where no folder has been stored yet.
    QString folder = programSettings()
                         .value(lastFolderKey, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))
                         .toString();
    // The test for an empty text is needed because QDir takes an empty path as the working
    // directory, which would pass as existing.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder);
}

void rememberSaveFolder(const QString &savedPath)
{
    programSettings().setValue(lastFolderKey, QFileInfo(savedPath).absolutePath());
}
