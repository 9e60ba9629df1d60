// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/cubebuild.h"

#include "identity/identity.h"
#include "picture/cubepicture.h"
#include "picture/viewdescription.h"
#include "toolkit/errorreport.h"
#include "toolkit/intervaltimer.h"
#include "toolkit/label.h"

#include <QAction>
#include <QKeyEvent>
#include <QScopeGuard>

CubeBuild::CubeBuild(const CubeViewHost &host, const Table &table, std::function<bool()> simulationRuns,
                     const Identity &identity)
    : ViewPart(Section::Pieces)
    , m_host(host)
    , m_table(table)
    , m_simulationRuns(std::move(simulationRuns))
    , m_identity(identity)
    , m_build(int(table.terms.size()))
    , m_frame(m_build.frameAt(0))
{
    m_action = new QAction(QStringLiteral("Aufbau zeigen"), this);
    m_action->setToolTip(QStringLiteral("Baut den Würfel Summand für Summand auf; Leertaste: nächster Summand, Esc: fertig"));
    connect(m_action, &QAction::triggered, this, [this] { m_host.errors->run([this] { start(); }); });

    m_timer = new IntervalTimer(IntervalTimer::resolutionMs, this);
    m_timer->setObjectName(QStringLiteral("buildTimer"));
    connect(m_timer, &IntervalTimer::tick, this, [this] { m_host.errors->run([this] { tick(); }); });
    m_clock.start();
}

void CubeBuild::start()
{
    m_build.start(m_clock.elapsed());
    m_frame = m_build.frameAt(m_clock.elapsed());
    m_timer->setEnabled(true);
    markRow();
    m_host.repaint();
}

void CubeBuild::skipGroup()
{
    m_build.skip(m_clock.elapsed());
    tick();
}

// At the build's end, by Escape, or when a repaint of it failed.
void CubeBuild::end()
{
    m_build.stop();
    m_frame = m_build.frameAt(m_clock.elapsed());
    m_timer->setEnabled(false);
    markRow();
    m_host.repaint();
}

void CubeBuild::tick()
{
    // A repaint that fails ends the build; the error is reported once, as
    // every failing repaint is.
    auto endOnError = qScopeGuard([this] {
        m_build.stop();
        m_frame = m_build.frameAt(0);
        m_timer->setEnabled(false);
        markRow();
    });
    const TermBuild::Frame frame = m_build.frameAt(m_clock.elapsed());
    if (frame.finished) {
        endOnError.dismiss();
        end();
        return;
    }
    const bool newGroup = frame.group != m_frame.group;
    m_frame = frame;
    if (newGroup)
        markRow();
    // While the simulation runs, its ticks paint the build's frames too.
    if (!m_simulationRuns())
        m_host.repaint();
    endOnError.dismiss();
}

// The row of the term coming in is framed, the others are dimmed; after the
// build the table shows as always.
void CubeBuild::markRow()
{
    for (int group = 0; group < m_build.groups(); ++group) {
        const Label::Emphasis emphasis = !m_build.isRunning()     ? Label::Emphasis::Normal
                                       : group == m_frame.group ? Label::Emphasis::Marked
                                                                 : Label::Emphasis::Dimmed;
        m_table.terms[std::size_t(group)].swatch->setEmphasis(emphasis);
        m_table.terms[std::size_t(group)].value->setEmphasis(emphasis);
    }
    for (Label *sumRow : m_table.sumRows)
        sumRow->setEmphasis(m_build.isRunning() ? Label::Emphasis::Dimmed : Label::Emphasis::Normal);
}

bool CubeBuild::viewKey(const QKeyEvent &event)
{
    if (!m_build.isRunning() || (event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (event.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        skipGroup();
        return true;
    case Qt::Key_Escape:
        end();
        return true;
    default:
        return false;
    }
}

// While the cube is built, Escape on the view ends the build, before it
// would end presentation mode.
bool CubeBuild::takesShortcutKey(const QKeyEvent &event) const
{
    return m_build.isRunning() && event.key() == Qt::Key_Escape && event.modifiers() == Qt::NoModifier;
}

void CubeBuild::addTo(CubeScene &scene) const
{
    if (!m_build.isRunning())
        return;
    // The check list still decides which boxes exist at all.
    for (int box = 1; box <= m_identity.boxCount(); ++box) {
        const int group = m_identity.groupOf(box);
        bool &shown = scene.shown.box[std::size_t(box - 1)];
        shown = shown && m_frame.showsGroup(group);
        scene.arriving[std::size_t(box - 1)] = m_frame.distanceOfGroup(group);
    }
}

void CubeBuild::describe(CubeViewState &state) const
{
    if (m_build.isRunning())
        state.arrivingTerm = m_table.terms[std::size_t(m_frame.group)].swatch->text();
}
