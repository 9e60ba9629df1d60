// The program's own picture of the cube view for given inputs, made on the
// offscreen platform, for the end-to-end test to compare the screen with.
//
//   render_view <a> <b> <x angle> <y angle> <z angle> <labels.png> <plain.png> [unchecked item ...]
//
// labels.png is the picture as the window paints it; plain.png the same with
// the labels switched off, so that the difference marks where text is.

#include "app/application.h"
#include "app/tfchem.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/checklistbox.h"
#include "toolkit/paintbox.h"
#include "toolkit/spinedit.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc < 8) {
        std::fprintf(stderr, "usage: %s a b x y z labels.png plain.png [unchecked item ...]\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    setUpApplication();
    TFchem w;
    w.show(); // lays the window out: the view gets its size
    QCoreApplication::processEvents();
    w.PaintEnabled = false;
    w.E35->setText(QString::fromLocal8Bit(argv[1]));
    w.E36->setText(QString::fromLocal8Bit(argv[2]));
    w.Rx3->setValue(std::atof(argv[3]));
    w.Rx2->setValue(std::atof(argv[4]));
    w.Rx1->setValue(std::atof(argv[5]));
    for (int i = 8; i < argc; ++i)
        w.CL1->setChecked(std::atoi(argv[i]), false);
    w.PaintEnabled = true;

    w.PB7P();
    if (!w.PB7->picture().save(QString::fromLocal8Bit(argv[6])))
        return 1;
    w.CL1->setChecked(8, false);
    w.PB7P();
    return w.PB7->picture().save(QString::fromLocal8Bit(argv[7])) ? 0 : 1;
}
