// SPDX-License-Identifier: GPL-3.0-or-later
// How long one repaint takes. The repaint runs at every keystroke, every
// processed mouse move of a drag and every simulation tick, so its cost is
// what the user feels. The window benchmarks are measured against the floor:
// a repaint that only makes the white picture and shows it on the view.

#include "app/application.h"
#include "app/tfchem.h"
#include "formula/formatdecimal.h"
#include "formula/readnumber.h"
#include "geometry/cubemodel.h"
#include "geometry/projection.h"
#include "identity/catalogue.h"
#include "identity/tablevalues.h"
#include "lesson/picturebuild.h"
#include "lesson/lesson.h"
#include "lesson/lessonwindow.h"
#include "lesson/takeapart.h"
#include "medianreporter.h"
#include "picture/picture.h"
#include "picture/pictureexport.h"
#include "toolkit/paintbox.h"
#include "worksheets/worksheet.h"

#include <QApplication>
#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include "fileout/svgwriter.h"
#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int repetitions = 9;

void termTable(benchmark::State &state)
{
    for (auto _ : state) {
        const double a = ReadNumber(std::string_view("1.5"));
        const double b = ReadNumber(std::string_view("2.5E1"));
        const double summands[] = {a, b};
        for (std::size_t row = 0; row + 1 < binomialCube().rows.size(); ++row)
            benchmark::DoNotOptimize(FormatDecimal(1, 4, tableValue(binomialCube(), row, summands)));
    }
}
BENCHMARK(termTable);

void buildAndTurnModel(benchmark::State &state)
{
    for (auto _ : state) {
        const double summands[] = {3, 4};
        TCubeModel model = BuildCubeModel(binomialCube().cut, summands);
        RotateCubeModel(model, 40, 70, 0);
        benchmark::DoNotOptimize(model);
    }
}
BENCHMARK(buildAndTurnModel);

void paintCube(benchmark::State &state)
{
    PictureScene scene;
    scene.shown.labels = state.range(0) != 0;
    for (auto _ : state) {
        const CubePicture cube = paintPicture(scene, QSize(693, 660));
        benchmark::DoNotOptimize(cube.picture.constBits());
    }
}
BENCHMARK(paintCube)->Arg(0)->Arg(1)->ArgName("labels");

// The boxes at their widest apart, and the moment of a build when the three
// ab² boxes start coming in from outside.
void paintCubeApart(benchmark::State &state)
{
    PictureScene scene;
    scene.apart = TakeApart::steps * TakeApart::distancePerStep;
    for (auto _ : state) {
        const CubePicture cube = paintPicture(scene, QSize(693, 660));
        benchmark::DoNotOptimize(cube.picture.constBits());
    }
}
BENCHMARK(paintCubeApart);

// The picture and the worksheet written into memory, as the commands that
// save them write files: not on every tick, but a teacher waits for them.
void savePictureAsSvg(benchmark::State &state)
{
    for (auto _ : state) {
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        SvgWriter svg(&file, QSize(693, 660), 1, QStringLiteral("Würfel (a+b)³"), QStringLiteral("Gezeichnet mit Tessaron"));
        {
            QPainter painter(&svg);
            paintExportedVectors(PictureScene{}, QSize(693, 660), false, painter);
        }
        benchmark::DoNotOptimize(file.data().constData());
    }
}
BENCHMARK(savePictureAsSvg)->Unit(benchmark::kMillisecond);

