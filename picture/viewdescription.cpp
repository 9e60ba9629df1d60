// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/viewdescription.h"

#include "formula/formatdecimal.h"
#include "toolkit/numbertext.h"

namespace {

QString shortText(double value)
{
    return toQString(FormatDecimal(1, 4, value));
}

} // namespace

QString cubeViewDescription(const CubeViewState &state)
{
    QString values = QStringLiteral("a = %1, b = %2").arg(shortText(state.a), shortText(state.b));
    if (state.c) {
        values += QStringLiteral(", c = %1").arg(shortText(*state.c));
        if (!(state.a > 0 && state.b > 0 && *state.c > 0))
            return QStringLiteral("Kein Würfel: a, b und c müssen größer als 0 sein (%1).").arg(values);
    } else if (!(state.a > 0 && state.b > 0)) {
        return QStringLiteral("Kein Würfel: a und b müssen größer als 0 sein (%1).").arg(values);
    }

    QStringList shown;
    for (int box = 0; box < state.boxNames.size() && box < int(state.shown.box.size()); ++box)
        if (state.shown.box[std::size_t(box)])
            shown << state.boxNames.at(box);
    const QString boxes = !shown.isEmpty() ? shown.join(QStringLiteral(", "))
                          : state.c        ? QStringLiteral("keiner der 27 Teile")
                                           : QStringLiteral("keiner der acht Teile");
    const QString edge = state.c ? QStringLiteral("a+b+c = %1").arg(shortText(state.a + state.b + *state.c))
                                 : QStringLiteral("a+b = %1").arg(shortText(state.a + state.b));
    QString description =
        QStringLiteral("Würfel mit der Kantenlänge %1 (%2), gedreht um die x-Achse um %3°, "
                       "um die y-Achse um %4°, um die z-Achse um %5°. Gezeigt: %6, %7.")
            .arg(edge, values, state.xAngle, state.yAngle, state.zAngle, boxes,
                 state.shown.labels ? QStringLiteral("mit Beschriftung") : QStringLiteral("ohne Beschriftung"));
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
