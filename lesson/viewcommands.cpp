// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/viewcommands.h"

#include "lesson/viewpart.h"
#include "toolkit/errorreport.h"
#include "toolkit/paintbox.h"

#include <QKeyEvent>
#include <QMenu>

// Joins the parts around one view into a single menu, one path for keys and one for the scene.
// Every walk over m_parts follows the order in which addPart() took them, so the earlier part wins
// a key both want, and a later one writes to the scene after it. Just before the menu shows, each
// part brings its entries up to date.
ViewCommands::ViewCommands(const ViewHost &host, const QString &pictureName, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_menu(new QMenu(host.view->window()))
{
    m_menu->setObjectName(QStringLiteral("viewMenu"));
    m_menu->setAccessibleName(pictureName);
    m_menu->setToolTipsVisible(true);
    connect(m_menu, &QMenu::aboutToShow, this, [this] {
        for (ViewPart *part : m_parts)
            part->prepareMenu();
    });

    PaintBox *view = host.view;
    connect(view, &PaintBox::contextMenuRequested, m_menu, [this](const QPoint &at) { m_menu->popup(at); });
    connect(view, &PaintBox::keyPressed, this, &ViewCommands::viewKey);
    // Sets the flag only when a part claims the key; otherwise it stays as the sender left it.
    connect(view, &PaintBox::shortcutKeyOffered, this, [this](const QKeyEvent *event, bool *take) {
        for (const ViewPart *part : m_parts)
            if (part->takesShortcutKey(*event)) {
                *take = true;
                return;
            }
    });
}

void ViewCommands::addPart(ViewPart *part)
{
    // As parent, this object deletes the part, so m_parts holds plain pointers.
    part->setParent(this);
    const QList<QAction *> actions = part->menuActions();
    if (!m_parts.empty() && !actions.isEmpty() && part->section() != m_parts.back()->section())
        m_menu->addSeparator();
    m_menu->addActions(actions);
    m_parts.push_back(part);
}

void ViewCommands::viewKey(const QKeyEvent *event, bool *handled)
{
    for (ViewPart *part : m_parts) {
        // A part decides before it acts: a key whose command failed was
        // still that part's.
        bool taken = true;
        // An exception from the part skips the assignment, so the key counts as taken and goes to
        // no later part.
        m_host.errors->run([&] { taken = part->viewKey(*event); });
        if (taken) {
            *handled = true;
            return;
        }
    }
}

void ViewCommands::addTo(PictureScene &scene) const
{
    for (const ViewPart *part : m_parts)
        part->addTo(scene);
}

void ViewCommands::describe(ViewState &state) const
{
    for (const ViewPart *part : m_parts)
        part->describe(state);
}
