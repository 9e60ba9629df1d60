// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/viewdescription.h"

#include "algebra/notation.h"
#include "formula/formatdecimal.h"
#include "identity/catalogue.h"
#include "textbridge/numbertext.h"
#include "textbridge/utf16text.h"

#include <algorithm>
#include <vector>

namespace {

QString shortText(double value)
{
    return toQString(FormatDecimal(1, 4, value));
}

// Counts up to twelve in words, as German text writes them.
QString countText(int count)
{
    static const char *const words[] = {"null", "ein", "zwei", "drei", "vier", "fünf", "sechs",
                                        "sieben", "acht", "neun", "zehn", "elf", "zwölf"};
    return count >= 0 && count < int(std::size(words)) ? QString::fromUtf8(words[count]) : QString::number(count);
}

} // namespace

QString cubeViewDescription(const ViewState &state)
{
    const Identity &identity = *state.identity;
    const std::array<double, mostSummands> &numbers = state.values;
    const std::size_t summands = std::min(identity.summands.size(), std::size(numbers));
    QStringList values;
    QStringList names;
    for (std::size_t summand = 0; summand < summands; ++summand) {
        const QString name = qStringOf(identity.summands[summand].name);
        values << QStringLiteral("%1 = %2").arg(name, shortText(numbers[summand]));
        names << name;
    }
    const QString valueText = values.join(QStringLiteral(", "));
    std::vector<double> own(std::begin(numbers), std::begin(numbers) + std::ptrdiff_t(summands));
    if (identity.edgePiecesOf(own).empty()) {
        if (!identity.pictureNeedsText.empty())
            return QStringLiteral("Kein Bild: %1 (%2)").arg(qStringOf(identity.pictureNeedsText), valueText);
        const QString last = names.takeLast();
        return QStringLiteral("Kein %1: %2 und %3 müssen größer als 0 sein (%4).")
            .arg(qStringOf(identity.picture.name), names.join(QStringLiteral(", ")), last, valueText);
    }

    QStringList shown;
    for (int box = 0; box < state.boxNames.size() && box < int(state.shown.box.size()); ++box)
        if (state.shown.box[std::size_t(box)])
            shown << state.boxNames.at(box);
    const QString boxes = !shown.isEmpty() ? shown.join(QStringLiteral(", "))
                                           : QStringLiteral("keiner der %1 Teile").arg(countText(identity.boxCount()));
    // Each side the entry names with its length: "a+b = 7", "a = 5".
    QStringList sides;
    for (const algebra::Expression &side : identity.sides) {
        double length = 0;
        const algebra::Polynomial linear = side.polynomial();
        for (const auto &[powers, coefficient] : linear.terms()) {
            const auto letter = std::find(powers.exponents.begin(), powers.exponents.end(), 1) - powers.exponents.begin();
            const int summand = identity.summandOf(char16_t(u'a' + letter));
            if (summand >= 0 && std::size_t(summand) < summands)
                length += double(coefficient.numerator()) / double(coefficient.denominator()) * numbers[std::size_t(summand)];
        }
        sides << QStringLiteral("%1 = %2").arg(qStringOf(algebra::written(side, algebra::Notation::compact())),
                                               shortText(length));
    }
    const QString edgeText = sides.join(QStringLiteral(" und "));
    const QString labels = state.shown.labels ? QStringLiteral("mit Beschriftung") : QStringLiteral("ohne Beschriftung");
    const QString sentence = qStringOf(identity.picture.description);
    QString description = identity.picture.turns
                              ? sentence.arg(edgeText, valueText, state.xAngle, state.yAngle, state.zAngle, boxes, labels)
                              : sentence.arg(edgeText, valueText, boxes, labels);
    if (state.apart)
        description += QStringLiteral(" Die Teile sind auseinandergezogen.");
    if (state.unitSquares)
        description += QStringLiteral(" Die Flächen sind in Einheitsquadrate geteilt.");
    if (!state.arrivingTerm.isEmpty())
        description += QStringLiteral(" Aufbau: %1 kommt hinzu.").arg(state.arrivingTerm);
    if (!state.drawnOutTerm.isEmpty())
        description += QStringLiteral(" Herausgezogen: die Teile von %1.").arg(state.drawnOutTerm);
    return description;
}

QString cubeViewChange(const ViewState &before, const ViewState &after)
{
    const bool buildMoved = before.arrivingTerm != after.arrivingTerm;
    const bool otherChange = before.identity != after.identity || before.values != after.values || before.boxNames != after.boxNames
                             || before.drawnOutTerm != after.drawnOutTerm
                             || (before.shown.box != after.shown.box && !buildMoved);
    QStringList changes;
    if (!otherChange) {
        const std::pair<const QString *, const QString *> angles[] = {
            {&before.xAngle, &after.xAngle}, {&before.yAngle, &after.yAngle}, {&before.zAngle, &after.zAngle}};
        const char axes[] = {'x', 'y', 'z'};
        for (std::size_t axis = 0; axis < std::size(angles); ++axis)
            if (*angles[axis].first != *angles[axis].second)
                changes << QStringLiteral("%1-Achse %2°").arg(QLatin1Char(axes[axis])).arg(*angles[axis].second);
        if (before.apartStep != after.apartStep || before.apart != after.apart)
            changes << (after.apart ? QStringLiteral("auseinandergezogen, Schritt %1 von %2")
                                          .arg(after.apartStep)
                                          .arg(after.apartSteps)
                                    : QStringLiteral("zusammengeschoben"));
        if (buildMoved)
            changes << (after.arrivingTerm.isEmpty() ? QStringLiteral("Aufbau fertig")
                                                     : QStringLiteral("Aufbau: %1 kommt hinzu").arg(after.arrivingTerm));
        if (before.unitSquares != after.unitSquares)
            changes << (after.unitSquares ? QStringLiteral("Einheitsquadrate an") : QStringLiteral("Einheitsquadrate aus"));
        if (before.shown.labels != after.shown.labels)
            changes << (after.shown.labels ? QStringLiteral("Beschriftung an") : QStringLiteral("Beschriftung aus"));
    }
    if (!changes.isEmpty())
        return changes.join(QStringLiteral(", "));
    const QString description = cubeViewDescription(after);
    return description == cubeViewDescription(before) ? QString() : description;
}