// Drawing the picture at 4x, and then writing it as a PNG file, which takes
// most of the time.
void savePictureAt4x(benchmark::State &state)
{
    const bool write = state.range(0) != 0;
    for (auto _ : state) {
        const QImage picture = exportedPicture(PictureScene{}, QSize(693, 660), PictureExport{4, false});
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        if (write)
            picture.save(&file, "PNG");
        benchmark::DoNotOptimize(file.data().constData());
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(savePictureAt4x)->Arg(0)->Arg(1)->ArgName("written")->Unit(benchmark::kMillisecond);

void saveWorksheetAsPdf(benchmark::State &state)
{
    Worksheet sheet;
    sheet.title = QStringLiteral("Tessaron");
    sheet.summands = {{QStringLiteral("a"), QStringLiteral("3")}, {QStringLiteral("b"), QStringLiteral("4")}};
    sheet.rows = {worksheetRowOf(binomialCube(), 0, QStringLiteral("a³"), QStringLiteral("27")),
                  worksheetRowOf(binomialCube(), 4, QStringLiteral("Summe"), QStringLiteral("343"))};
    sheet.viewSize = QSize(693, 660);
    sheet.date = QDate(2026, 12, 15);
    for (auto _ : state) {
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&file);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        benchmark::DoNotOptimize(printWorksheet(pdf, sheet));
        benchmark::DoNotOptimize(file.data().constData());
    }
}
BENCHMARK(saveWorksheetAsPdf)->Unit(benchmark::kMillisecond);

// The real window with its defaults (a = 3, b = 4, labels on), shown on the
// offscreen platform.
struct ShownWindow
{
    ShownWindow()
    {
        window.show();
        QCoreApplication::processEvents();
    }
    TFchem window;
};

// The least any repaint does: a new white picture of the view's size in
// device pixels (twice as wide and high at ratio 2), shown on the view the
// way the repaint shows its own.
void floorRepaint(benchmark::State &state)
{
    ShownWindow shown;
    PaintBox *view = shown.window.PB7;
    const qreal ratio = view->devicePixelRatioF();
    for (auto _ : state) {
        QImage picture(view->size() * ratio, QImage::Format_RGB32);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::white);
        view->showPicture(picture);
    }
}
BENCHMARK(floorRepaint)->Repetitions(repetitions)->ReportAggregatesOnly(true);

void fullRepaint(benchmark::State &state)
{
    ShownWindow shown;
    for (auto _ : state)
        shown.window.PB7P();
}
BENCHMARK(fullRepaint)->Repetitions(repetitions)->ReportAggregatesOnly(true);

// One processed move of a drag, back and forth by four pixels.
void dragMove(benchmark::State &state)
{
    ShownWindow shown;
    TFchem &w = shown.window;
    w.PB7MouseDown(Qt::LeftButton, 100, 100);
    int x = 100;
    for (auto _ : state) {
        x = x == 100 ? 104 : 100;
        w.PB7MouseMove(x, 100);
    }
    w.PB7MouseUp();
}
BENCHMARK(dragMove)->Repetitions(repetitions)->ReportAggregatesOnly(true);

void simulationTick(benchmark::State &state)
{
    ShownWindow shown;
    for (auto _ : state)
        shown.window.Timer2Timer();
}
BENCHMARK(simulationTick)->Repetitions(repetitions)->ReportAggregatesOnly(true);

// The repaint with the boxes at their widest apart.
void apartRepaint(benchmark::State &state)
{
    ShownWindow shown;
    shown.window.takeApart()->setStep(TakeApart::steps);
    for (auto _ : state)
        shown.window.PB7P();
}
BENCHMARK(apartRepaint)->Repetitions(repetitions)->ReportAggregatesOnly(true);

// The repaint of one frame of the build: a³ and the a²b boxes in place, the
// ab² boxes at the start of their way in. No event is processed here, so the
// build's own timer does not move the frame on.
void buildFrameRepaint(benchmark::State &state)
{
    ShownWindow shown;
    shown.window.build()->start();
    shown.window.build()->skipStep();
    shown.window.build()->skipStep();
    for (auto _ : state)
        shown.window.PB7P();
    shown.window.build()->end();
}
BENCHMARK(buildFrameRepaint)->Repetitions(repetitions)->ReportAggregatesOnly(true);

// The window of another identity with its defaults (labels on), opened
// from the first window: of (a+b+c)³ 27 boxes and twelve values.
struct ShownLessonWindow
{
    explicit ShownLessonWindow(const Identity &identity = trinomialCube())
        : identity(identity)
    {
        first.show();
        first.openLessonWindow(identity);
        QCoreApplication::processEvents();
    }
    LessonWindow &window() { return *first.lessonWindow(identity); }
    const Identity &identity;
    TFchem first;
};
using ShownTrinomialWindow = ShownLessonWindow;

// The windows of the binomial formulas (argument: 0 (a+b)², 1 (a−b)²,
// 2 (a+b)(a−b), 3 (a−b)³), to set beside fullRepaint and trinomialRepaint.
const Identity &binomialFormula(std::int64_t index)
{
    const Identity *const formulas[] = {&squareOfSum(), &squareOfDifference(), &productOfSumAndDifference(),
                                        &cubeOfDifference()};
    return *formulas[index];
}

void formulaRepaint(benchmark::State &state)
{
    ShownLessonWindow shown(binomialFormula(state.range(0)));
    LessonWindow &w = shown.window();
    for (auto _ : state)
        w.lesson()->repaint();
}
BENCHMARK(formulaRepaint)->DenseRange(0, 3)->ArgName("formula")->Repetitions(repetitions)->ReportAggregatesOnly(true);

