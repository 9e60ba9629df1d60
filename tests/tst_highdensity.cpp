// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a screen with two device pixels to the pixel (run with
// QT_SCALE_FACTOR=2): the view shows a picture painted at the screen's
// resolution, while the picture the labels are fitted on keeps the view's
// size and is the same as on an ordinary screen.

#include "app/application.h"
#include "app/tfchem.h"
#include "picture/picture.h"
#include "toolkit/paintbox.h"

#include <QTest>

class HighDensityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void viewIsPaintedAtScreenResolution();
};

void HighDensityTest::viewIsPaintedAtScreenResolution()
{
    TFchem w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.devicePixelRatioF(), 2.0);
    QCOMPARE(w.size(), QSize(950, 660));

    // The fitted picture: the view's size, equal to one painted without the
    // screen (defaults: a = 3, b = 4, angles 40, 70, 0, everything shown).
    const QImage fitted = w.PB7->picture();
    QCOMPARE(fitted.size(), QSize(693, 660));
    QCOMPARE(fitted, paintPicture(PictureScene{}, QSize(693, 660)).picture);

    // On the screen: twice as many pixels each way, and finer than the
    // fitted picture blown up: somewhere along the edges a 2 x 2 block of
    // screen pixels is not one colour.
    const QImage onScreen = w.PB7->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(onScreen.size(), QSize(1386, 1320));
    int finerBlocks = 0;
    for (int y = 0; y + 1 < onScreen.height(); y += 2)
        for (int x = 0; x + 1 < onScreen.width(); x += 2) {
            const QRgb corner = onScreen.pixel(x, y);
            if (onScreen.pixel(x + 1, y) != corner || onScreen.pixel(x, y + 1) != corner
                || onScreen.pixel(x + 1, y + 1) != corner)
                ++finerBlocks;
        }
    QVERIFY2(finerBlocks > 1000, qPrintable(QString::number(finerBlocks)));
    // The colours are the box colours where the faces are.
    QCOMPARE(onScreen.pixel(2 * 280, 2 * 340), fitted.pixel(280, 340));
}

QTEST_MAIN(HighDensityTest)
#include "tst_highdensity.moc"
