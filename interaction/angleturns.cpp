// SPDX-License-Identifier: GPL-3.0-or-later
#include "interaction/angleturns.h"

#include "interaction/wrapangle.h"
#include "toolkit/spinedit.h"

Hundredths dragTurn(std::int64_t pixels)
{
    // A quarter degree is 25 hundredths: exact for any pixel count.
    return Hundredths::fromRatio(-pixels, pixelsPerDegree);
}

void turnAgainstMotion(SpinEdit *angleField, std::int64_t pixels)
{
    angleField->setExactValue(angleField->exactValue() + dragTurn(pixels));
    WrapAngle(angleField);
}

Hundredths tickTurn(Hundredths step)
{
    // A whole step divided by 5 is a multiple of 0.2, exact in hundredths.
    return step.dividedBy(ticksPerStep);
}

void advanceByStep(SpinEdit *angleField, const SpinEdit *stepField)
{
    angleField->setExactValue(angleField->exactValue() + tickTurn(stepField->exactValue()));
    WrapAngle(angleField);
}

void turnByDegrees(SpinEdit *angleField, int degrees)
{
    angleField->setExactValue(angleField->exactValue() + Hundredths::fromWhole(degrees));
    WrapAngle(angleField);
}
