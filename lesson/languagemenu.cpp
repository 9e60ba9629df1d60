// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/languagemenu.h"

#include "language/language.h"
#include "language/languagenotifier.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

LanguageMenu::LanguageMenu()
    : ViewPart(Section::Program)
    , m_menu(std::make_unique<QMenu>())
    , m_choices(new QActionGroup(this))
{
    m_menu->menuAction()->setObjectName(QStringLiteral("languages"));
    // The other languages first, in the order a class meets them most;
    // German, the program's own, last.
    std::vector<Language> listed(Languages::all().begin() + 1, Languages::all().end());
    listed.push_back(Languages::all().front());
    for (const Language &language : listed) {
        QAction *choice = m_menu->addAction(language.ownName);
        choice->setObjectName(QStringLiteral("language-") + language.code);
        choice->setCheckable(true);
        choice->setData(language.code);
        m_choices->addAction(choice);
    }
    connect(m_choices, &QActionGroup::triggered, this, [](QAction *choice) {
        // After the menu has closed: the switch rebuilds the texts of the
        // menu the choice came from.
        QMetaObject::invokeMethod(
            Languages::notifier(), [code = choice->data().toString()] { Languages::choose(code); }, Qt::QueuedConnection);
    });
    connect(Languages::notifier(), &LanguageNotifier::changed, this, &LanguageMenu::retranslate);
    retranslate();
}

LanguageMenu::~LanguageMenu() = default;

QList<QAction *> LanguageMenu::menuActions() const
{
    return {m_menu->menuAction()};
}

void LanguageMenu::prepareMenu()
{
    for (QAction *choice : m_choices->actions())
        choice->setChecked(choice->data().toString() == Languages::current());
}

void LanguageMenu::retranslate()
{
    m_menu->setTitle(tr("Sprache"));
    prepareMenu();
}
