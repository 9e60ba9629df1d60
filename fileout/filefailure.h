// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QFileDevice;

// Why a file was not written: the program's own words, in its language, for
// the usual causes, and the system's text, in the system's, as the detail.
struct FileFailure
{
    QString reason;     // "Den Ordner „/home/lehrer/Bilder“ gibt es nicht."
    QString systemText; // "No such file or directory"; may be empty
};

// Tells the usual causes apart by looking at the path and its disk after
// `file` failed to open, write or commit: a name that is not allowed, a
// folder that does not exist or is a file, a read-only medium, no
// permission, a full disk. Every reason ends with a full stop.
FileFailure fileFailure(const QString &path, const QFileDevice &file);
