// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lesson/viewpart.h"

#include <functional>

// "Würfel (a+b+c)³ …" in the view's menu: opens the window of the cube of a
// trinomial, or brings it to the front where it is open.
class TrinomialEntry : public ViewPart
{
    Q_OBJECT

public:
    explicit TrinomialEntry(std::function<void()> open);

    QAction *action() const { return m_open; }
    QList<QAction *> menuActions() const override { return {m_open}; }

private:
    QAction *m_open = nullptr;
};
