// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"
#include "app/commandline.h"
#include "app/tfchem.h"
#include "toolkit/showwindow.h"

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
    setUpApplication();

    TFchem Fchem;
#ifdef Q_OS_WASM
    connectToPage(Fchem);
#endif
    showWindow(&Fchem);
#ifdef Q_OS_WASM
    fitToPage(Fchem);
#endif
    if (answer.formula)
        Fchem.openLessonWindow(*answer.formula);
    return application.exec();
}
