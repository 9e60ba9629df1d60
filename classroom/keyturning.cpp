// SPDX-License-Identifier: GPL-3.0-or-later
#include "classroom/keyturning.h"

#include "interaction/angleturns.h"
#include "interaction/keyturns.h"
#include "interaction/paintgate.h"
#include "toolkit/errorreport.h"
#include "toolkit/paintbox.h"
#include "toolkit/spinedit.h"

#include <QAction>
#include <QKeyEvent>

// Turns the cube from the keyboard by writing to the angle fields, either one field by a key's
// step or all three back to the start angles. Both ways change the fields under a closed paint
// gate and then ask the host for one repaint.
KeyTurning::KeyTurning(const CubeViewHost &host, const AngleFields &fields, bool &paintEnabled)
    : ViewPart(Section::View)
    , m_host(host)
    , m_fields(fields)
    , m_paintEnabled(paintEnabled)
{
    // Home works while the view has the focus; the menu names the key.
    m_reset = new QAction(QStringLiteral("Ansicht zurücksetzen"), this);
    m_reset->setShortcut(Qt::Key_Home);
    // This context limits Home to widgets that hold the action, so the view gets it only through
    // the addAction() below.
    m_reset->setShortcutContext(Qt::WidgetShortcut);
    connect(m_reset, &QAction::triggered, this, [this] { m_host.errors->run([this] { resetView(); }); });
    host.view->addAction(m_reset);
}

// One degree a key press, in the sense of a drag to that side, one repaint.
bool KeyTurning::viewKey(const QKeyEvent &event)
{
    // Keypad keys carry their own modifier, which is masked out so that they count as plain keys;
    // with Shift, Ctrl or Alt held, false is returned and no field changes.
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const std::optional<KeyTurn> turn = keyTurn(event.key());
    if (!turn)
        return false;
    SpinEdit *const field = turn->axis == TurnAxis::X   ? m_fields.x
                          : turn->axis == TurnAxis::Y ? m_fields.y
                                                        : m_fields.z;
    {
        // The inner block ends the gate's life before repaint() is called.
        const ClosedPaintGate gate(m_paintEnabled);
        turnByDegrees(field, turn->degrees);
    }
    m_host.repaint();
    return true;
}

void KeyTurning::resetView()
{
    {
        // One gate spans all three writes, so the repaint after it shows the complete start
        // position.
        const ClosedPaintGate gate(m_paintEnabled);
        m_fields.x->setExactValue(Hundredths::fromWhole(StartAngles::x));
        m_fields.y->setExactValue(Hundredths::fromWhole(StartAngles::y));
        m_fields.z->setExactValue(Hundredths::fromWhole(StartAngles::z));
    }
    m_host.repaint();
}
