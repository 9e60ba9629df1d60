// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

struct Identity;

// What the command line asks for: the exit code where the program should end
// without opening its window (0 after --help and --version, 2 for a wrong
// command line), and otherwise the formula whose window opens beside the
// first (--formula "(a-b)^2"), where one is given.
struct CommandLineAnswer
{
    std::optional<int> exitCode;
    const Identity *formula = nullptr;
    // The language asked for by --language; empty where none is.
    QString language = QString();
};

// Answers --help and --version on the terminal, in the language asked for
// or the system's where the program speaks it, and in English otherwise, writes worksheets, and refuses an
// unknown option or formula with the usage on the error output. Reads the
// arguments before any window exists, so it needs no display.
CommandLineAnswer answerCommandLine(int argc, char **argv);
