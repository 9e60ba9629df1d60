// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own picture of the cube view for given inputs, for the
// end-to-end test to compare the screen with.
//
//   render_view [--ratio R] [--apart D] [--units] [--c C] <a> <b> <x angle> <y angle> <z angle> <labels.png> <plain.png> [unchecked item ...]
//
// labels.png is the picture as the window paints it; plain.png the same with
// the labels switched off, so that the difference marks where text is. The
// angles are taken as the angle fields show them, to one decimal. With a
// ratio above 1, the pictures are the sharp ones a screen of that device
// pixel ratio shows. --apart draws the boxes D model units apart (the cube's
// edge is 10), --units the faces divided into unit squares, --c the cube of
// (a+b+c)³ (the unchecked items are then its groups).

#include "identity/catalogue.h"
#include "picture/picture.h"
#include "textbridge/numbertext.h"
#include "toolkit/verdana.h"

#include <QGuiApplication>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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
    qreal ratio = 1;
    double apart = 0;
    bool units = false;
    const char *c = nullptr;
    for (;;) {
        if (argc > 2 && std::strcmp(argv[1], "--ratio") == 0) {
            ratio = std::atof(argv[2]);
        } else if (argc > 2 && std::strcmp(argv[1], "--apart") == 0) {
            apart = std::atof(argv[2]);
        } else if (argc > 2 && std::strcmp(argv[1], "--c") == 0) {
            c = argv[2];
        } else if (argc > 1 && std::strcmp(argv[1], "--units") == 0) {
            units = true;
            argv[1] = argv[0];
            ++argv;
            --argc;
            continue;
        } else {
            break;
        }
        argv[2] = argv[0];
        argv += 2;
        argc -= 2;
    }
    if (argc < 8 || !(ratio >= 1)) {
        std::fprintf(stderr, "usage: %s [--ratio R] [--apart D] [--units] [--c C] a b x y z labels.png plain.png [unchecked item ...]\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv); // the label font needs the font database
    installVerdanaFallback();

    PictureScene scene;
    scene.values[0] = ReadNumber(QString::fromLocal8Bit(argv[1]));
    scene.values[1] = ReadNumber(QString::fromLocal8Bit(argv[2]));
    scene.xDegrees = shownDegrees(argv[3]);
    scene.yDegrees = shownDegrees(argv[4]);
    scene.zDegrees = shownDegrees(argv[5]);
    scene.apart = apart;
    scene.unitSquares = units;
    if (c) {
        scene.identity = &trinomialCube();
        scene.values[2] = ReadNumber(QString::fromLocal8Bit(c));
    }
    // The items of the check list that are not checked.
    const Identity &identity = scene.shownIdentity();
    const int boxItems = int(identity.checkItems.size());
    for (int i = 8; i < argc; ++i) {
        const int item = std::atoi(argv[i]);
        if (item >= 0 && item < boxItems) {
            for (int box = 1; box <= identity.boxCount(); ++box)
                if (identity.checkItemOf(box) == item)
                    scene.shown.box[std::size_t(box - 1)] = false;
        } else if (item == boxItems) {
            scene.shown.labels = false;
        }
    }

    const auto shown = [&] {
        CubePicture cube = paintPicture(scene, viewSize, ratio);
        return ratio > 1 ? cube.sharpPicture : cube.picture;
    };
    if (!shown().save(QString::fromLocal8Bit(argv[6])))
        return 1;
    scene.shown.labels = false;
    return shown().save(QString::fromLocal8Bit(argv[7])) ? 0 : 1;
}
