// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The program's one font family. Where Verdana is not installed (most Linux
// systems), DejaVu Sans stands in for it: the same wide, open letters.
// Call once before the first text is measured.
void installVerdanaFallback();

// "Verdana" at a size in pixels: 12 pixels is 9 points at 96 pixels per inch.
QFont verdana(int pixelSize, bool bold = false);
