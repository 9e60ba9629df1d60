// SPDX-License-Identifier: GPL-3.0-or-later
// The window's event handlers. Each reads its controls, calls the subsystem
// that does the work and writes the controls back.

#include "app/tfchem.h"
#include "app/windowcontrols.h"

#include "classroom/presentation.h"
#include "classroom/screenreaderaids.h"
#include "classroom/viewcommands.h"

#include "cube/cubepicture.h"
#include "cube/unitgrid.h"
#include "cube/viewdescription.h"
#include "identity/catalogue.h"
#include "identity/tablevalues.h"
#include "interaction/angleturns.h"
#include "interaction/paintgate.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/checklistbox.h"
#include "toolkit/errorreport.h"
#include "toolkit/intervaltimer.h"
#include "toolkit/label.h"
#include "toolkit/numbertext.h"
#include "toolkit/paintbox.h"
#include "toolkit/spinedit.h"

#include <QPushButton>

namespace {

using WindowControls::degreesOf;

ShownBoxes shownBoxesOf(const CheckListBox *list)
{
    ShownBoxes shown;
    for (int box = 1; box <= 8; ++box)
        shown.box[std::size_t(box - 1)] = list->isChecked(box - 1);
    shown.labels = list->isChecked(8);
    return shown;
}

void showValue(Label *label, double value)
{
    label->setCaption(tableValueText(value));
}

} // namespace

// The one procedure that refreshes what the user sees change: the term table
// and the picture of the cube. It runs at every paint of the view and at every
// change of an input, starts from nothing each time and shows its picture on
// the view before it returns.
void TFchem::PB7P()
{
    if (!PaintEnabled)
        return;

    // Each value is shown before the next is computed: when one fails, the
    // table keeps what was already written, and the view its older picture.
    const double a = readNumber(E35->text());
    const double b = readNumber(E36->text());
    const double summands[] = {a, b};
    Label *const valueLabels[] = {L75, L76, L77, L78, L79};
    for (std::size_t row = 0; row < std::size(valueLabels); ++row)
        showValue(valueLabels[row], tableValue(binomialCube(), row, summands));
    L80->setCaption(L79->text());

    const CubeScene scene = sceneOf(a, b);
    // In presentation mode the view is drawn larger: the picture keeps the
    // view's own size, and its sharp copy has the larger size on the screen.
    m_presentation->showScene(scene);
    describeView(scene);
    // Whatever failed before has been corrected: report it again if it
    // comes back.
    m_errorReport->forgetReportedErrors();
}

CubeScene TFchem::sceneOf(double a, double b) const
{
    CubeScene scene{a, b, degreesOf(Rx1), degreesOf(Rx2), degreesOf(Rx3), shownBoxesOf(CL1)};
    m_viewCommands->addTo(scene);
    return scene;
}

QSize TFchem::viewLayoutSize() const
{
    return m_presentation->viewLayoutSize();
}

int TFchem::layoutPixel(int viewPixel) const
{
    return m_presentation->layoutPixel(viewPixel);
}

// Tells a screen reader what the view now shows. Setting the description
// announces it, also when it is the same text, so only a change is set.
void TFchem::describeView(const CubeScene &scene)
{
    CubeViewState state;
    state.a = scene.a;
    state.b = scene.b;
    state.xAngle = Rx3->text();
    state.yAngle = Rx2->text();
    state.zAngle = Rx1->text();
    state.shown = scene.shown;
    for (int item = 0; item < 8; ++item)
        state.boxNames << CL1->item(item)->text();
    state.apart = scene.apart > 0;
    state.unitSquares = scene.unitSquares && unitSquaresPossible(scene.a, scene.b);
    m_viewCommands->describe(state);
    const QString description = cubeViewDescription(state);
    if (description != PB7->accessibleDescription()) {
        PB7->setAccessibleDescription(description);
        m_screenReader->viewChanged(description);
    }
}

// Dragging with the left button: horizontal motion turns about the y-axis
// (Rx2), vertical motion about the z-axis (Rx1).
void TFchem::PB7MouseDown(Qt::MouseButton button, int x, int y)
{
    m_drag.press(button, x, y);
}

void TFchem::PB7MouseMove(int x, int y)
{
    const std::optional<DragRotation::Motion> motion = m_drag.motionTo(x, y);
    if (!motion)
        return;
    {
        const ClosedPaintGate gate(PaintEnabled);
        // Both fields every time, also the one whose motion is 0, so that
        // WrapAngle flips a field that shows 0 or 360.
        turnAgainstMotion(Rx2, motion->dx);
        turnAgainstMotion(Rx1, motion->dy);
    }
    PB7P();
    // Only after a repaint that went through: an error leaves this out.
    m_drag.moveWentThrough(x, y);
}

void TFchem::PB7MouseUp()
{
    m_drag.release();
}

// The simulation: while the timer runs, every tick advances the three angles
// by a fifth of the step fields beside them and repaints the view once.
void TFchem::CB8C()
{
    // When the platform gives no timer, this throws and the caption stays.
    Timer2->setEnabled(!Timer2->isEnabled());
    D3->setText(Timer2->isEnabled() ? QStringLiteral("Stopp") : QStringLiteral("Simulation"));
    m_screenReader->setPacing(Timer2->isEnabled());
}

void TFchem::Timer2Timer()
{
    {
        const ClosedPaintGate gate(PaintEnabled);
        advanceByStep(Rx2, t4);
        advanceByStep(Rx1, t5);
        advanceByStep(Rx3, t6);
    }
    PB7P();
}
