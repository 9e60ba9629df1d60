// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own picture of the cube view for given inputs, for the
// end-to-end test to compare the screen with.
//
//   render_view <a> <b> <x angle> <y angle> <z angle> <labels.png> <plain.png> [unchecked item ...]
//
// labels.png is the picture as the window paints it; plain.png the same with
// the labels switched off, so that the difference marks where text is. The
// angles are taken as the angle fields show them, to one decimal.

#include "cube/cubepicture.h"
#include "toolkit/numbertext.h"
#include "toolkit/verdana.h"

#include <QGuiApplication>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr QSize viewSize(693, 660);

Extended shownDegrees(const char *text)
{
    const long long tenths = std::llround(std::atof(text) * 10);
    return Extended(tenths * 10) / 100;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 8) {
        std::fprintf(stderr, "usage: %s a b x y z labels.png plain.png [unchecked item ...]\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv); // the label font needs the font database
    installVerdanaFallback();

    CubeScene scene;
    scene.a = readNumber(QString::fromLocal8Bit(argv[1]));
    scene.b = readNumber(QString::fromLocal8Bit(argv[2]));
    scene.xDegrees = shownDegrees(argv[3]);
    scene.yDegrees = shownDegrees(argv[4]);
    scene.zDegrees = shownDegrees(argv[5]);
    for (int i = 8; i < argc; ++i) {
        const int item = std::atoi(argv[i]);
        if (item >= 0 && item < 8)
            scene.shown.box[std::size_t(item)] = false;
        else if (item == 8)
            scene.shown.labels = false;
    }

    if (!paintCubePicture(scene, viewSize).picture.save(QString::fromLocal8Bit(argv[6])))
        return 1;
    scene.shown.labels = false;
    return paintCubePicture(scene, viewSize).picture.save(QString::fromLocal8Bit(argv[7])) ? 0 : 1;
}
