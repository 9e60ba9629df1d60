// SPDX-License-Identifier: GPL-3.0-or-later
// The labels: a value too long for its room, and captions that do not change.

#include "toolkit/label.h"
#include "testhelpers.h"

#include <QTest>

class LabelTest : public QObject
{
    Q_OBJECT

private slots:
    void labelTooLongForItsRoomShowsWholeCaptionInToolTip_data();
    void labelTooLongForItsRoomShowsWholeCaptionInToolTip();
    void settingTheShownCaptionChangesNothing();
};

void LabelTest::labelTooLongForItsRoomShowsWholeCaptionInToolTip_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("cut");

    QTest::newRow("fits") << "343" << false;
    QTest::newRow("too long") << "480000000000000000000000000000000" << true;
}

void LabelTest::labelTooLongForItsRoomShowsWholeCaptionInToolTip()
{
    QFETCH(QString, caption);
    QFETCH(bool, cut);

    QWidget table;
    table.resize(120, 40);
    Label label(QStringLiteral("..."), Label::Sizing::ToCaption, &table);
    label.move(60, 10);
    label.setCaption(caption);

    QCOMPARE(label.text(), caption);
    QCOMPARE(label.width() > 60, cut);
    QCOMPARE(label.toolTip(), cut ? caption : QString());
}

void LabelTest::settingTheShownCaptionChangesNothing()
{
    QWidget table;
    table.resize(200, 40);
    Label label(QStringLiteral("27"), Label::Sizing::ToCaption, &table);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QCoreApplication::processEvents();

    PaintEventCounter paints(&label);
    label.setCaption(QStringLiteral("27"));
    QCoreApplication::processEvents();
    QCOMPARE(paints.count, 0);

    label.setCaption(QStringLiteral("343"));
    QTRY_COMPARE(paints.count, 1);
}

QTEST_MAIN(LabelTest)
#include "tst_label.moc"
