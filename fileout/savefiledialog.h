// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

class QDir;
class QWidget;

// A kind of file the program writes: how the file dialog names it and the
// suffix its files end in.
struct FileKind
{
    QString filter; // "PNG-Bild (*.png)"
    QString suffix; // "png"
};

// Asks where to save, in the file dialog, starting with baseName and the
// first kind's suffix in `folder`. Picking another kind changes the suffix of
// the name typed (the dialog does that); a name that ends in none of the
// kinds' suffixes gets the picked kind's. Returns the path, or an empty text
// when cancelled.
QString askSavePath(QWidget *parent, const QString &title, const QDir &folder, const QString &baseName,
                    const QList<FileKind> &kinds);

// The path with the suffix of one of the kinds, the one given where it ends in none.
QString withKindSuffix(const QString &path, const QList<FileKind> &kinds, const FileKind &picked);
