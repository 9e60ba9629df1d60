// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"

#include "accessibility/lineeditaccessible.h"
#include "toolkit/verdana.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Qt's own texts (the context menu of an edit field, the buttons of its
// dialogs) in German, like every text of the program, whatever the locale.
void installGermanQtTexts()
{
    auto *catalogue = new QTranslator(qApp);
#ifdef Q_OS_WASM
    const QString folder = QStringLiteral(":/translations"); // built in: a page has no folders
#else
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
    if (catalogue->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                        folder))
        QCoreApplication::installTranslator(catalogue);
    else
        delete catalogue; // Qt's English texts, as before
}

} // namespace

void setUpApplication()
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
    installGermanQtTexts();
    installLineEditAccessibility();
}
