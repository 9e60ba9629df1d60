// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineOption>

class QCommandLineParser;
struct Identity;

// tessaron --worksheets FILE.pdf [--variants N] [--level 1-4] [--set S]
//          [--no-picture] [--no-solutions] [--black-and-white]
//          [--tasks values|expand|factor|gaps|mental|complete-square]
class WorksheetOptions
{
public:
    explicit WorksheetOptions(QCommandLineParser &parser);

    // Any of the options is given: the worksheets are wanted, or the
    // command line is wrong.
    bool anySet(const QCommandLineParser &parser) const;

    const QCommandLineOption worksheets;
    const QCommandLineOption variants;
    const QCommandLineOption level;
    const QCommandLineOption set;
    const QCommandLineOption noPicture;
    const QCommandLineOption noSolutions;
    const QCommandLineOption blackAndWhite;
    const QCommandLineOption tasks;
};

// Writes the worksheets the options ask for into the PDF file, without a
// window, and says on the terminal which set it wrote. Returns the exit
// code: 0 when written (the sheets in `language`), 1 when the file could not be written (nothing is
// left then), 2 for a wrong value or a formula practice does not serve,
// with the usage. The tasks ask for the terms of `identity`.
int writeWorksheets(const QCommandLineParser &parser, const WorksheetOptions &options, const QString &language,
                    const Identity &identity);
