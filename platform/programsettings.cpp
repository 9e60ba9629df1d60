// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/programsettings.h"

// Each call makes a new QSettings object on the same store.
QSettings programSettings()
{
    return QSettings(QStringLiteral("Tessaron"), QStringLiteral("Tessaron"));
}
