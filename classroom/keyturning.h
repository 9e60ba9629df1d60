// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "classroom/cubeviewhost.h"
#include "classroom/viewpart.h"

class SpinEdit;

// Turning the cube by keys on the focused view, one degree a press (the
// arrows and Page Up/Down), and Home ("Ansicht zurücksetzen") for the start
// view; each one repaint.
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
    KeyTurning(const CubeViewHost &host, const AngleFields &fields, bool &paintEnabled);

    void resetView();

    QList<QAction *> menuActions() const override { return {m_reset}; }
    bool viewKey(const QKeyEvent &event) override;

private:
    CubeViewHost m_host;
    AngleFields m_fields;
    bool &m_paintEnabled;
    QAction *m_reset = nullptr;
};
