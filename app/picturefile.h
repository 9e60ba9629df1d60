// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

// Writes the picture as a PNG file, all or nothing: into a temporary file in
// the same folder that takes the file's name only once it is complete. An
// existing file of that name stays as it was when anything fails.
// Returns what went wrong, in German, or an empty text.
QString writePngFile(const QImage &picture, const QString &path);
