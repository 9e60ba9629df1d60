// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

class QAction;
class QKeyEvent;
struct PictureScene;
struct ViewState;

// A classroom function around the cube view: it owns its state and its
// actions and offers them to the view's menu and keys, and adds what it
// shows to the scene the view paints. The window only puts the parts in
// order (ViewCommands); none of them knows the window or another part.
class ViewPart : public QObject
{
    Q_OBJECT

public:
    // Where in the view's menu the part's actions go; a separator stands
    // between sections.
    enum class Section {
        Pieces,  // taking the cube apart, building it, unit squares
        Out,     // the picture and the worksheet out of the program
        View,    // presentation, the start view
        Program, // about the program
    };

    explicit ViewPart(Section section, QObject *parent = nullptr);

    Section section() const { return m_section; }

    // The part's entries in the view's menu, in order.
    virtual QList<QAction *> menuActions() const { return {}; }
    // Just before the menu shows: bring the entries up to date.
    virtual void prepareMenu() {}
    // A key pressed on the focused view; true when the part acted on it.
    virtual bool viewKey(const QKeyEvent &) { return false; }
    // A key that is also a window shortcut: true to get it through
    // viewKey() instead.
    virtual bool takesShortcutKey(const QKeyEvent &) const { return false; }
    // What the part adds to the picture and to its description.
    virtual void addTo(PictureScene &) const {}
    virtual void describe(ViewState &) const {}

private:
    const Section m_section;
};
