// SPDX-License-Identifier: GPL-3.0-or-later
// The labels: a value too long for its room, and captions that do not change.

#include "testhelpers.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"

#include <QTest>

class LabelTest : public QObject
{
    Q_OBJECT

private slots:
    void labelTooLongForItsRoomShowsWholeCaptionInToolTip_data();
    void labelTooLongForItsRoomShowsWholeCaptionInToolTip();
    void settingTheShownCaptionChangesNothing();
    void dimmedShowsNoBoxMarkedHasRoom();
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

// On a grey panel: a dimmed caption fades into the panel with no lighter box
// around it, a dimmed swatch fades towards the panel; a marked caption's
// frame keeps clear of its digits.
void LabelTest::dimmedShowsNoBoxMarkedHasRoom()
{
    const QColor grey(240, 240, 240);
    Panel panel(grey, nullptr);
    panel.resize(200, 100);
    auto *value = new Label(QStringLiteral("343"), Label::Sizing::ToCaption, &panel);
    value->move(60, 40);
    auto *swatch = new Label(QStringLiteral("b³"), Label::Sizing::Fixed, &panel);
    fillBackground(swatch, QColor(0, 0, 255));
    swatch->setGeometry(8, 8, 40, 20);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    // The rows of the caption above and below its text: panel grey only.
    const auto panelOnlyAround = [&](const QImage &shot, const QRect &area) {
        for (int x = area.left(); x <= area.right(); ++x)
            for (int y : {area.top(), area.bottom()})
                if (shot.pixel(x, y) != grey.rgb())
                    return false;
        return true;
    };
    value->setEmphasis(Label::Emphasis::Dimmed);
    swatch->setEmphasis(Label::Emphasis::Dimmed);
    QImage shot = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(panelOnlyAround(shot, value->geometry()));
    const QColor faded = shot.pixel(swatch->geometry().topLeft() + QPoint(1, 1));
    QVERIFY2(faded.blue() < 255 && faded.red() > 100 && faded.red() < 240, qPrintable(faded.name()));

    // Marked: the frame stands outside the caption, with room between.
    value->setEmphasis(Label::Emphasis::Marked);
    shot = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(QColor(shot.pixel(value->geometry().topLeft())), grey); // the caption's own area is clear at its corner
    QRect frame;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 50; x < shot.width(); ++x)
            if (QColor(shot.pixel(x, y)).lightness() < 100 && !value->geometry().contains(x, y))
                frame |= QRect(x, y, 1, 1);
    QVERIFY(frame.isValid());
    QVERIFY2(frame.left() <= value->x() - 3 && frame.right() >= value->geometry().right() + 3
                 && frame.top() <= value->y() - 3 && frame.bottom() >= value->geometry().bottom() + 3,
             qPrintable(QStringLiteral("frame %1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
    QCOMPARE(value->accessibleDescription(), QStringLiteral("hervorgehoben"));

    value->setEmphasis(Label::Emphasis::Normal);
    shot = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(panelOnlyAround(shot, value->geometry().adjusted(-6, -6, 6, 6)));
}

QTEST_MAIN(LabelTest)
#include "tst_label.moc"
