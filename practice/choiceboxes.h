// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class QComboBox;
class QWidget;
struct Identity;

// The boxes the practice dialog and the worksheet sets' dialog both offer.

// The levels as the boxes name them, level 1 first, in the chosen language.
QStringList taskLevelNames();
// The levels, at the one last chosen under the settings' key (level 1 at
// first, and for a value out of range).
QComboBox *levelBox(QWidget *parent, const QString &settingsKey);
// The formulas by their titles, at `chosen` (the first where it is none).
// A formula as the box lists it, left to right in every language.
QString formulaItemText(const Identity &formula);
QComboBox *formulaBox(QWidget *parent, const std::vector<const Identity *> &formulas, const Identity &chosen);
// Where `identity` stands among the formulas; 0 where it is none of them.
int formulaIndex(const std::vector<const Identity *> &formulas, const Identity &identity);
