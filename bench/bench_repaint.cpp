// How long the steps of one repaint take. The repaint runs at every
// simulation tick (1 ms timer) and at every mouse move of a drag, so its
// whole cost decides how smoothly the cube turns.

#include "app/application.h"
#include "app/tfchem.h"
#include "cube/cubemodel.h"
#include "cube/painting.h"
#include "cube/projection.h"
#include "formula/formatdecimal.h"
#include "formula/readnumber.h"
#include "formula/termvalues.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

void termTable(benchmark::State &state)
{
    for (auto _ : state) {
        const double a = ReadNumber(std::string_view("1.5"));
        const double b = ReadNumber(std::string_view("2.5E1"));
        for (Term term : allTerms)
            benchmark::DoNotOptimize(FormatDecimal(1, 4, TermValue(term, a, b)));
    }
}
BENCHMARK(termTable);

void buildAndTurnModel(benchmark::State &state)
{
    for (auto _ : state) {
        TCubeModel model = BuildCubeModel(3, 4);
        RotateCubeModel(model, 40, 70, 0);
        benchmark::DoNotOptimize(model);
    }
}
BENCHMARK(buildAndTurnModel);

void paintCube(benchmark::State &state)
{
    ShownBoxes shown;
    shown.labels = state.range(0) != 0;
    for (auto _ : state) {
        QImage picture(693, 660, QImage::Format_RGB32);
        picture.fill(Qt::white);
        TCubeModel model = BuildCubeModel(3, 4);
        RotateCubeModel(model, 40, 70, 0);
        PaintCubeModel(model, picture, viewCentre(693, 660), shown);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(paintCube)->Arg(0)->Arg(1)->ArgName("labels");

// The whole procedure in the window, the picture shown on the (offscreen) view.
void wholeRepaint(benchmark::State &state)
{
    TFchem window;
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : state)
        window.PB7P();
}
BENCHMARK(wholeRepaint);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    setUpApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
