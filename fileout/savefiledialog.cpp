// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileout/savefiledialog.h"

#include "fileout/savefolder.h"
#include "platform/opendialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#ifdef Q_OS_WASM
#include <QCoreApplication>
#include <QFile>
#include <QInputDialog>
#endif

#include <algorithm>

namespace {

// The result points into `kinds`, so it is good only as long as that list is. A filter that
// matches no kind gives the first one, which is why the list may not be empty.
const FileKind *kindOfFilter(const QList<FileKind> &kinds, const QString &filter)
{
    const auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const FileKind &k) { return k.filter == filter; });
    return kind == kinds.end() ? &kinds.first() : &*kind;
}

// Only what follows the last dot counts, in any case: "cube.v2.PNG" has the suffix of a "png"
// kind, "cube.v2" has not.
bool hasKindSuffix(const QString &path, const QList<FileKind> &kinds)
{
    const QString suffix = QFileInfo(path).suffix();
    return std::any_of(kinds.begin(), kinds.end(),
                       [&](const FileKind &kind) { return suffix.compare(kind.suffix, Qt::CaseInsensitive) == 0; });
}

} // namespace

// A suffix of any of the kinds is kept, even where another kind was picked. With kinds "png" and
// "svg" and "png" picked, "cube.svg" stays, while "cube.v2" becomes "cube.v2.png": the foreign
// ending is kept, not replaced.
QString withKindSuffix(const QString &path, const QList<FileKind> &kinds, const FileKind &picked)
{
    return hasKindSuffix(path, kinds) ? path : path + QLatin1Char('.') + picked.suffix;
}

#ifndef Q_OS_WASM

void saveAskingWhere(QWidget *parent, const QString &title, const QString &baseName, const QList<FileKind> &kinds,
                     std::function<bool(const QString &path)> write)
{
    Q_ASSERT(!kinds.isEmpty());
    QStringList filters;
    for (const FileKind &kind : kinds)
        filters << kind.filter;
    auto *dialog = new QFileDialog(parent, title, saveStartFolder().path());
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters(filters);
    dialog->selectFile(baseName + QLatin1Char('.') + kinds.first().suffix);
    // Runs after this function has returned, so it holds its own copies of `kinds` and `write`;
    // references to the parameters would dangle by then.
    openDialog<QFileDialog>(dialog, [parent, kinds, write = std::move(write)](QFileDialog *chosen) {
        if (chosen->selectedFiles().isEmpty())
            return;
        const QString path =
            withKindSuffix(chosen->selectedFiles().first(), kinds, *kindOfFilter(kinds, chosen->selectedNameFilter()));
        // Remembered as soon as the path is settled, whatever `write` returns later.
        rememberSaveFolder(path);
        afterDialog(parent, [write, path] { write(path); });
    });
}

#else

namespace {

// Written into the page's memory, handed to the browser, gone from memory.
void writeAndDownload(const QString &baseName, const FileKind &kind, const std::function<bool(const QString &)> &write)
{
    // One name serves both the temporary file and the download the user sees.
    const QString fileName = baseName + QLatin1Char('.') + kind.suffix;
    const QString path = QDir::temp().filePath(fileName);
    if (write(path)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            QFileDialog::saveFileContent(file.readAll(), fileName);
    }
    // Runs whether or not `write` succeeded, so a partial file does not stay in memory either. The
    // bytes were read out before, and the QFile was closed on leaving its block.
    QFile::remove(path);
}

} // namespace

void saveAskingWhere(QWidget *parent, const QString &title, const QString &baseName, const QList<FileKind> &kinds,
                     std::function<bool(const QString &path)> write)
{
    Q_ASSERT(!kinds.isEmpty());
    // With one kind there is nothing to ask: the file is written before this returns, not from a
    // later callback.
    if (kinds.size() == 1)
        return writeAndDownload(baseName, kinds.first(), write);
    QStringList filters;
    for (const FileKind &kind : kinds)
        filters << kind.filter;
    auto *dialog = new QInputDialog(parent);
    dialog->setWindowTitle(title);
    dialog->setLabelText(QCoreApplication::translate("SaveFileDialog", "Dateiart:"));
    dialog->setComboBoxItems(filters);
    dialog->setOkButtonText(QCoreApplication::translate("SaveFileDialog", "Herunterladen"));
    dialog->setCancelButtonText(QCoreApplication::translate("SaveFileDialog", "Abbrechen"));
    openDialog<QInputDialog>(dialog, [parent, kinds, baseName, write = std::move(write)](QInputDialog *chosen) {
        // A copy, not the pointer: the inner function may run when this one and its `kinds` are
        // gone.
        const FileKind kind = *kindOfFilter(kinds, chosen->textValue());
        afterDialog(parent, [baseName, kind, write] { writeAndDownload(baseName, kind, write); });
    });
}

#endif
