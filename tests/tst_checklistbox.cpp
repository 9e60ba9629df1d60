// SPDX-License-Identifier: GPL-3.0-or-later
// The check list: two columns filled top to bottom, clicks and the space bar.

#include "testhelpers.h"
#include "toolkit/checklistbox.h"

#include <QSignalSpy>
#include <QTest>

// Shows a list of nine checked items in two columns and checks its layout and its answer to mouse
// and keyboard. Every test builds its own ShownCheckList, which waits until the list is exposed,
// because item positions and mouse clicks depend on a laid-out widget. What matters to users of
// the list is the listClicked signal: it comes after a toggle, and also for a click that toggles
// nothing.
class CheckListBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void checkListFillsColumnsTopToBottom();
    void clickOnCheckBoxTogglesBeforeClickEvent();
    void clickBesideCheckBoxOnlyClicks();
    void spaceBarTogglesAndClicks();
};

namespace {

const QStringList nineItems{"Würfel a³",    "1.Quader a²b", "2.Quader a²b", "3.Quader a²b", "1.Quader ab²",
                            "2.Quader ab²", "3.Quader ab²", "Würfel b³",    "Beschriftung"};

// Checks every box before a test connects to the list, so signals from the setup are not counted
// and a first toggle always unchecks.
struct ShownCheckList
{
    ShownCheckList()
        : list(nineItems, 2, 14, nullptr)
    {
        list.setFrameShape(QFrame::NoFrame);
        // Without a frame the full height of 82 goes to the items: five rows of 14 take 70, and a
        // sixth would need 84.
        list.setGeometry(100, 100, 225, 82);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        for (int i = 0; i < list.count(); ++i)
            list.setChecked(i, true);
    }

    CheckListBox list;
};

} // namespace

void CheckListBoxTest::checkListFillsColumnsTopToBottom()
{
    ShownCheckList shown;
    const auto rectOf = [&](int item) { return shown.list.visualItemRect(shown.list.item(item)); };

    for (int item = 0; item < 9; ++item)
        QCOMPARE(rectOf(item).height(), 14);
    // Five rows in the first column, four in the second.
    for (int item = 1; item < 5; ++item) {
        QCOMPARE(rectOf(item).left(), rectOf(0).left());
        QCOMPARE(rectOf(item).top(), rectOf(item - 1).top() + 14);
    }
    QCOMPARE(rectOf(5).top(), rectOf(0).top());
    QVERIFY(rectOf(5).left() >= rectOf(0).right());
    // Items 5 to 8 stand beside items 0 to 3, so the last one is level with item 3.
    QCOMPARE(rectOf(8).top(), rectOf(3).top());
    QCOMPARE(rectOf(8).left(), rectOf(5).left());
}

void CheckListBoxTest::clickOnCheckBoxTogglesBeforeClickEvent()
{
    ShownCheckList shown;
    // Records the state at the moment of the signal. A signal sent before the toggle would record
    // true first.
    QList<bool> checkedAtClick;
    connect(&shown.list, &CheckListBox::listClicked, this,
            [&] { checkedAtClick << shown.list.isChecked(0); });

    QTest::mouseClick(shown.list.viewport(), Qt::LeftButton, {}, checkBoxCentre(&shown.list, 0));
    QCOMPARE(shown.list.isChecked(0), false);
    QCOMPARE(checkedAtClick, QList<bool>{false});

    QTest::mouseClick(shown.list.viewport(), Qt::LeftButton, {}, checkBoxCentre(&shown.list, 0));
    QCOMPARE(shown.list.isChecked(0), true);
    QCOMPARE(checkedAtClick, (QList<bool>{false, true}));
    for (int item = 1; item < 9; ++item)
        QVERIFY(shown.list.isChecked(item));
}

void CheckListBoxTest::clickBesideCheckBoxOnlyClicks()
{
    ShownCheckList shown;
    QSignalSpy clicks(&shown.list, &CheckListBox::listClicked);
    const QRect itemRect = shown.list.visualItemRect(shown.list.item(6));

    // 30 pixels right of the item's centre, still on the item but off its check box.
    QTest::mouseClick(shown.list.viewport(), Qt::LeftButton, {}, itemRect.center() + QPoint(30, 0));
    QCOMPARE(clicks.count(), 1);
    QVERIFY(shown.list.isChecked(6));
}

void CheckListBoxTest::spaceBarTogglesAndClicks()
{
    ShownCheckList shown;
    shown.list.setCurrentRow(8);
    QSignalSpy clicks(&shown.list, &CheckListBox::listClicked);

    QTest::keyClick(&shown.list, Qt::Key_Space);
    QCOMPARE(shown.list.isChecked(8), false);
    QCOMPARE(clicks.count(), 1);

    // Moving with an arrow key is not a click, so the count stays at 1.
    QTest::keyClick(&shown.list, Qt::Key_Down);
    QCOMPARE(clicks.count(), 1);
}

QTEST_MAIN(CheckListBoxTest)
#include "tst_checklistbox.moc"
