// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileout/filefailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

// Less than this free on the disk counts as full: a picture or a page does
// not fit in it.
constexpr qint64 nearlyFullBytes = 64 * 1024;

// The path as the system writes it; each reason puts it in its own quotes.
QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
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

FileFailure fileFailure(const QString &path, const QFileDevice &file)
{
    FileFailure failure{QString(), file.errorString()};
    const QFileInfo target(path);
    const QString folder = target.absolutePath();

    if (!nameAllowed(target.fileName())) {
        failure.reason = QCoreApplication::translate("FileFailure", "Der Dateiname „%1“ ist nicht erlaubt: zu lang "
                                                                    "oder mit Zeichen, die ein Dateiname nicht "
                                                                    "enthalten darf.")
                             .arg(native(target.fileName()));
        return failure;
    }
    // The nearest part of the path that exists tells what is in the way.
    QString existing = folder;
    while (!QFileInfo::exists(existing) && !QDir(existing).isRoot())
        existing = QFileInfo(existing).absolutePath();
    const QFileInfo found(existing);
    if (!found.isDir()) {
        failure.reason =
            QCoreApplication::translate("FileFailure", "„%1“ ist eine Datei, kein Ordner.").arg(native(existing));
        return failure;
    }
    if (existing != folder) {
        failure.reason =
            QCoreApplication::translate("FileFailure", "Den Ordner „%1“ gibt es nicht.").arg(native(folder));
        return failure;
    }
    if (target.isDir()) {
        failure.reason = QCoreApplication::translate("FileFailure", "„%1“ ist ein Ordner.").arg(native(path));
        return failure;
    }
    const QStorageInfo disk(folder);
    if (disk.isValid() && disk.isReadOnly()) {
        failure.reason = QCoreApplication::translate("FileFailure", "Der Datenträger ist schreibgeschützt.");
        return failure;
    }
    if (!found.isWritable()) {
        failure.reason = QCoreApplication::translate("FileFailure", "Sie dürfen im Ordner „%1“ keine Dateien anlegen.")
                             .arg(native(folder));
        return failure;
    }
    if (target.exists() && !target.isWritable()) {
        failure.reason =
            QCoreApplication::translate("FileFailure", "Die Datei „%1“ ist schreibgeschützt.").arg(native(path));
        return failure;
    }
    if (disk.isValid() && disk.bytesAvailable() < nearlyFullBytes) {
        failure.reason = QCoreApplication::translate("FileFailure", "Auf dem Datenträger ist kein Platz mehr frei.");
        return failure;
    }
    failure.reason = QCoreApplication::translate("FileFailure", "Die Datei ließ sich nicht schreiben.");
    return failure;
}
