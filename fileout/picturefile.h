// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fileout/filefailure.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

class QPagedPaintDevice;
class QWidget;
class QPainter;

// Writes the picture as a PNG file, all or nothing: into a temporary file in
// the same folder that takes the file's name only once it is complete. An
// existing file of that name stays as it was when anything fails.
// Returns what went wrong, or nothing.
// `keepGoing`, where given, is asked after each piece written with the bytes
// written so far; false stops the writing and leaves no file.
std::optional<FileFailure> writePngFile(const QImage &picture, const QString &path,
                                        const std::function<bool(qint64)> &keepGoing = {});

// Writes an SVG file the same way: `paint` draws through a painter in the
// view's coordinates, which the file shows `scale` times as large. What
// `paint` throws passes on, and no file is written then.
std::optional<FileFailure> writeSvgFile(const QString &path, QSize viewSize, qreal scale, const QString &title,
                                        const std::function<void(QPainter &)> &paint);

// Writes a one-page A4 PDF file the same way: `paint` paints the page and
// returns false where it could not. What it throws passes on, and no file is
// written then.
std::optional<FileFailure> writePdfFile(const QString &path, const QString &title,
                                        const std::function<bool(QPagedPaintDevice &)> &paint);

// Runs `write`, which writes the file at `path` and returns what went wrong
// or nothing, under the busy cursor. Where it fails (also by throwing, as
// for a cube too extreme to draw, which the view may have reported long
// before) a message box titled `title` says `notWritten`, the path and why,
// with the system's text as its details, and false is returned. A save the
// user cancelled (SaveCancelled) returns false without a word.
bool writeFileOrSayWhy(QWidget *parent, const QString &path, const QString &title, const QString &notWritten,
                       const std::function<std::optional<FileFailure>()> &write);

// Runs `make`, which prepares what a command would write or print. Where it
// throws (a value that cannot be computed, a cube too extreme to draw), a
// message box titled `title` says `notMade` and why, and false is returned:
// before the user is asked for a file name or a printer.
bool madeOrSayWhy(QWidget *parent, const QString &title, const QString &notMade, const std::function<void()> &make);
