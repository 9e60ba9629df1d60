// SPDX-License-Identifier: GPL-3.0-or-later
// A screen smaller than the window (the offscreen platform with a screen of
// 1024 x 600, as a small laptop's browser page): where the window does not
// fit, it is presented, drawn smaller to fill the screen, all of it there.

#include "app/application.h"
#include "app/tfchem.h"
#include "identity/catalogue.h"
#include "lesson/lesson.h"
#include "lesson/lessonwindow.h"
#include "lesson/presentation.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/label.h"
#include "toolkit/paintbox.h"
#include "windowhelpers.h"

#include <QScreen>
#include <QTest>

namespace {

QRect inWindow(const QWidget *widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// Every control the window shows lies within it.
void verifyWhole(const QWidget &window)
{
    for (const QWidget *control : window.findChildren<QWidget *>())
        if (control->isVisible() && !control->isWindow())
            QVERIFY2(window.rect().contains(inWindow(control)), qPrintable(control->objectName()));
}

} // namespace

class SmallScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void firstWindowIsPresentedToFit();
    void formulaWindowIsPresentedToFit();
};

void SmallScreenTest::firstWindowIsPresentedToFit()
{
    TFchem w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.screen()->geometry(), QRect(0, 0, 1024, 600));

    w.presentation()->presentWhereTooLarge();
    QVERIFY(w.presentation()->isOn());
    // 600 / 660: the height decides.
    const qreal factor = 600.0 / 660.0;
    QCOMPARE(w.presentation()->scale(), factor);
    QTRY_COMPARE(w.geometry(), QRect(0, 0, 1024, 600));
    verifyWhole(w);
    QCOMPARE(w.L11->font().pixelSize(), qRound(12 * factor));

    // The view shows the scene painted at the factor, not a bitmap made smaller.
    viewShowsTheScenePaintedAt(w, factor);
    if (QTest::currentTestFailed())
        return;

    // Asked again, it stays so; typing works as before, and Escape gives
    // the window its own size.
    w.presentation()->presentWhereTooLarge();
    QVERIFY(w.presentation()->isOn());
    typingWorksAndEscapeGivesTheWindowBack(w);
}

void SmallScreenTest::formulaWindowIsPresentedToFit()
{
    LessonWindow window(squareOfDifference());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.lesson()->presentation()->presentWhereTooLarge();
    QVERIFY(window.lesson()->presentation()->isOn());
    QTRY_COMPARE(window.geometry(), QRect(0, 0, 1024, 600));
    verifyWhole(window);
}

QTEST_MAIN(SmallScreenTest)
#include "tst_smallscreen.moc"
