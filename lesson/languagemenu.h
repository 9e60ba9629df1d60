// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lesson/viewpart.h"

#include <memory>

class QActionGroup;
class QMenu;

// The view menu's submenu "Sprache": each language the program speaks, in
// its own name ("English", "Türkçe", "العربية" …), the current one
// checked. Choosing one switches every window at once and is remembered.
class LanguageMenu : public ViewPart
{
    Q_OBJECT

public:
    LanguageMenu();
    ~LanguageMenu() override;

    QMenu *menu() const { return m_menu.get(); }
    QList<QAction *> menuActions() const override;
    void prepareMenu() override;

private:
    void retranslate();

    std::unique_ptr<QMenu> m_menu;
    QActionGroup *m_choices = nullptr;
};
