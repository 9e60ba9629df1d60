// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lesson/viewhost.h"
#include "lesson/viewpart.h"

// The boxes moved apart from the cube's centre in steps, by the mouse
// wheel over the view, + and - on the focused view and the menu; one
// repaint a step, nothing beyond either end.
class TakeApart : public ViewPart
{
    Q_OBJECT

public:
    static constexpr int steps = 8;
    static constexpr double distancePerStep = 0.5; // model units; the edge is 10

    explicit TakeApart(const ViewHost &host);

    int step() const { return m_step; }
    void setStep(int step);

    QList<QAction *> menuActions() const override;
    void addTo(PictureScene &scene) const override;
    void describe(ViewState &state) const override;

private:
    void retranslate();

    ViewHost m_host;
    int m_step = 0;
    QAction *m_apart = nullptr;
    QAction *m_together = nullptr;
};
