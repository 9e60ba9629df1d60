// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/picturefile.h"

#include <QSaveFile>

// Encodes the picture straight into a QSaveFile and turns a failure to open, write or commit into
// a German sentence with the file's own reason.
QString writePngFile(const QImage &picture, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("Die Datei lässt sich nicht anlegen: %1").arg(file.errorString());
    if (!picture.save(&file, "PNG")) {
        // Taken before cancelling, which could change the error text.
        const QString reason = file.errorString();
        file.cancelWriting();
        return QStringLiteral("Das Bild ließ sich nicht schreiben: %1").arg(reason);
    }
    if (!file.commit())
        return QStringLiteral("Das Bild ließ sich nicht fertig schreiben: %1").arg(file.errorString());
    return QString();
}
