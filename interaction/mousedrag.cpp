// Turning the cube by dragging on the view with the left mouse button:
// horizontal motion turns about the y-axis (Rx2), vertical motion about the
// z-axis (Rx1), one degree for every four pixels.

#include "app/tfchem.h"

#include "interaction/paintgate.h"
#include "interaction/wrapangle.h"
#include "toolkit/spinedit.h"

#include <cstdint>

namespace {

constexpr int pixelsPerDegree = 4;

// Moving right or down lowers the angle. A quarter degree is 25 hundredths,
// so the new value is the exact decimal, which the field rounds to one place
// half away from zero (70 - 0.25 shows as 69.8).
void turnAgainstMotion(SpinEdit *angleField, std::int64_t pixels)
{
    angleField->setExactValue(angleField->exactValue() - Hundredths::fromRatio(pixels, pixelsPerDegree));
    WrapAngle(angleField);
}

} // namespace

void TFchem::PB7MouseDown(Qt::MouseButton button, int x, int y)
{
    if (button != Qt::LeftButton)
        return;
    Dragging = true;
    LastX = x;
    LastY = y;
}

void TFchem::PB7MouseMove(int x, int y)
{
    if (!Dragging)
        return;
    if (x == LastX && y == LastY)
        return;

    {
        const ClosedPaintGate gate(PaintEnabled);
        // Both fields every time, also the one whose motion is 0, so that
        // WrapAngle flips a field that shows 0 or 360.
        turnAgainstMotion(Rx2, std::int64_t(x) - LastX);
        turnAgainstMotion(Rx1, std::int64_t(y) - LastY);
    }
    PB7P();

    // Only after a repaint that went through: after a failed one the next
    // move measures its motion from the older position.
    LastX = x;
    LastY = y;
}

void TFchem::PB7MouseUp()
{
    Dragging = false;
    LastX = 0;
    LastY = 0;
}
