// SPDX-License-Identifier: GPL-3.0-or-later
// Taking the cube apart, around the specified window: the boxes moved apart
// by the mouse wheel, + and -, the cube built term by term, and faces
// divided into unit squares to count. All of it reaches the picture through
// the one repaint, PB7P.

#include "app/tfchem.h"

#include "cube/cubepicture.h"
#include "cube/unitgrid.h"
#include "formula/floatingpoint.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/errorreport.h"
#include "toolkit/intervaltimer.h"
#include "toolkit/label.h"
#include "toolkit/numbertext.h"
#include "toolkit/paintbox.h"
#include "toolkit/spinedit.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QScopeGuard>

namespace {

// The terms in the order the build brings them in, as the table names them.
const char16_t *const termNames[TermBuild::groupCount] = {u"a³", u"3a²b", u"3ab²", u"b³"};

} // namespace

void TFchem::createTakeApartCommands()
{
    m_apartAction = new QAction(QStringLiteral("Auseinanderziehen"), this);
    m_apartAction->setShortcut(Qt::Key_Plus);
    m_apartAction->setShortcutContext(Qt::WidgetShortcut);
    connect(m_apartAction, &QAction::triggered, this,
            [this] { m_errorReport->run([this] { setApartStep(m_apartStep + 1); }); });

    m_togetherAction = new QAction(QStringLiteral("Zusammenschieben"), this);
    m_togetherAction->setShortcut(Qt::Key_Minus);
    m_togetherAction->setShortcutContext(Qt::WidgetShortcut);
    m_togetherAction->setEnabled(false);
    connect(m_togetherAction, &QAction::triggered, this,
            [this] { m_errorReport->run([this] { setApartStep(m_apartStep - 1); }); });

    m_buildAction = new QAction(QStringLiteral("Aufbau zeigen"), this);
    m_buildAction->setToolTip(QStringLiteral("Baut den Würfel Term für Term auf; Leertaste: weiter, Esc: fertig"));
    connect(m_buildAction, &QAction::triggered, this, [this] { m_errorReport->run([this] { startBuild(); }); });

    m_unitSquaresAction = new QAction(QStringLiteral("Einheitswürfel"), this);
    m_unitSquaresAction->setCheckable(true);
    connect(m_unitSquaresAction, &QAction::toggled, this, [this] { m_errorReport->run([this] { PB7P(); }); });

    PB7->addAction(m_apartAction);
    PB7->addAction(m_togetherAction);

    m_buildTimer = new IntervalTimer(IntervalTimer::resolutionMs, this);
    m_buildTimer->setObjectName(QStringLiteral("buildTimer"));
    connect(m_buildTimer, &IntervalTimer::tick, this, [this] { m_errorReport->run([this] { buildTick(); }); });
    m_buildClock.start();

    connect(PB7, &PaintBox::wheelTurned, this, [this](int notches) {
        m_errorReport->run([&] { setApartStep(m_apartStep + notches); });
    });
    connect(PB7, &PaintBox::shortcutKeyOffered, this, &TFchem::takeViewKey);
}

void TFchem::addTakeApartCommands(QMenu *menu)
{
    menu->addAction(m_apartAction);
    menu->addAction(m_togetherAction);
    menu->addAction(m_buildAction);
    menu->addAction(m_unitSquaresAction);
    // Unit squares need whole a and b: the item says so where they are not.
    connect(menu, &QMenu::aboutToShow, this, [this] {
        bool possible = false;
        try {
            possible = unitSquaresPossible(readNumber(E35->text()), readNumber(E36->text()));
        } catch (const FloatingPointError &) {
            // A number too large to read is no whole number from 1 to 12;
            // the repaint reports it.
        }
        m_unitSquaresAction->setEnabled(possible);
        m_unitSquaresAction->setToolTip(
            possible ? QStringLiteral("Teilt die Flächen in Einheitsquadrate zum Zählen")
                     : QStringLiteral("Nur wenn a und b ganze Zahlen von 1 bis %1 sind").arg(largestUnitCount));
    });
}

