// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"

#include "accessibility/lineeditaccessible.h"
#include "language/language.h"
#include "toolkit/verdana.h"

#include <QApplication>
#include <QIcon>

void setUpApplication(const QString &language)
{
    QApplication::setApplicationName(QStringLiteral("Tessaron"));
    QApplication::setApplicationVersion(QStringLiteral(TESSARON_VERSION));
    // The task bar and the error boxes show this title.
    QApplication::setApplicationDisplayName(QStringLiteral("Tessaron"));
    // Window and launcher alike: desktops match them by the desktop file.
    QIcon icon(QStringLiteral(":/tessaron.svg"));
    // Without Qt's SVG icon engine (the Windows build has no Qt Svg) the icon
    // is not null, but it draws nothing.
    if (icon.pixmap(16).isNull())
        icon = QIcon(QStringLiteral(":/tessaron-256.png"));
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral("de.tessaron.Tessaron"));
    installVerdanaFallback();
    // Every text in that language, Qt's own texts too.
    Languages::switchTo(language);
    installLineEditAccessibility();
}
