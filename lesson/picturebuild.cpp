// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/picturebuild.h"

#include "geometry/flatmodel.h"
#include "identity/identity.h"
#include "language/language.h"
#include "language/languagenotifier.h"
#include "textbridge/utf16text.h"
#include "picture/picture.h"
#include "picture/viewdescription.h"
#include "toolkit/errorreport.h"
#include "toolkit/intervaltimer.h"
#include "toolkit/label.h"

#include <QAction>
#include <QKeyEvent>
#include <QScopeGuard>

// A flat piece moved by the build starts its way where the build says.
static_assert(TermBuild::startDistance == flatArrivalDistance);

PictureBuild::PictureBuild(const ViewHost &host, const Table &table, std::function<bool()> simulationRuns,
                     const Identity &identity)
    : ViewPart(Section::Pieces)
    , m_host(host)
    , m_table(table)
    , m_simulationRuns(std::move(simulationRuns))
    , m_identity(identity)
    , m_build(int(table.terms.size()))
    , m_frame(m_build.frameAt(0))
{
    m_action = new QAction(this);
    connect(m_action, &QAction::triggered, this, [this] { m_host.errors->run([this] { start(); }); });
    connect(Languages::notifier(), &LanguageNotifier::changed, this, &PictureBuild::retranslate);
    retranslate();

    m_timer = new IntervalTimer(IntervalTimer::resolutionMs, this);
    m_timer->setObjectName(QStringLiteral("buildTimer"));
    connect(m_timer, &IntervalTimer::tick, this, [this] { m_host.errors->run([this] { tick(); }); });
    m_clock.start();
}

void PictureBuild::retranslate()
{
    m_action->setText(tr("Aufbau zeigen"));
    m_action->setToolTip(tr("Baut %1 Summand für Summand auf; Leertaste: nächster Summand, Esc: fertig")
                             .arg(identityText(m_identity.picture.accusative)));
}

void PictureBuild::start()
{
    m_build.start(m_clock.elapsed());
    m_frame = m_build.frameAt(m_clock.elapsed());
    m_timer->setEnabled(true);
    markRow();
    m_host.repaint();
}

void PictureBuild::skipStep()
{
    m_build.skip(m_clock.elapsed());
    tick();
}

// At the build's end, by Escape, or when a repaint of it failed.
void PictureBuild::end()
{
    m_build.stop();
    m_frame = m_build.frameAt(m_clock.elapsed());
    m_timer->setEnabled(false);
    markRow();
    m_host.repaint();
}

void PictureBuild::tick()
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
    const bool newStep = frame.step != m_frame.step;
    m_frame = frame;
    if (newStep)
        markRow();
    // While the simulation runs, its ticks paint the build's frames too.
    if (!m_simulationRuns())
        m_host.repaint();
    endOnError.dismiss();
}

// The row of the term coming in is framed, the others are dimmed; after the
// build the table shows as always.
void PictureBuild::markRow()
{
    const bool running = m_build.isRunning();
    const Label::Emphasis others = running ? Label::Emphasis::Dimmed : Label::Emphasis::Normal;
    const auto emphasise = [](const TermRow &row, Label::Emphasis emphasis) {
        row.swatch->setEmphasis(emphasis);
        row.value->setEmphasis(emphasis);
    };
    for (Label *sumRow : m_table.sumRows)
        sumRow->setEmphasis(others);
    // A row may stand for more than one step: it is marked while any of them is.
    for (const TermRow &row : m_table.terms)
        emphasise(row, others);
    if (running)
        emphasise(m_table.terms[std::size_t(m_frame.step)], Label::Emphasis::Marked);
}

bool PictureBuild::viewKey(const QKeyEvent &event)
{
    if (!m_build.isRunning() || (event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (event.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        skipStep();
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
bool PictureBuild::takesShortcutKey(const QKeyEvent &event) const
{
    return m_build.isRunning() && event.key() == Qt::Key_Escape && event.modifiers() == Qt::NoModifier;
}

void PictureBuild::addTo(PictureScene &scene) const
{
    if (!m_build.isRunning())
        return;
    // The pieces come whole, each labelled as the story of the build tells it.
    scene.shown.buildStep = !m_frame.finished;
    // The check list still decides which boxes exist at all.
    for (int box = 1; box <= m_identity.boxCount(); ++box) {
        const int step = m_identity.stepOf(box);
        bool &shown = scene.shown.box[std::size_t(box - 1)];
        shown = shown && m_frame.showsStep(step);
        scene.arriving[std::size_t(box - 1)] = m_frame.distanceOfStep(step);
        // Recoloured as the step leaves it, where the identity's build says so.
        const std::vector<int> &groupAtStep = m_identity.piece(box).groupAtStep;
        if (!groupAtStep.empty() && !m_frame.finished)
            scene.shown.group[std::size_t(box - 1)] = groupAtStep[std::size_t(m_frame.step)];
    }
}

void PictureBuild::describe(ViewState &state) const
{
    if (m_build.isRunning())
        // The row's caption without the sign of equality of a product row.
        state.arrivingTerm = m_table.terms[std::size_t(m_frame.step)].swatch->text().remove(QStringLiteral(" =")).trimmed();
}
