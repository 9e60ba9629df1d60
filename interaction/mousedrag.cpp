// Turning the cube by dragging on the view with the left mouse button.

#include "app/tfchem.h"

void TFchem::PB7MouseDown(Qt::MouseButton, int, int)
{
}

void TFchem::PB7MouseMove(int, int)
{
}

void TFchem::PB7MouseUp()
{
}
