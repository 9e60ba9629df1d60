// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/viewdescription.h"

#include "algebra/notation.h"
#include "formula/formatdecimal.h"
#include "identity/catalogue.h"
#include "textbridge/numbertext.h"
#include "textbridge/utf16text.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// The words of the view's description, made each time it is asked for, in
// the language chosen then.
struct ViewDescription
{
    // Gives the struct a static tr() with the context "ViewDescription". The QT_TRANSLATE_NOOP
    // entries below must name the same context, or their lookup finds no translation.
    Q_DECLARE_TR_FUNCTIONS(ViewDescription)
};

QString shortText(double value)
{
    return localisedNumber(toQString(FormatDecimal(1, 4, value)));
}

// Counts up to twelve in words, as German text writes them.
QString countText(int count)
{
    // The table holds the source words only, marked for the translation tools. Being static it is
    // built once, so the translation has to wait for tr() at each call to follow a change of
    // language.
    static const char *const words[] = {
        QT_TRANSLATE_NOOP("ViewDescription", "null"),  QT_TRANSLATE_NOOP("ViewDescription", "ein"),
        QT_TRANSLATE_NOOP("ViewDescription", "zwei"),  QT_TRANSLATE_NOOP("ViewDescription", "drei"),
        QT_TRANSLATE_NOOP("ViewDescription", "vier"),  QT_TRANSLATE_NOOP("ViewDescription", "fünf"),
        QT_TRANSLATE_NOOP("ViewDescription", "sechs"), QT_TRANSLATE_NOOP("ViewDescription", "sieben"),
        QT_TRANSLATE_NOOP("ViewDescription", "acht"),  QT_TRANSLATE_NOOP("ViewDescription", "neun"),
        QT_TRANSLATE_NOOP("ViewDescription", "zehn"),  QT_TRANSLATE_NOOP("ViewDescription", "elf"),
        QT_TRANSLATE_NOOP("ViewDescription", "zwölf")};
    // Counts outside the table come out as digits: 12 is "zwölf", 27 is "27".
    if (count < 0 || count >= int(std::size(words)))
        return QString::number(count);
    return ViewDescription::tr(words[count]);
}

// "a+b = 7 und c+d = 5": a list of two or more as one pattern each pair,
// so that a language can put its word for "and" where it wants.
QString andList(const QStringList &items)
{
    // front() below needs at least one item.
    if (items.isEmpty())
        return QString();
    QString list = items.front();
    for (qsizetype item = 1; item < items.size(); ++item)
        list = ViewDescription::tr("%1 und %2").arg(list, items.at(item));
    return list;
}

} // namespace

// Composes the text from the state alone. It first settles whether there is a picture; if not, it
// returns the reason with the values. Otherwise it fills the identity's own sentence with edges,
// values, angles, parts and labels, then appends a sentence for each special condition that holds.
QString cubeViewDescription(const ViewState &state)
{
    const Identity &identity = *state.identity;
    const std::array<double, mostSummands> &numbers = state.values;
    // The state has room for mostSummands values, while an identity may use fewer; the entries
    // beyond its own summands must not be read out or measured.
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
    // No edge pieces means that the summands do not allow a picture, the same test by which the
    // painting leaves the view white, so words and picture agree.
    if (identity.edgePiecesOf(own).empty()) {
        if (!identity.pictureNeedsText.empty())
            return ViewDescription::tr("Kein Bild: %1 (%2)").arg(identityText(identity.pictureNeedsText), valueText);
        // Taken off before the join, so that the last name stands after "und": a, b, c gives "a, b
        // und c".
        const QString last = names.takeLast();
        return ViewDescription::tr("Kein %1: %2 und %3 müssen größer als 0 sein (%4).")
            .arg(identityText(identity.picture.name), names.join(QStringLiteral(", ")), last, valueText);
    }

    QStringList shown;
    // The names may be fewer than the flags (eight names against 27 flags for (a+b)³), so both
    // lengths bound the loop.
    for (int box = 0; box < state.boxNames.size() && box < int(state.shown.box.size()); ++box)
        if (state.shown.box[std::size_t(box)])
            shown << state.boxNames.at(box);
    const QString boxes = !shown.isEmpty()
                              ? shown.join(QStringLiteral(", "))
                              : ViewDescription::tr("keiner der %1 Teile").arg(countText(identity.boxCount()));
    // Each side the entry names with its length: "a+b = 7", "a = 5".
    QStringList sides;
    // The length is computed from the side's polynomial, not looked up: for a+b with a = 3 and b =
    // 4 the terms add 1·3 and 1·4, giving "a+b = 7".
    for (const algebra::Expression &side : identity.sides) {
        double length = 0;
        const algebra::Polynomial linear = side.polynomial();
        for (const auto &[powers, coefficient] : linear.terms()) {
            // The position of the exponent 1 is the letter's place in the alphabet: 0 for a, 1 for
            // b. This relies on each term of a side being a single letter with a coefficient.
            const auto letter = std::find(powers.exponents.begin(), powers.exponents.end(), 1) - powers.exponents.begin();
            const int summand = identity.summandOf(char16_t(u'a' + letter));
            // A letter that is no summand of the identity adds nothing to the length.
            if (summand >= 0 && std::size_t(summand) < summands)
                length += double(coefficient.numerator()) / double(coefficient.denominator()) * numbers[std::size_t(summand)];
        }
        sides << QStringLiteral("%1 = %2").arg(qStringOf(algebra::written(side, algebra::Notation::compact())),
                                               shortText(length));
    }
    const QString edgeText = andList(sides);
    const QString labels =
        state.shown.labels ? ViewDescription::tr("mit Beschriftung") : ViewDescription::tr("ohne Beschriftung");
    const QString sentence = identityText(identity.picture.description);
    // The placeholders depend on the kind of picture. One that turns takes the angles as %3 to %5,
    // the parts as %6 and the labels as %7; otherwise parts and labels are %3 and %4. A catalogue
    // sentence must be numbered to suit its `turns`.
    QString description = identity.picture.turns
                              ? sentence.arg(edgeText, valueText, state.xAngle, state.yAngle, state.zAngle, boxes, labels)
                              : sentence.arg(edgeText, valueText, boxes, labels);
    // Each a sentence of its own, after a blank.
    if (state.apart)
        description += QLatin1Char(' ') + ViewDescription::tr("Die Teile sind auseinandergezogen.");
    if (state.unitSquares)
        description += QLatin1Char(' ') + ViewDescription::tr("Die Flächen sind in Einheitsquadrate geteilt.");
    if (!state.arrivingTerm.isEmpty())
        description += QLatin1Char(' ') + ViewDescription::tr("Aufbau: %1 kommt hinzu.").arg(state.arrivingTerm);
    if (!state.drawnOutTerm.isEmpty())
        description +=
            QLatin1Char(' ') + ViewDescription::tr("Herausgezogen: die Teile von %1.").arg(state.drawnOutTerm);
    return description;
}

