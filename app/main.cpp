// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"
#include "app/commandline.h"
#include "app/tfchem.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const CommandLineAnswer answer = answerCommandLine(argc, argv);
    if (answer.exitCode)
        return *answer.exitCode;

    QApplication application(argc, argv);
    setUpApplication();

    TFchem Fchem;
    Fchem.show();
    if (answer.formula)
        Fchem.openLessonWindow(*answer.formula);
    return application.exec();
}
