// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileout/filefailure.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

// Less than this free on the disk counts as full: a picture or a page does
// not fit in it.
constexpr qint64 nearlyFullBytes = 64 * 1024;

QString quoted(const QString &path)
{
    return QStringLiteral("„%1“").arg(QDir::toNativeSeparators(path));
}

// Takes a bare file name, not a path. The limit counts UTF-8 bytes, not characters: 128 umlauts
// make 256 bytes and are too long.
bool nameAllowed(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.toUtf8().size() > 255)
        return false;
#ifdef Q_OS_WIN
    for (QChar c : name)
        if (c.unicode() < 0x20 || QStringLiteral("<>:\"/\\|?*").contains(c))
            return false;
    // Windows drops a space or full stop at the end, so the file would get another name than the
    // one typed.
    if (name.endsWith(QLatin1Char(' ')) || name.endsWith(QLatin1Char('.')))
        return false;
#endif
    return true;
}

} // namespace

// The checks run from the name over the folder to the disk, and the first that matches gives the
// reason, so their order decides what the user reads.
FileFailure fileFailure(const QString &path, const QFileDevice &file)
{
    FileFailure failure{QString(), file.errorString()};
    const QFileInfo target(path);
    const QString folder = target.absolutePath();

    if (!nameAllowed(target.fileName())) {
        failure.reason = QStringLiteral("Der Dateiname %1 ist nicht erlaubt: zu lang oder mit Zeichen, "
                                        "die ein Dateiname nicht enthalten darf.")
                             .arg(quoted(target.fileName()));
        return failure;
    }
    // The nearest part of the path that exists tells what is in the way.
    QString existing = folder;
    // With only /a present, the folder /a/b/c leads up to /a. The root ends the loop even where it
    // does not exist.
    while (!QFileInfo::exists(existing) && !QDir(existing).isRoot())
        existing = QFileInfo(existing).absolutePath();
    const QFileInfo found(existing);
    // Comes before the comparison below: a file in the middle of the path also makes existing
    // differ from folder, and this reason is the more exact one.
    if (!found.isDir()) {
        failure.reason = QStringLiteral("%1 ist eine Datei, kein Ordner.").arg(quoted(existing));
        return failure;
    }
    if (existing != folder) {
        failure.reason = QStringLiteral("Den Ordner %1 gibt es nicht.").arg(quoted(folder));
        return failure;
    }
    if (target.isDir()) {
        failure.reason = QStringLiteral("%1 ist ein Ordner.").arg(quoted(path));
        return failure;
    }
    const QStorageInfo disk(folder);
    // Asked before the folder's permissions, since a folder on a read-only medium is not writable
    // either.
    if (disk.isValid() && disk.isReadOnly()) {
        failure.reason = QStringLiteral("Der Datenträger ist schreibgeschützt.");
        return failure;
    }
    if (!found.isWritable()) {
        failure.reason = QStringLiteral("Sie dürfen im Ordner %1 keine Dateien anlegen.").arg(quoted(folder));
        return failure;
    }
    if (target.exists() && !target.isWritable()) {
        failure.reason = QStringLiteral("Die Datei %1 ist schreibgeschützt.").arg(quoted(path));
        return failure;
    }
    if (disk.isValid() && disk.bytesAvailable() < nearlyFullBytes) {
        failure.reason = QStringLiteral("Auf dem Datenträger ist kein Platz mehr frei.");
        return failure;
    }
    // Nothing known matched; the system's text in the failure is then the only hint at the cause.
    failure.reason = QStringLiteral("Die Datei ließ sich nicht schreiben.");
    return failure;
}
