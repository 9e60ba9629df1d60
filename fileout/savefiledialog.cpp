// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileout/savefiledialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>

namespace {

const FileKind *kindOfFilter(const QList<FileKind> &kinds, const QString &filter)
{
    const auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const FileKind &k) { return k.filter == filter; });
    return kind == kinds.end() ? &kinds.first() : &*kind;
}

bool hasKindSuffix(const QString &path, const QList<FileKind> &kinds)
{
    const QString suffix = QFileInfo(path).suffix();
    return std::any_of(kinds.begin(), kinds.end(),
                       [&](const FileKind &kind) { return suffix.compare(kind.suffix, Qt::CaseInsensitive) == 0; });
}

} // namespace

QString withKindSuffix(const QString &path, const QList<FileKind> &kinds, const FileKind &picked)
{
    return hasKindSuffix(path, kinds) ? path : path + QLatin1Char('.') + picked.suffix;
}

QString askSavePath(QWidget *parent, const QString &title, const QDir &folder, const QString &baseName,
                    const QList<FileKind> &kinds)
{
    Q_ASSERT(!kinds.isEmpty());
    QStringList filters;
    for (const FileKind &kind : kinds)
        filters << kind.filter;
    QFileDialog dialog(parent, title, folder.path());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.selectFile(baseName + QLatin1Char('.') + kinds.first().suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return withKindSuffix(dialog.selectedFiles().first(), kinds, *kindOfFilter(kinds, dialog.selectedNameFilter()));
}
