// SPDX-License-Identifier: GPL-3.0-or-later
// The share of one processor core the program takes while the simulation
// runs, against its floor in the same run: the real window (offscreen
// unless told otherwise), first showing a new white picture of the view's
// device size at every tick of the same timer, then with the Simulation
// button pressed; each for the same number of seconds. With --presentation
// the window is in presentation mode first, the view drawn larger; with
// --trinomial it is the window of (a+b+c)³, opened from the first one.
//
//   bench_simulation_cpu [--presentation] [--trinomial] [seconds]

#include "app/application.h"
#include "app/tfchem.h"
#include "identity/catalogue.h"
#include "lesson/lesson.h"
#include "lesson/lessonwindow.h"
#include "lesson/presentation.h"
#include "toolkit/intervaltimer.h"
#include "toolkit/paintbox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
         + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Share
{
    double seconds = 0;
    long ticks = 0;
    double processor = 0; // share of one core

    double ticksPerSecond() const { return double(ticks) / seconds; }
};

// Runs the event loop for `seconds` between start() and stop().
Share measure(int seconds, const std::function<void()> &start, const std::function<void()> &stop, const long &ticks)
{
    const long ticksBefore = ticks;
    const double processorBefore = processorSeconds();
    QElapsedTimer wall;
    wall.start();
    start();
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    stop();
    Share share;
    share.seconds = double(wall.elapsed()) / 1000;
    share.ticks = ticks - ticksBefore;
    share.processor = (processorSeconds() - processorBefore) / share.seconds;
    return share;
}

} // namespace

int main(int argc, char **argv)
{
    bool presentation = false;
    bool trinomial = false;
    int seconds = 10;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--presentation") == 0)
            presentation = true;
        else if (std::strcmp(argv[i], "--trinomial") == 0)
            trinomial = true;
        else
            seconds = std::max(1, std::atoi(argv[i]));
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    setUpApplication();
    TFchem Fchem;
    Fchem.show();
    QCoreApplication::processEvents();
    // The window measured: its view, its presentation mode, its button.
    PaintBox *view = Fchem.PB7;
    Presentation *mode = Fchem.presentation();
    std::function<void()> toggleSimulation = [&] { Fchem.CB8C(); };
    if (trinomial) {
        Fchem.openLessonWindow(trinomialCube());
        LessonWindow *second = Fchem.lessonWindow(trinomialCube());
        view = second->controls().view;
        mode = second->lesson()->presentation();
        toggleSimulation = [second] { second->lesson()->toggleSimulation(); };
        QCoreApplication::processEvents();
    }
    if (presentation) {
        mode->setOn(true);
        // Until the window has its new size and has been drawn at it.
        QElapsedTimer settling;
        settling.start();
        while (settling.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    long shown = 0;
    QObject::connect(view, &PaintBox::pictureShown, &application, [&] { ++shown; });

    // The floor: what any program showing a new picture of this size at
    // this pace must do.
    IntervalTimer floorTimer(1, nullptr);
    const qreal ratio = view->devicePixelRatioF();
    QObject::connect(&floorTimer, &IntervalTimer::tick, &application, [&] {
        QImage picture(view->size() * ratio, QImage::Format_RGB32);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::white);
        view->showPicture(picture);
    });
    const Share floor = measure(seconds, [&] { floorTimer.setEnabled(true); },
                                [&] { floorTimer.setEnabled(false); }, shown);
    const Share simulation = measure(seconds, toggleSimulation, toggleSimulation, shown);

    const QSize devicePixels = view->size() * ratio;
    std::printf("Device pixel ratio %.2f, %s%s%s, view %d x %d device pixels (%.2f x its layout size):\n", ratio,
                qPrintable(QGuiApplication::platformName()), presentation ? ", presentation mode" : "",
                trinomial ? ", the window of (a+b+c)³" : "", devicePixels.width(), devicePixels.height(),
                ratio * mode->scale());
    std::printf("  floor       %5.1f s: %4ld pictures (%.1f a second), %5.1f %% of one core\n", floor.seconds,
                floor.ticks, floor.ticksPerSecond(), 100 * floor.processor);
    std::printf("  simulation  %5.1f s: %4ld ticks    (%.1f a second), %5.1f %% of one core = %.2f x floor\n",
                simulation.seconds, simulation.ticks, simulation.ticksPerSecond(), 100 * simulation.processor,
                simulation.processor / floor.processor);
    std::printf("Goals: at least 57 ticks a second; at most 1.5 x floor at ratio 1, 2.5 x above (also in presentation mode).\n");
    return 0;
}
