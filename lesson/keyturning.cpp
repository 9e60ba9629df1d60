// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/keyturning.h"

#include "interaction/angleturns.h"
#include "interaction/keyturns.h"
#include "interaction/paintgate.h"
#include "toolkit/errorreport.h"
#include "toolkit/paintbox.h"
#include "toolkit/spinedit.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

KeyTurning::KeyTurning(const ViewHost &host, const AngleFields &fields, bool &paintEnabled)
    : ViewPart(Section::View)
    , m_host(host)
    , m_fields(fields)
    , m_paintEnabled(paintEnabled)
    , m_views(new QMenu(QStringLiteral("Ansicht")))
{
    m_views->setToolTipsVisible(true);
    addView(QStringLiteral("Startansicht"), Qt::Key_Home, startView)
        ->setToolTip(QStringLiteral("Der Würfel wie beim Programmstart"));
    addView(QStringLiteral("Von vorn"), Qt::Key_V, fromTheFront);
    addView(QStringLiteral("Von oben"), Qt::Key_O, fromAbove);
    addView(QStringLiteral("Von rechts"), Qt::Key_R, fromTheRight);
}

KeyTurning::~KeyTurning()
{
    delete m_views;
}

// Each key works while the view has the focus; the menu names it.
QAction *KeyTurning::addView(const QString &name, Qt::Key key, View view)
{
    QAction *action = m_views->addAction(name);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this, [this, view] { m_host.errors->run([&] { show(view); }); });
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
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const std::optional<KeyTurn> turn = keyTurn(event.key());
    if (!turn)
        return false;
    SpinEdit *const field = turn->axis == TurnAxis::X   ? m_fields.x
                          : turn->axis == TurnAxis::Y ? m_fields.y
                                                        : m_fields.z;
    {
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
        m_fields.x->setExactValue(Hundredths::fromWhole(view.x));
        m_fields.y->setExactValue(Hundredths::fromWhole(view.y));
        m_fields.z->setExactValue(Hundredths::fromWhole(view.z));
    }
    m_host.repaint();
}
