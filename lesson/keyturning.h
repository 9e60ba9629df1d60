// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interaction/keyturns.h"
#include "lesson/viewhost.h"
#include "lesson/viewpart.h"

class QMenu;
class SpinEdit;

// Turning the cube by keys on the focused view, one degree a press (the
// arrows and Page Up/Down), and the views of the submenu "Ansicht": the
// start view (Home), from the front (V), from above (O), from the right
// (R); each one repaint.
class KeyTurning : public ViewPart
{
    Q_OBJECT

public:
    // The angle fields, about the x-, y- and z-axis.
    struct AngleFields
    {
        SpinEdit *x = nullptr;
        SpinEdit *y = nullptr;
        SpinEdit *z = nullptr;
    };

    // `paintEnabled` is the window's paint gate, closed while several fields
    // change so that the window repaints once.
    KeyTurning(const ViewHost &host, const AngleFields &fields, bool &paintEnabled);
    ~KeyTurning() override;

    // The angles about the x-, y- and z-axis in whole degrees.
    struct View
    {
        int x = 0;
        int y = 0;
        int z = 0;
    };
    static constexpr View startView{StartAngles::x, StartAngles::y, StartAngles::z};
    // Face on: the face the start view shows most, the top face above it
    // and the face on its right.
    static constexpr View fromTheFront{0, 90, 0};
    static constexpr View fromAbove{270, 90, 0};
    static constexpr View fromTheRight{0, 180, 0};

    void resetView() { show(startView); }
    void show(View view);
    QMenu *viewsMenu() const { return m_views; }

    QList<QAction *> menuActions() const override;
    bool viewKey(const QKeyEvent &event) override;

private:
    QAction *addView(Qt::Key key, View view);
    void retranslate();

    ViewHost m_host;
    AngleFields m_fields;
    bool &m_paintEnabled;
    QMenu *m_views = nullptr;
    QAction *m_start = nullptr;
    QAction *m_front = nullptr;
    QAction *m_above = nullptr;
    QAction *m_right = nullptr;
};
