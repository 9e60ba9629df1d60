// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/keyturning.h"

#include "interaction/angleturns.h"
#include "interaction/keyturns.h"
#include "interaction/paintgate.h"
#include "language/language.h"
#include "language/languagenotifier.h"
#include "toolkit/errorreport.h"
#include "toolkit/paintbox.h"
#include "toolkit/spinedit.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

// Turns the picture by writing to the three angle fields, either by a small step for a key or to a
// fixed view chosen by a menu action. Both ways close the shared paint gate while they write and
// then ask the host for a repaint. The gate flag is held by reference and must outlive this part.
KeyTurning::KeyTurning(const ViewHost &host, const AngleFields &fields, bool &paintEnabled)
    : ViewPart(Section::View)
    , m_host(host)
    , m_fields(fields)
    , m_paintEnabled(paintEnabled)
    , m_views(new QMenu)
{
    m_views->setToolTipsVisible(true);
    m_start = addView(Qt::Key_Home, startView);
    m_front = addView(Qt::Key_V, fromTheFront);
    m_above = addView(Qt::Key_O, fromAbove);
    m_right = addView(Qt::Key_R, fromTheRight);
    connect(Languages::notifier(), &LanguageNotifier::changed, this, &KeyTurning::retranslate);
    retranslate();
}

void KeyTurning::retranslate()
{
    m_views->setTitle(tr("Ansicht"));
    m_start->setText(tr("Startansicht"));
    m_start->setToolTip(tr("Der Würfel wie beim Programmstart"));
    m_front->setText(tr("Von vorn"));
    m_above->setText(tr("Von oben"));
    m_right->setText(tr("Von rechts"));
}

KeyTurning::~KeyTurning()
{
    // The menu was made without a parent, so nothing else deletes it; the actions it created go
    // with it.
    delete m_views;
}

// Each key works while the view has the focus; the menu names it.
QAction *KeyTurning::addView(Qt::Key key, View view)
{
    QAction *action = m_views->addAction(QString());
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this, [this, view] { m_host.errors->run([&] { show(view); }); });
    // The shortcut's context is the widget an action was added to, so without this the key would
    // not work on the view, only in the menu.
    m_host.view->addAction(action);
    return action;
}

QList<QAction *> KeyTurning::menuActions() const
{
    return {m_views->menuAction()};
}

// One degree a key press, in the sense of a drag to that side, one repaint.
bool KeyTurning::viewKey(const QKeyEvent &event)
{
    // Keys of the number pad carry the keypad flag and count as plain ones; with Shift, Ctrl or
    // Alt the key is left to others.
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const std::optional<KeyTurn> turn = keyTurn(event.key());
    if (!turn)
        return false;
    SpinEdit *const field = turn->axis == TurnAxis::X   ? m_fields.x
                          : turn->axis == TurnAxis::Y ? m_fields.y
                                                        : m_fields.z;
    {
        // The gate is closed only within these braces. Were it still closed at the repaint below,
        // that repaint would be skipped.
        const ClosedPaintGate gate(m_paintEnabled);
        turnByDegrees(field, turn->degrees);
    }
    m_host.repaint();
    return true;
}

void KeyTurning::show(View view)
{
    {
        const ClosedPaintGate gate(m_paintEnabled);
        // All three angles are set, so the result does not depend on how the cube stood before:
        // fromAbove gives x = 270, y = 90, z = 0 from any position.
        m_fields.x->setExactValue(Hundredths::fromWhole(view.x));
        m_fields.y->setExactValue(Hundredths::fromWhole(view.y));
        m_fields.z->setExactValue(Hundredths::fromWhole(view.z));
    }
    m_host.repaint();
}
