// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lesson/viewhost.h"

#include <QObject>

#include <vector>

class QKeyEvent;
class QMenu;
class ViewPart;
struct PictureScene;
struct ViewState;

// The classroom functions around one cube view, in the order the window
// adds them: their actions make the view's context menu (a separator where
// the section changes), a key on the focused view goes to each in turn until
// one acts on it, and each adds what it shows to the scene.
class ViewCommands : public QObject
{
    Q_OBJECT

public:
    // The menu is named for screen readers as the picture is: "Würfel".
    ViewCommands(const ViewHost &host, const QString &pictureName, QObject *parent = nullptr);

    // Takes the part (it becomes a child) and returns it.
    template <typename Part>
    Part *add(Part *part)
    {
        addPart(part);
        return part;
    }

    QMenu *menu() const { return m_menu; }
    void addTo(PictureScene &scene) const;
    void describe(ViewState &state) const;

private:
    void addPart(ViewPart *part);
    void viewKey(const QKeyEvent *event, bool *handled);

    ViewHost m_host;
    QMenu *m_menu = nullptr;
    std::vector<ViewPart *> m_parts;
};
