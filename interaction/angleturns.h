// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/hundredths.h"

#include <cstdint>

class SpinEdit;

// How the drag and the simulation turn an angle field. Both set the field to
// the exact decimal sum, which the field rounds to one place half away from
// zero, and then apply WrapAngle.

// A drag turns against the motion, one degree for every four pixels: moving
// right or down lowers the angle. 70 turned by 1 pixel shows 69.8 (70 - 0.25).
inline constexpr int pixelsPerDegree = 4;
Hundredths dragTurn(std::int64_t pixels);
void turnAgainstMotion(SpinEdit *angleField, std::int64_t pixels);

// A simulation tick adds a fifth of the step field's whole number of degrees:
// a step of 2 turns by 0.4 each tick. The step is read at every tick.
inline constexpr int ticksPerStep = 5;
Hundredths tickTurn(Hundredths step);
void advanceByStep(SpinEdit *angleField, const SpinEdit *stepField);

// A key press turns by whole degrees.
void turnByDegrees(SpinEdit *angleField, int degrees);
