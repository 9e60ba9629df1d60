// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>

// Where the program keeps what it remembers between runs: the last folder,
// the sizes and levels last chosen.
QSettings programSettings();
