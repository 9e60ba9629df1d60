// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/choiceboxes.h"

#include "formula/practicetasks.h"
#include "identity/identity.h"
#include "language/language.h"
#include "platform/programsettings.h"
#include "textbridge/utf16text.h"

#include <QComboBox>
#include <QCoreApplication>

#include <algorithm>

// Makes the combo boxes for the level and the formula and picks the entry each one starts with.
// The order of the entries carries the meaning: entry 0 is level 1, and a formula's entry is its
// place in the vector passed in, so a caller can turn an index back into a level or a formula.
QStringList taskLevelNames()
{
    return {QCoreApplication::translate("ChoiceBoxes", "Ganze Zahlen von 1 bis 10"),
            QCoreApplication::translate("ChoiceBoxes", "Ganze Zahlen von 1 bis 20"),
            QCoreApplication::translate("ChoiceBoxes", "Eine Nachkommastelle (0,1 bis 9,9)"),
            QCoreApplication::translate("ChoiceBoxes", "Gemischt")};
}

QComboBox *levelBox(QWidget *parent, const QString &settingsKey)
{
    auto *box = new QComboBox(parent);
    box->addItems(taskLevelNames());
    const QSettings settings = programSettings();
    // Levels are stored from 1, entries count from 0. A stored text that is no number reads as 0
    // and is raised to 1.
    box->setCurrentIndex(std::clamp(settings.value(settingsKey, 1).toInt(), 1, levelCount) - 1);
    return box;
}

QString formulaItemText(const Identity &formula)
{
    // A box of a right-to-left window would show "(a+b)³" as "³(a+b)".
    return Languages::isolated(identityText(formula.title));
}

QComboBox *formulaBox(QWidget *parent, const std::vector<const Identity *> &formulas, const Identity &chosen)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("formula"));
    for (const Identity *formula : formulas)
        box->addItem(formulaItemText(*formula));
    box->setCurrentIndex(formulaIndex(formulas, chosen));
    return box;
}

int formulaIndex(const std::vector<const Identity *> &formulas, const Identity &identity)
{
    // Compares addresses, not contents, so a copy of a listed formula is not found and gives 0.
    const auto found = std::find(formulas.begin(), formulas.end(), &identity);
    return found != formulas.end() ? int(found - formulas.begin()) : 0;
}
