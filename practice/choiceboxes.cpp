// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/choiceboxes.h"

#include "formula/practicetasks.h"
#include "identity/identity.h"
#include "platform/programsettings.h"
#include "textbridge/utf16text.h"

#include <QComboBox>

#include <algorithm>

QStringList taskLevelNames()
{
    return {QStringLiteral("Ganze Zahlen von 1 bis 10"), QStringLiteral("Ganze Zahlen von 1 bis 20"),
            QStringLiteral("Eine Nachkommastelle (0,1 bis 9,9)"), QStringLiteral("Gemischt")};
}

QStringList algebraLevelNames()
{
    return {QStringLiteral("Einfache Terme wie (x + 3)²"), QStringLiteral("Mit Vorzahlen wie (2x − 3y)²"),
            QStringLiteral("Mit Dezimalzahlen und Brüchen"), QStringLiteral("Gemischt, mit Faktor vor der Klammer")};
}

QStringList mentalLevelNames()
{
    return {QStringLiteral("Nahe bei Zehnern wie 49²"), QStringLiteral("Zehner und bis zu drei wie 21 · 19"),
            QStringLiteral("Nahe bei 100 und 1000 wie 103²"), QStringLiteral("Dezimalzahlen und hoch 3 wie 2,9²")};
}

QStringList completingLevelNames()
{
    return {QStringLiteral("Gerade Zahl vor x wie x² + 6x + 2"), QStringLiteral("Ungerade Zahl vor x wie x² − 5x + 3"),
            QStringLiteral("Dezimalzahlen wie x² + 0,5x − 0,2"), QStringLiteral("Mit Faktor vor x² wie 0,5x² + 2x − 2")};
}

QComboBox *levelBox(QWidget *parent, const QString &settingsKey)
{
    auto *box = new QComboBox(parent);
    box->addItems(taskLevelNames());
    const QSettings settings = programSettings();
    box->setCurrentIndex(std::clamp(settings.value(settingsKey, 1).toInt(), 1, levelCount) - 1);
    return box;
}

QComboBox *formulaBox(QWidget *parent, const std::vector<const Identity *> &formulas, const Identity &chosen)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("formula"));
    for (const Identity *formula : formulas)
        box->addItem(qStringOf(formula->title));
    box->setCurrentIndex(formulaIndex(formulas, chosen));
    return box;
}

int formulaIndex(const std::vector<const Identity *> &formulas, const Identity &identity)
{
    const auto found = std::find(formulas.begin(), formulas.end(), &identity);
    return found != formulas.end() ? int(found - formulas.begin()) : 0;
}
