// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"

#include "toolkit/verdana.h"

#include <QApplication>

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("Tessaron"));
    // The task bar and the error boxes show this title.
    QApplication::setApplicationDisplayName(QStringLiteral("Tessaron"));
    installVerdanaFallback();
}
