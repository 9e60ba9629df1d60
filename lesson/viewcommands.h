// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lesson/cubeviewhost.h"

#include <QObject>

#include <vector>

class QKeyEvent;
class QMenu;
class ViewPart;
struct CubeScene;
struct CubeViewState;

// The classroom functions around one cube view, in the order the window
// adds them: their actions make the view's context menu (a separator where
// the section changes), a key on the focused view goes to each in turn until
// one acts on it, and each adds what it shows to the scene.
class ViewCommands : public QObject
{
    Q_OBJECT

public:
    explicit ViewCommands(const CubeViewHost &host, QObject *parent = nullptr);

    // Takes the part (it becomes a child) and returns it.
    template <typename Part>
    Part *add(Part *part)
    {
        addPart(part);
        return part;
    }

    QMenu *menu() const { return m_menu; }
    void addTo(CubeScene &scene) const;
    void describe(CubeViewState &state) const;

private:
    void addPart(ViewPart *part);
    void viewKey(const QKeyEvent *event, bool *handled);

    CubeViewHost m_host;
    QMenu *m_menu = nullptr;
    std::vector<ViewPart *> m_parts;
};
