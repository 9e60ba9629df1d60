// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lesson/windowlayout.h"

// The first window's layout: its controls with their names (E35 the field
// of a, PB7 the cube view, …), where each stands and in which fonts, and
// its tab order, as the program has always laid it out.
WindowLayout firstWindowLayout();