// The cube of a difference turns: its simulation's tick.
void cubeOfDifferenceSimulationTick(benchmark::State &state)
{
    ShownLessonWindow shown(cubeOfDifference());
    LessonWindow &w = shown.window();
    for (auto _ : state)
        w.lesson()->simulationTick();
}
BENCHMARK(cubeOfDifferenceSimulationTick)->Repetitions(repetitions)->ReportAggregatesOnly(true);

void trinomialRepaint(benchmark::State &state)
{
    ShownTrinomialWindow shown;
    LessonWindow &w = shown.window();
    for (auto _ : state)
        w.lesson()->repaint();
}
BENCHMARK(trinomialRepaint)->Repetitions(repetitions)->ReportAggregatesOnly(true);

void trinomialSimulationTick(benchmark::State &state)
{
    ShownTrinomialWindow shown;
    LessonWindow &w = shown.window();
    for (auto _ : state)
        w.lesson()->simulationTick();
}
BENCHMARK(trinomialSimulationTick)->Repetitions(repetitions)->ReportAggregatesOnly(true);

// The repaint and its floor timed in turns, round after round, so that both
// meet the same load of the machine (a shared machine's other work moves
// the separate runs above by a third): the medians of each and their ratio.
void printRepaintPairedWithFloor()
{
    ShownWindow shown;
    PaintBox *view = shown.window.PB7;
    const qreal ratio = view->devicePixelRatioF();
    constexpr int rounds = 3000;
    std::vector<double> floorTimes, repaintTimes;
    floorTimes.reserve(rounds);
    repaintTimes.reserve(rounds);
    using Clock = std::chrono::steady_clock;
    for (int round = 0; round < rounds; ++round) {
        const Clock::time_point start = Clock::now();
        {
            QImage picture(view->size() * ratio, QImage::Format_RGB32);
            picture.setDevicePixelRatio(ratio);
            picture.fill(Qt::white);
            view->showPicture(picture);
        }
        const Clock::time_point between = Clock::now();
        shown.window.PB7P();
        const Clock::time_point end = Clock::now();
        floorTimes.push_back(std::chrono::duration<double, std::micro>(between - start).count());
        repaintTimes.push_back(std::chrono::duration<double, std::micro>(end - between).count());
    }
    const auto median = [](std::vector<double> &times) {
        std::nth_element(times.begin(), times.begin() + std::ptrdiff_t(times.size() / 2), times.end());
        return times[times.size() / 2];
    };
    const double floor = median(floorTimes);
    const double repaint = median(repaintTimes);
    std::printf("\nIn turns, %d rounds: fullRepaint %.1f us, floor %.1f us: %.2f x floor (goal at ratio 1: at most 2 x)\n",
                rounds, repaint, floor, repaint / floor);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    setUpApplication();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double floor = reporter.medianNs("floorRepaint");
    if (floor > 0) {
        std::printf("\nDevice pixel ratio %.2f. Medians against the floor (%.1f us, white picture shown):\n",
                    qApp->devicePixelRatio(), floor / 1000);
        for (const char *name : {"fullRepaint", "dragMove", "simulationTick"}) {
            const double median = reporter.medianNs(name);
            if (median > 0)
                std::printf("  %-15s %8.1f us  %5.2f x floor\n", name, median / 1000, median / floor);
        }
        std::printf("Goals: fullRepaint at most 3 x floor (2 x at ratio 1); at a ratio above 1, dragMove at most 3 x floor.\n");
    }
    if (reporter.medianNs("fullRepaint") > 0)
        printRepaintPairedWithFloor();
    const double closed = reporter.medianNs("fullRepaint");
    if (closed > 0) {
        std::printf("\nAgainst the closed cube's repaint (%.1f us):\n", closed / 1000);
        for (const char *name : {"apartRepaint", "buildFrameRepaint"}) {
            const double median = reporter.medianNs(name);
            if (median > 0)
                std::printf("  %-17s %8.1f us  %5.2f x closed\n", name, median / 1000, median / closed);
        }
        std::printf("Goal: each at most 1.2 x closed.\n");
        const double trinomial = reporter.medianNs("trinomialRepaint");
        if (trinomial > 0)
            std::printf("\nThe cube of (a+b+c)³: trinomialRepaint %.1f us = %.2f x the first window's repaint "
                        "(goal: at most 2 x); a tick %.1f us.\n",
                        trinomial / 1000, trinomial / closed, reporter.medianNs("trinomialSimulationTick") / 1000);
    }
    return 0;
}
