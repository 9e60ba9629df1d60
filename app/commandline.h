// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// Answers --help and --version on the terminal, in German where the locale
// is German and in English otherwise, and refuses an unknown option with the
// usage on the error output. Returns the exit code when the program should
// end without opening its window (0 after --help and --version, 2 for a
// wrong command line), nothing when it should go on. Reads the arguments
// before any window exists, so it needs no display.
std::optional<int> answerCommandLine(int argc, char **argv);
