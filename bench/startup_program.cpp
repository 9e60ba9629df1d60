// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program's window as main() does and ends as soon as its first
// picture is on the view, printing the peak memory to that point. Run by
// bench_startup, which times it from the moment it spawns the process.

#include "app/application.h"
#include "app/tfchem.h"
#include "processmemory.h"
#include "toolkit/paintbox.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    setUpApplication();
    TFchem Fchem;
    QObject::connect(
        Fchem.PB7, &PaintBox::pictureShown, &application,
        [&] {
            // After the paint event that shows the picture has ended.
            QTimer::singleShot(0, &application, [&] {
                std::printf("shown %ld\n", peakResidentKiB());
                std::fflush(stdout);
                application.quit();
            });
        },
        Qt::SingleShotConnection);
    Fchem.show();
    return application.exec();
}
