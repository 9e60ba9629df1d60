// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"
#include "app/commandline.h"
#include "app/tfchem.h"
#include "language/language.h"
#include "lesson/presentation.h"
#include "platform/showwindow.h"

#include <QApplication>
#ifdef Q_OS_WASM
#include "app/webpage.h"
#endif

int main(int argc, char *argv[])
{
    const CommandLineAnswer answer = answerCommandLine(argc, argv);
    if (answer.exitCode)
        return *answer.exitCode;

    QApplication application(argc, argv);
#ifdef Q_OS_WASM
    // Qt's browser platform knows no system language: the browser's is asked.
    const QString language = Languages::atStart(browserLanguages());
#else
    const QString language = answer.language.isEmpty() ? Languages::atStart() : answer.language;
#endif
    setUpApplication(language);

    TFchem Fchem;
#ifdef Q_OS_WASM
    connectToPage(Fchem);
#endif
    showWindow(&Fchem);
#ifdef Q_OS_WASM
    // A page smaller than the window (a small laptop's or a tablet's
    // browser) shows it presented, drawn smaller to fill the page; it
    // follows the page when that changes size, and F11 or Escape gives the
    // window its own size.
    Fchem.lesson()->presentation()->presentWhereTooLarge();
#endif
    if (answer.formula)
        Fchem.openLessonWindow(*answer.formula);
    return application.exec();
}
