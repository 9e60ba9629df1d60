// The simulation: a timer that keeps turning the cube by the step fields.

#include "app/tfchem.h"

void TFchem::CB8C()
{
}

void TFchem::Timer2Timer()
{
}
