// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "identity/catalogue.h"
#include "picture/painting.h"

#include <QString>
#include <QStringList>

// What the cube view shows, in words for a screen reader: the edge a+b, the
// three angles as their fields show them, the boxes shown and whether they
// carry labels, and what the commands around the view have changed: the
// boxes apart, the term coming in while the cube is built, unit squares;
// or why there is no cube.
struct ViewState
{
    // Whose cube: the first window's (a+b)³ unless another is named; c
    // where it has c.
    const Identity *identity = &binomialCube();
    // The summands' values in the identity's order.
    std::array<double, mostSummands> values{};
    QString xAngle, yAngle, zAngle;
    ShownBoxes shown;
    // The check list's items for the pieces: the eight boxes of (a+b)³, or
    // the ten groups of (a+b+c)³; `shown.box` says which are shown.
    QStringList boxNames;
    bool apart = false;
    int apartStep = 0; // of apartSteps, where the parts are moved apart in steps
    int apartSteps = 0;
    QString arrivingTerm; // while the cube is built term by term
    QString drawnOutTerm; // the term a practice task asks for
    bool unitSquares = false; // shown, not only asked for
};

QString cubeViewDescription(const ViewState &state);

// What changed from one state of the view to the next, in a few words for a
// screen reader that tells it while the view has the focus: "y-Achse 71,0°",
// "auseinandergezogen, Schritt 2 von 8", "Aufbau: 3a²b kommt hinzu",
// "Einheitsquadrate an". Where something else changed (the numbers, the
// parts shown), the whole new description.
QString cubeViewChange(const ViewState &before, const ViewState &after);
