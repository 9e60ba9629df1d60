// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/verdana.h"

// Registers a substitute family with Qt's font matching and builds fonts sized in pixels rather
// than points.
void installVerdanaFallback()
{
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
}

QFont verdana(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
