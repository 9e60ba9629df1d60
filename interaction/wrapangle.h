// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class SpinEdit;

// Applied to an angle field right after it was set: a field that shows 360
// (or more) is set to 0, one that shows 0 (or less) is set to 360, any other
// value stays. Since the field limits every value to 0 .. 360, a turn that
// would pass 0 or 360 lands on the other end and loses its overshoot.
void WrapAngle(SpinEdit *angleField);
