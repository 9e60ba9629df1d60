// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QObject;

// Keeps screen readers from being flooded by controls that change many
// times a second (the angle fields and the cube view while the simulation
// runs): while pacing is on, what such a control tells of its text, caret,
// value or description reaches the screen reader at most once a second, and
// once more when pacing ends, so that the screen reader has the last state.
//
// Orca takes in every event: at the 360 a second of a running simulation it
// fell seconds behind the keys pressed.
namespace AccessiblePacer {
void watch(QObject *object);
void setPacing(bool on);
bool isPacing();
} // namespace AccessiblePacer
