// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;

// A kind of file the program writes: how the file dialog names it and the
// suffix its files end in.
struct FileKind
{
    QString filter; // "PNG-Bild (*.png)"
    QString suffix; // "png"
};

// Asks where to save, then writes: the file dialog opens in the folder
// last saved in, with baseName and the first kind's suffix. Picking another
// kind changes the suffix of the name typed (the dialog does that); a name
// that ends in none of the kinds' suffixes gets the picked kind's. When the
// user has chosen, `write` is called with the path and the folder is
// remembered; nothing happens when the dialog is cancelled. The dialog does
// not wait: this returns at once.
//
// In a browser, where the program sees no folders, the file is written into
// the page's memory and handed to the browser as a download named baseName
// (after asking which kind, where there are several).
void saveAskingWhere(QWidget *parent, const QString &title, const QString &baseName, const QList<FileKind> &kinds,
                     std::function<bool(const QString &path)> write);

// The path with the suffix of one of the kinds, the one given where it ends in none.
QString withKindSuffix(const QString &path, const QList<FileKind> &kinds, const FileKind &picked);
