// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QString>

// The folder the save dialogs open in: the last one a file was saved in,
// else the user's picture folder, else home.
QDir saveStartFolder();
// Remembers the folder of a file just saved, for the next dialog.
void rememberSaveFolder(const QString &savedPath);
