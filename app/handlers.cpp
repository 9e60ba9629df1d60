// SPDX-License-Identifier: GPL-3.0-or-later
// The window's event handlers. What each does is the lesson of (a+b)³:
// reading the controls, the subsystem that does the work, writing back.

#include "app/tfchem.h"

// The one procedure that refreshes what the user sees change: the term table
// and the picture of the cube. It runs at every paint of the view and at every
// change of an input, starts from nothing each time and shows its picture on
// the view before it returns. While the paint gate is closed it does nothing.
void TFchem::PB7P()
{
    m_lesson->repaint();
}

// Dragging with the left button: horizontal motion turns about the y-axis
// (Rx2), vertical motion about the z-axis (Rx1).
void TFchem::PB7MouseDown(Qt::MouseButton button, int x, int y)
{
    m_lesson->pressOnView(button, x, y);
}

void TFchem::PB7MouseMove(int x, int y)
{
    m_lesson->dragOnView(x, y);
}

void TFchem::PB7MouseUp()
{
    m_lesson->releaseOnView();
}

// The simulation: while the timer runs, every tick advances the three angles
// by a fifth of the step fields beside them and repaints the view once.
void TFchem::CB8C()
{
    m_lesson->toggleSimulation();
}

void TFchem::Timer2Timer()
{
    m_lesson->simulationTick();
}