// Small changes are collected as short phrases and joined by commas; if there are none, the full
// descriptions are compared. An empty result means that there is nothing new to say.
QString cubeViewChange(const ViewState &before, const ViewState &after)
{
    // A build step also changes which boxes are shown. With the term changed too, that difference
    // belongs to the step and must not force the whole description.
    const bool buildMoved = before.arrivingTerm != after.arrivingTerm;
    const bool otherChange = before.identity != after.identity || before.values != after.values || before.boxNames != after.boxNames
                             || before.drawnOutTerm != after.drawnOutTerm
                             || (before.shown.box != after.shown.box && !buildMoved);
    QStringList changes;
    // One larger change silences all the short phrases: if a goes from 3 to 4 while an angle
    // moves, the full description tells both.
    if (!otherChange) {
        const std::pair<const QString *, const QString *> angles[] = {
            {&before.xAngle, &after.xAngle}, {&before.yAngle, &after.yAngle}, {&before.zAngle, &after.zAngle}};
        const char axes[] = {'x', 'y', 'z'};
        // `angles` and `axes` run in parallel and must keep the same order.
        for (std::size_t axis = 0; axis < std::size(angles); ++axis)
            if (*angles[axis].first != *angles[axis].second)
                changes << ViewDescription::tr("%1-Achse %2°").arg(QLatin1Char(axes[axis])).arg(*angles[axis].second);
        // The step is compared as well as the flag, since moving from step 2 to step 3 leaves
        // `apart` true.
        if (before.apartStep != after.apartStep || before.apart != after.apart)
            changes << (after.apart ? ViewDescription::tr("auseinandergezogen, Schritt %1 von %2")
                                          .arg(after.apartStep)
                                          .arg(after.apartSteps)
                                    : ViewDescription::tr("zusammengeschoben"));
        if (buildMoved)
            changes << (after.arrivingTerm.isEmpty()
                            ? ViewDescription::tr("Aufbau fertig")
                            : ViewDescription::tr("Aufbau: %1 kommt hinzu").arg(after.arrivingTerm));
        if (before.unitSquares != after.unitSquares)
            changes << (after.unitSquares ? ViewDescription::tr("Einheitsquadrate an")
                                          : ViewDescription::tr("Einheitsquadrate aus"));
        if (before.shown.labels != after.shown.labels)
            changes << (after.shown.labels ? ViewDescription::tr("Beschriftung an")
                                           : ViewDescription::tr("Beschriftung aus"));
    }
    if (!changes.isEmpty())
        return changes.join(QStringLiteral(", "));
    const QString description = cubeViewDescription(after);
    // Also reached with no difference found above, or with one that the words do not show; equal
    // texts then give an empty string, so nothing is repeated.
    return description == cubeViewDescription(before) ? QString() : description;
}
