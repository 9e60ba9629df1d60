// The simulation: while the timer runs, every tick advances the three angles
// by a fifth of the step fields beside them and repaints the view once.

#include "app/tfchem.h"

#include "interaction/paintgate.h"
#include "interaction/wrapangle.h"
#include "toolkit/intervaltimer.h"
#include "toolkit/spinedit.h"

#include <QPushButton>

namespace {

constexpr int ticksPerStep = 5;

// A whole step divided by 5 is a multiple of 0.2, exact in hundredths. The
// step is read at every tick, so a change takes effect at the next one.
void advance(SpinEdit *angleField, const SpinEdit *stepField)
{
    angleField->setExactValue(angleField->exactValue() + stepField->exactValue().dividedBy(ticksPerStep));
    WrapAngle(angleField);
}

} // namespace

void TFchem::CB8C()
{
    // When the platform gives no timer, this throws and the caption stays.
    Timer2->setEnabled(!Timer2->isEnabled());
    D3->setText(Timer2->isEnabled() ? QStringLiteral("Stopp") : QStringLiteral("Simulation"));
}

void TFchem::Timer2Timer()
{
    {
        const ClosedPaintGate gate(PaintEnabled);
        advance(Rx2, t4);
        advance(Rx1, t5);
        advance(Rx3, t6);
    }
    PB7P();
}
