// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "classroom/cubeviewhost.h"
#include "classroom/viewpart.h"

#include <functional>
#include <utility>

// The faces divided into unit squares to count, switched in the view's
// menu. Possible for whole a and b only: the menu item says so where they
// are not.
class UnitSquares : public ViewPart
{
    Q_OBJECT

public:
    // `numbers` reads a and b as the window does; it may throw for a number
    // too large to read.
    UnitSquares(const CubeViewHost &host, std::function<std::pair<double, double>()> numbers);

    QAction *action() const { return m_action; }

    QList<QAction *> menuActions() const override { return {m_action}; }
    void prepareMenu() override;
    void addTo(CubeScene &scene) const override;

private:
    CubeViewHost m_host;
    std::function<std::pair<double, double>()> m_numbers;
    QAction *m_action = nullptr;
};
