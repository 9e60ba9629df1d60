// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lesson/viewpart.h"

#include <functional>
#include <memory>
#include <vector>

class QMenu;
struct Identity;

// The view menu's submenu "Weitere Formeln": an entry each for the other
// identities of the catalogue, "(a+b)² …", "(a−b)³ …", each opening its
// window or bringing it to the front where it is open.
class FormulaMenu : public ViewPart
{
    Q_OBJECT

public:
    // `open` opens the window of an identity.
    FormulaMenu(const std::vector<const Identity *> &identities, std::function<void(const Identity &)> open);
    ~FormulaMenu() override;

    QMenu *menu() const { return m_menu.get(); }
    // The entry of an identity; null for one the menu does not offer.
    QAction *entry(const Identity &identity) const;
    QList<QAction *> menuActions() const override;

private:
    void retranslate();

    std::unique_ptr<QMenu> m_menu;
    std::vector<std::pair<const Identity *, QAction *>> m_entries;
};
