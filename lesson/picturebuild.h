// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interaction/termbuild.h"
#include "lesson/viewhost.h"
#include "lesson/viewpart.h"

#include <QElapsedTimer>

#include <functional>
#include <vector>

class IntervalTimer;
struct Identity;
class Label;

// The cube built term by term ("Aufbau zeigen"): the view empties, then the
// steps bring their pieces one after another, the table's row of each step
// coming in framed and the other rows dimmed. Space or Enter on the view
// brings the next step at once, Escape ends the build with the whole cube.
class PictureBuild : public ViewPart
{
    Q_OBJECT

public:
    // A row of the term table: the swatch, which names the term, and its value.
    struct TermRow
    {
        Label *swatch = nullptr;
        Label *value = nullptr;
    };
    // The table: the row each step of the build marks, in the order of the
    // steps (a row may come more than once), and the labels of the other
    // rows, dimmed while the cube is built.
    struct Table
    {
        std::vector<TermRow> terms;
        std::vector<Label *> sumRows;
    };
    // `simulationRuns` tells whether the simulation's ticks repaint the view
    // anyway: the build then paints its frames with them. The identity's
    // pieces come in step by step (Identity::stepOf).
    PictureBuild(const ViewHost &host, const Table &table, std::function<bool()> simulationRuns,
              const Identity &identity);

    void start();
    // The step coming in is there at once, the next one starts coming.
    void skipStep();
    // Ends the build with the complete cube.
    void end();
    bool isRunning() const { return m_build.isRunning(); }
    TermBuild::Frame frame() const { return m_frame; }
    // Where the build stands now; run by its timer.
    void tick();

    QList<QAction *> menuActions() const override { return {m_action}; }
    bool viewKey(const QKeyEvent &event) override;
    bool takesShortcutKey(const QKeyEvent &event) const override;
    void addTo(PictureScene &scene) const override;
    void describe(ViewState &state) const override;

private:
    void markRow();
    void retranslate();

    ViewHost m_host;
    Table m_table;
    std::function<bool()> m_simulationRuns;
    const Identity &m_identity;
    QAction *m_action = nullptr;
    TermBuild m_build;
    TermBuild::Frame m_frame;
    IntervalTimer *m_timer = nullptr;
    QElapsedTimer m_clock;
};
