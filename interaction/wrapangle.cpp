// SPDX-License-Identifier: GPL-3.0-or-later
#include "interaction/wrapangle.h"

#include "toolkit/spinedit.h"

void WrapAngle(SpinEdit *angleField)
{
    // Both tests read the field back, so they see the limited, rounded value.
    if (angleField->exactValue() >= Hundredths::fromWhole(360))
        angleField->setExactValue(Hundredths::fromWhole(0));
    else if (angleField->exactValue() <= Hundredths::fromWhole(0))
        angleField->setExactValue(Hundredths::fromWhole(360));
}
