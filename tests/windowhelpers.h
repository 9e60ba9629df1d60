// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks shared by the tests of the whole first window.

#include "app/tfchem.h"
#include "lesson/presentation.h"
#include "picture/picture.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/label.h"
#include "toolkit/paintbox.h"

#include <QTest>

// The presented view shows the start scene painted at the factor, not a
// bitmap of the view's own size scaled.
inline void viewShowsTheScenePaintedAt(TFchem &w, qreal factor)
{
    CubePicture expected = paintPicture(PictureScene{}, QSize(693, 660), factor);
    expected.sharpPicture.setDevicePixelRatio(1);
    const QImage onScreen = w.PB7->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect common = QRect(QPoint(), expected.sharpPicture.size()).intersected(onScreen.rect());
    QVERIFY(common.width() >= onScreen.width() - 1 && common.height() >= onScreen.height() - 1);
    QCOMPARE(onScreen.copy(common), expected.sharpPicture.copy(common));
}

// In the presented window "2" typed into a gives a³ = 8, as at its own size;
// Escape gives the window its own size and scale back. A failure here ends
// the helper only: a caller with checks after it asks
// QTest::currentTestFailed().
inline void typingWorksAndEscapeGivesTheWindowBack(TFchem &w)
{
    w.E35->setFocus();
    w.E35->selectAll();
    QTest::keyClicks(w.E35, QStringLiteral("2"));
    QCOMPARE(w.L75->text(), QStringLiteral("8"));

    QTest::keyClick(&w, Qt::Key_Escape);
    QTRY_VERIFY(!w.isFullScreen());
    QTRY_COMPARE(w.size(), QSize(950, 660));
    QCOMPARE(w.presentation()->scale(), 1.0);
}
