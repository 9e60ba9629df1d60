// SPDX-License-Identifier: GPL-3.0-or-later
// Presentation mode on a 1920 x 1080 screen (the offscreen platform with
// that screen): the whole window drawn larger on the full screen, and back.

#include "app/application.h"
#include "app/tfchem.h"
#include "lesson/presentation.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/label.h"
#include "toolkit/paintbox.h"
#include "toolkit/panel.h"
#include "toolkit/spinedit.h"
#include "windowhelpers.h"

#include <QElapsedTimer>
#include <QScreen>
#include <QMenu>
#include <QMessageBox>
#include <QFontInfo>
#include <QTest>
#include <QToolTip>

namespace {

// Where a widget lies in the window.
QRect inWindow(const QWidget *widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

} // namespace

class PresentationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void fillsTheScreenAndComesBack();
};

void PresentationTest::fillsTheScreenAndComesBack()
{
    TFchem w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(w.screen()->geometry(), QRect(0, 0, 1920, 1080));
    // A screen the window fits on leaves it as it is.
    w.presentation()->presentWhereTooLarge();
    QVERIFY(!w.presentation()->isOn());
    const QImage normalPicture = w.PB7->picture();
    const QRect normalEdit = inWindow(w.E35);
    const QFont normalMenuFont = w.viewMenu()->font();
    const QFont normalBoxFont = QMessageBox().font();
    const QFont normalToolTipFont = QToolTip::font();

    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(&w, Qt::Key_F11);
    QTRY_VERIFY(w.isFullScreen());
    qInfo("F11 to the larger picture: %lld ms", clock.elapsed());

    // 1080 / 660: the height decides; the width leaves white margins.
    const qreal factor = 1080.0 / 660.0;
    QCOMPARE(w.presentation()->scale(), factor);
    QTRY_COMPARE(w.geometry(), QRect(0, 0, 1920, 1080));
    QTRY_COMPARE(inWindow(w.pberech), QRect(182, 0, 1555, 1080));
    QCOMPARE(inWindow(w.E35), QRect(182 + qRound(52 * factor), qRound(40 * factor), qRound(124 * factor) - qRound(52 * factor),
                                   qRound(62 * factor) - qRound(40 * factor)));
    QCOMPARE(w.L11->font().pixelSize(), qRound(12 * factor));
    QCOMPARE(w.E35->font().pixelSize(), qRound(12 * factor));
    for (const QWidget *control : w.findChildren<QWidget *>())
        if (control->isVisible() && !control->isWindow())
            QVERIFY2(w.rect().contains(inWindow(control)), qPrintable(control->objectName()));

    // The picture that is read keeps the view's size; the screen shows the
    // same scene painted at the factor, not an enlarged bitmap.
    QCOMPARE(w.PB7->picture(), normalPicture);
    viewShowsTheScenePaintedAt(w, factor);
    if (QTest::currentTestFailed())
        return;

    // A drag turns one degree per four pixels of the layout: 11 degrees
    // for 72 screen pixels (44 layout pixels).
    QWindow *window = w.windowHandle();
    const QPoint from = w.PB7->mapTo(&w, QPoint(180, 300));
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    QTest::mouseMove(window, from + QPoint(72, 0));
    QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(72, 0));
    QCOMPARE(w.Rx2->text().toDouble(), 59.0);

    // The menu, a message box and the tool tips are lettered larger too.
    QCOMPARE(QFontInfo(w.viewMenu()->font()).pixelSize(), qRound(QFontInfo(normalMenuFont).pixelSize() * factor));
    {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Tessaron"), QStringLiteral("Gleitkommaüberlauf."),
                        QMessageBox::Ok, &w);
        box.show();
        QCOMPARE(QFontInfo(box.font()).pixelSize(), qRound(QFontInfo(normalBoxFont).pixelSize() * factor));
    }
    QCOMPARE(QFontInfo(QToolTip::font()).pixelSize(), qRound(QFontInfo(normalToolTipFont).pixelSize() * factor));

    // Typing works as before; Escape (or F11) gives the window back as it was.
    typingWorksAndEscapeGivesTheWindowBack(w);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(inWindow(w.E35), normalEdit);
    QCOMPARE(w.L11->font().pixelSize(), 12);
    QCOMPARE(w.PB7->size(), QSize(693, 660));
    QCOMPARE(w.PB7->picture().size(), QSize(693, 660));
    QCOMPARE(w.E35->text(), QStringLiteral("2"));
    QCOMPARE(w.viewMenu()->font(), normalMenuFont);
    QCOMPARE(QToolTip::font(), normalToolTipFont);
    QMessageBox after;
    after.show();
    QCOMPARE(after.font(), normalBoxFont);
}

QTEST_MAIN(PresentationTest)
#include "tst_presentation.moc"
