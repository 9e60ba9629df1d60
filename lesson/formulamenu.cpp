// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/formulamenu.h"

#include "identity/identity.h"
#include "language/language.h"
#include "language/languagenotifier.h"
#include "textbridge/utf16text.h"

#include <QAction>
#include <QMenu>

// Fills a submenu with one action for each given identity and keeps the pairs, which serve both to
// rewrite the texts on a change of language and to look up an entry. Triggering an entry hands its
// identity to the callback. Identities are held by pointer, so they must outlive the menu.
FormulaMenu::FormulaMenu(const std::vector<const Identity *> &identities, std::function<void(const Identity &)> open)
    : ViewPart(Section::View)
    , m_menu(std::make_unique<QMenu>())
{
    m_menu->setToolTipsVisible(true);
    m_menu->menuAction()->setObjectName(QStringLiteral("moreFormulas"));
    for (const Identity *identity : identities) {
        QAction *entry = m_menu->addAction(QString());
        entry->setObjectName(QStringLiteral("openFormula"));
        connect(entry, &QAction::triggered, this, [open, identity] { open(*identity); });
        m_entries.emplace_back(identity, entry);
    }
    connect(Languages::notifier(), &LanguageNotifier::changed, this, &FormulaMenu::retranslate);
    retranslate();
}

void FormulaMenu::retranslate()
{
    m_menu->setTitle(tr("Weitere Formeln"));
    for (const auto &[identity, entry] : m_entries) {
        // Left to right also in a menu that reads from the right.
        entry->setText(Languages::isolated(qStringOf(identity->title)) + QStringLiteral(" …"));
        // Only what follows the first "=" of the expansion is shown, with runs of white space
        // reduced to one blank: "x =  y + z" gives "y + z".
        entry->setToolTip(tr("Öffnet ein Fenster mit %1 = %2")
                              .arg(Languages::isolated(qStringOf(identity->title)),
                                   Languages::isolated(qStringOf(identity->expansion).section(u'=', 1).simplified())));
    }
}

// Defined here, where QMenu is a complete type, as the unique_ptr needs it to delete the menu; the
// header only declares the class.
FormulaMenu::~FormulaMenu() = default;

QAction *FormulaMenu::entry(const Identity &identity) const
{
    // Compared by address: a copy of a listed identity finds no entry.
    for (const auto &[shown, action] : m_entries)
        if (shown == &identity)
            return action;
    return nullptr;
}

QList<QAction *> FormulaMenu::menuActions() const
{
    return {m_menu->menuAction()};
}