// One repaint a step; beyond either end nothing happens.
void TFchem::setApartStep(int step)
{
    step = std::clamp(step, 0, apartSteps);
    if (step == m_apartStep)
        return;
    m_apartStep = step;
    m_apartAction->setEnabled(step < apartSteps);
    m_togetherAction->setEnabled(step > 0);
    PB7P();
}

void TFchem::addCommandedView(CubeScene &scene) const
{
    scene.apart = m_apartStep * apartPerStep;
    scene.unitSquares = m_unitSquaresAction && m_unitSquaresAction->isChecked();
    if (!m_build.isRunning())
        return;
    // The check list still decides which boxes exist at all.
    for (int box = 1; box <= 8; ++box) {
        bool &shown = scene.shown.box[std::size_t(box - 1)];
        shown = shown && m_buildFrame.showsBox(box);
        scene.arriving[std::size_t(box - 1)] = m_buildFrame.distanceOf(box);
    }
}

QString TFchem::arrivingTerm() const
{
    return m_build.isRunning() ? QString::fromUtf16(termNames[m_buildFrame.group]) : QString();
}

void TFchem::startBuild()
{
    m_build.start(m_buildClock.elapsed());
    m_buildFrame = m_build.frameAt(m_buildClock.elapsed());
    m_buildTimer->setEnabled(true);
    markBuildRow();
    PB7P();
}

void TFchem::skipBuildGroup()
{
    m_build.skip(m_buildClock.elapsed());
    buildTick();
}

// Ends the build with the complete cube: at its end, by Escape, or when a
// repaint of it failed.
void TFchem::endBuild()
{
    m_build.stop();
    m_buildFrame = m_build.frameAt(m_buildClock.elapsed());
    m_buildTimer->setEnabled(false);
    markBuildRow();
    PB7P();
}

void TFchem::buildTick()
{
    // A repaint that fails ends the build; the error is reported once, as
    // every failing repaint is.
    auto endOnError = qScopeGuard([this] {
        m_build.stop();
        m_buildFrame = m_build.frameAt(0);
        m_buildTimer->setEnabled(false);
        markBuildRow();
    });
    const TermBuild::Frame frame = m_build.frameAt(m_buildClock.elapsed());
    if (frame.finished) {
        endOnError.dismiss();
        endBuild();
        return;
    }
    const bool newGroup = frame.group != m_buildFrame.group;
    m_buildFrame = frame;
    if (newGroup)
        markBuildRow();
    // While the simulation runs, its ticks paint the build's frames too.
    if (!Timer2->isEnabled())
        PB7P();
    endOnError.dismiss();
}

// The row of the term coming in is framed, the others are dimmed; after the
// build the table shows as always.
void TFchem::markBuildRow()
{
    Label *const swatches[TermBuild::groupCount] = {L69, L70, L71, L72};
    Label *const values[TermBuild::groupCount] = {L75, L76, L77, L78};
    for (int group = 0; group < TermBuild::groupCount; ++group) {
        const Label::Emphasis emphasis = !m_build.isRunning()          ? Label::Emphasis::Normal
                                       : group == m_buildFrame.group ? Label::Emphasis::Marked
                                                                      : Label::Emphasis::Dimmed;
        swatches[group]->setEmphasis(emphasis);
        values[group]->setEmphasis(emphasis);
    }
    for (Label *sumRow : {L73, L74, L79, L80})
        sumRow->setEmphasis(m_build.isRunning() ? Label::Emphasis::Dimmed : Label::Emphasis::Normal);
}

// While the cube is built, Escape on the view ends the build, before it
// would end presentation mode.
void TFchem::takeViewKey(const QKeyEvent *event, bool *take) const
{
    if (m_build.isRunning() && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        *take = true;
}

void TFchem::buildKey(const QKeyEvent *event, bool *handled)
{
    if (!m_build.isRunning() || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return;
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        *handled = true;
        skipBuildGroup();
        break;
    case Qt::Key_Escape:
        *handled = true;
        endBuild();
        break;
    default:
        break;
    }
}
