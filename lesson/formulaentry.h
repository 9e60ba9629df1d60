// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lesson/viewpart.h"

#include <functional>

struct Identity;

// An entry of the view's menu that opens the window of another identity of
// the catalogue, "Würfel (a+b+c)³ …", or brings it to the front where it is
// open.
class FormulaEntry : public ViewPart
{
    Q_OBJECT

public:
    FormulaEntry(const Identity &identity, std::function<void()> open);

    const Identity &identity() const { return m_identity; }
    QAction *action() const { return m_open; }
    QList<QAction *> menuActions() const override { return {m_open}; }

private:
    const Identity &m_identity;
    QAction *m_open = nullptr;
};
