// SPDX-License-Identifier: GPL-3.0-or-later
// Many repaints in a row, mixed drag moves and simulation ticks with the odd
// change of a, b and the check list: resident memory must not keep growing
// after the first thousand repaints, nor the number of open files.
//
//   soak [repaints]    (make test runs 10,000; make soak 1,000,000)

#include "app/application.h"
#include "app/tfchem.h"
#include "bench/processmemory.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/checklistbox.h"
#include "toolkit/intervaltimer.h"
#include "toolkit/paintbox.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>

#include <cstdio>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// What is resident once freed memory has gone back to the system. glibc
// keeps a freed picture of the view (1.8 MB) for the next one once its
// mmap threshold has grown; whether that picture counts depends on the
// moment of measuring: growth that is not a leak.
long residentAfterTrimKiB()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    return residentKiB();
}

qsizetype openFiles()
{
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size();
}

constexpr bool underAddressSanitizer =
#if defined(__SANITIZE_ADDRESS__)
    true;
#else
    false;
#endif

} // namespace

int main(int argc, char **argv)
{
    const long repaints = argc > 1 ? std::atol(argv[1]) : 10000;
    constexpr long warmUp = 1000;
    constexpr long allowedGrowthKiB = 1024;

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    setUpApplication();
    TFchem w;
    w.show();
    QCoreApplication::processEvents();

    long shown = 0;
    QObject::connect(w.PB7, &PaintBox::pictureShown, &application, [&] { ++shown; });

    long baselineKiB = 0;
    qsizetype baselineFiles = 0;
    long peakGrowthKiB = 0;
    int x = 100;
    for (long i = 0; shown < repaints; ++i) {
        if (i % 2 == 0) {
            w.PB7MouseDown(Qt::LeftButton, x, 100);
            x = x == 100 ? 96 : 100;
            w.PB7MouseMove(x, 100 + int(i % 7));
            w.PB7MouseUp();
        } else {
            emit w.Timer2->tick();
        }
        if (i % 97 == 0) // a new a: the table and the cube change size
            w.E35->setText(QString::number(1 + i % 13));
        if (i % 89 == 0)
            w.CL1->setChecked(int(i % 9), !w.CL1->isChecked(int(i % 9)));
        if (i % 64 == 0)
            QCoreApplication::processEvents();

        if (shown >= warmUp && baselineKiB == 0) {
            baselineKiB = residentAfterTrimKiB();
            baselineFiles = openFiles();
        } else if (baselineKiB != 0 && i % 1000 == 0) {
            peakGrowthKiB = std::max(peakGrowthKiB, residentAfterTrimKiB() - baselineKiB);
        }
    }
    QCoreApplication::processEvents();
    peakGrowthKiB = std::max(peakGrowthKiB, residentAfterTrimKiB() - baselineKiB);
    const qsizetype files = openFiles();

    std::printf("%ld repaints: resident memory grew by %ld KiB after the first %ld (peak growth %ld KiB); "
                "open files %lld, then %lld\n",
                shown, residentKiB() - baselineKiB, warmUp, peakGrowthKiB, (long long)baselineFiles,
                (long long)files);
    bool ok = files <= baselineFiles;
    if (underAddressSanitizer)
        std::printf("memory bound not checked: the address sanitizer keeps freed memory in quarantine\n");
    else
        ok = ok && peakGrowthKiB < allowedGrowthKiB;
    std::printf("%s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
