// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "algebratasks/algebratask.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct Identity;

// What practice, the worksheet sets and the command line ask for: the values
// of the table's rows, or algebra of one kind.
enum class TaskKind { Values, Expand, Factor, Gaps, Mental, CompleteSquare };

// The algebra of the kind; none for the values.
std::optional<algebratasks::AlgebraKind> algebraKindOf(TaskKind kind);
// "Zahlenwerte", "Ausmultiplizieren", …, as the boxes offer them, in the
// chosen language.
QString taskKindName(TaskKind kind);
// The levels as the kind names them, level 1 first, in the chosen language:
// "Ganze Zahlen von 1 bis 10" for the values, "Einfache Terme wie (x + 3)²"
// for multiplying out.
QStringList levelNamesOf(TaskKind kind);

// The kinds an identity is practised in, the values first: the binomial
// formulas' kinds where it is one (all of them in the first window), and
// completing the square for the squares and x² + px.
std::vector<TaskKind> taskKindsOf(const Identity &identity);
// The binomial formulas its algebra tasks draw from.
std::vector<algebratasks::BinomialFormula> binomialsOf(const Identity &identity);
