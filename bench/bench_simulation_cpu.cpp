// SPDX-License-Identifier: GPL-3.0-or-later
// The share of one processor core the program takes while the simulation
// runs: the real window (offscreen unless told otherwise), the Simulation
// button pressed, ten seconds of ticks.
//
//   bench_simulation_cpu [seconds]

#include "app/application.h"
#include "app/tfchem.h"
#include "toolkit/paintbox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace {

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
         + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    setUpApplication();
    TFchem Fchem;
    Fchem.show();
    QCoreApplication::processEvents();

    long repaints = 0;
    QObject::connect(Fchem.PB7, &PaintBox::pictureShown, &application, [&] { ++repaints; });
    const double processorBefore = processorSeconds();
    QElapsedTimer wall;
    wall.start();
    Fchem.CB8C();
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &application, &QCoreApplication::quit);
    application.exec();
    Fchem.CB8C();

    const double elapsed = double(wall.elapsed()) / 1000;
    const double share = (processorSeconds() - processorBefore) / elapsed;
    std::printf("Simulation for %.1f s: %ld ticks (%.1f a second), %.1f %% of one core.\n", elapsed, repaints,
                double(repaints) / elapsed, 100 * share);
    std::printf("Goal: at most 10 %%.\n");
    return 0;
}
