// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers of the trinomial's window: each reads its controls, calls the
// subsystem that does the work and writes the controls back.

#include "app/trinomialwindow.h"
#include "app/windowcontrols.h"

#include "classroom/presentation.h"
#include "classroom/screenreaderaids.h"
#include "classroom/viewcommands.h"
#include "cube/cubepicture.h"
#include "cube/trinomialmodel.h"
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

constexpr int labelItem = 10; // "Beschriftung", after the ten groups

// The check list has one item a group: a box shows where its group is checked.
ShownBoxes shownBoxesOf(const CheckListBox *list)
{
    ShownBoxes shown;
    for (int box = 1; box <= TrinomialModel::boxCount; ++box)
        shown.box[std::size_t(box - 1)] = list->isChecked(trinomialCube().checkItemOfBox[std::size_t(box - 1)]);
    shown.labels = list->isChecked(labelItem);
    return shown;
}

} // namespace

void TrinomialWindow::refresh()
{
    if (!m_paintEnabled)
        return;

    // Each value is shown before the next is computed: when one fails, the
    // table keeps what was already written, and the view its older picture.
    const double a = readNumber(aField->text());
    const double b = readNumber(bField->text());
    const double c = readNumber(cField->text());
    const double summands[] = {a, b, c};
    for (std::size_t row = 0; row < trinomialCube().rows.size(); ++row)
        termValues[row]->setCaption(tableValueText(tableValue(trinomialCube(), row, summands)));

    const CubeScene scene = sceneOf(a, b, c);
    m_presentation->showScene(scene);
    describeView(scene);
    m_errorReport->forgetReportedErrors();
}

CubeScene TrinomialWindow::sceneOf(double a, double b, double c) const
{
    CubeScene scene{a, b, degreesOf(zAngle), degreesOf(yAngle), degreesOf(xAngle), shownBoxesOf(groupList)};
    scene.c = c;
    m_viewCommands->addTo(scene);
    return scene;
}

// Tells a screen reader what the view now shows; only a change, since
// setting the description announces it.
void TrinomialWindow::describeView(const CubeScene &scene)
{
    CubeViewState state;
    state.a = scene.a;
    state.b = scene.b;
    state.c = scene.c;
    state.xAngle = xAngle->text();
    state.yAngle = yAngle->text();
    state.zAngle = zAngle->text();
    state.shown.labels = scene.shown.labels;
    for (int group = 0; group < 10; ++group) {
        state.boxNames << groupList->item(group)->text();
        state.shown.box[std::size_t(group)] = groupList->isChecked(group);
    }
    state.apart = scene.apart > 0;
    state.unitSquares = scene.unitSquares && scene.c && unitSquaresPossible(scene.a, scene.b, *scene.c);
    m_viewCommands->describe(state);
    const QString description = cubeViewDescription(state);
    if (description != view->accessibleDescription()) {
        view->setAccessibleDescription(description);
        m_screenReader->viewChanged(description);
    }
}

// Dragging with the left button, as in the first window: horizontal motion
// turns about the y-axis, vertical motion about the z-axis.
void TrinomialWindow::pressOnView(Qt::MouseButton button, int x, int y)
{
    m_drag.press(button, x, y);
}

void TrinomialWindow::dragOnView(int x, int y)
{
    const std::optional<DragRotation::Motion> motion = m_drag.motionTo(x, y);
    if (!motion)
        return;
    {
        const ClosedPaintGate gate(m_paintEnabled);
        turnAgainstMotion(yAngle, motion->dx);
        turnAgainstMotion(zAngle, motion->dy);
    }
    refresh();
    m_drag.moveWentThrough(x, y);
}

void TrinomialWindow::releaseOnView()
{
    m_drag.release();
}

void TrinomialWindow::toggleSimulation()
{
    timer->setEnabled(!timer->isEnabled());
    simulationButton->setText(timer->isEnabled() ? QStringLiteral("Stopp") : QStringLiteral("Simulation"));
    m_screenReader->setPacing(timer->isEnabled());
}

void TrinomialWindow::simulationTick()
{
    {
        const ClosedPaintGate gate(m_paintEnabled);
        advanceByStep(yAngle, yStep);
        advanceByStep(zAngle, zStep);
        advanceByStep(xAngle, xStep);
    }
    refresh();
}
