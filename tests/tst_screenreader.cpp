// SPDX-License-Identifier: GPL-3.0-or-later
// The controls' part in what a screen reader hears: the text of an edit
// field as one run, announcements and their pace, the rows of a reading
// list. (Events reach a screen reader only over a real accessibility bus:
// tests/e2e/test_screen_reader.py hears them through Orca.)

#include "accessibility/announcer.h"
#include "accessibility/lineeditaccessible.h"
#include "accessibility/readinglist.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

class ScreenReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installLineEditAccessibility(); }

    void fieldTextIsOneRun_data();
    void fieldTextIsOneRun();
    void fieldStatesAndEditing();
    void announcementIsANotificationThatAppears();
    void pacedAnnouncementsKeepTheNewest();
    void readingListRowsOverTheTable();
};

void ScreenReaderTest::fieldTextIsOneRun_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");

    QTest::newRow("at the start") << "3" << 0 << 0 << 1;
    QTest::newRow("at the end, where the caret is") << "3" << 1 << 0 << 1;
    QTest::newRow("inside a longer text") << "1E103" << 2 << 0 << 5;
    QTest::newRow("empty") << "" << 0 << 0 << 0;
    QTest::newRow("beyond the end") << "35" << 3 << -1 << -1;
}

// Orca speaks a line run by run: a run of nothing left the field unread.
void ScreenReaderTest::fieldTextIsOneRun()
{
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(int, start);
    QFETCH(int, end);

    QLineEdit field(text);
    QAccessibleTextInterface *textInterface = QAccessible::queryAccessibleInterface(&field)->textInterface();
    QVERIFY(textInterface);
    int runStart = -2, runEnd = -2;
    QCOMPARE(textInterface->attributes(offset, &runStart, &runEnd), QString());
    QCOMPARE(runStart, start);
    QCOMPARE(runEnd, end);
    QCOMPARE(textInterface->characterCount(), text.size());
    QCOMPARE(textInterface->text(0, int(text.size())), text);
}

void ScreenReaderTest::fieldStatesAndEditing()
{
    QLineEdit field(QStringLiteral("70,0"));
    field.setAccessibleName(QStringLiteral("Drehung um y-Achse in °"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&field);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Drehung um y-Achse in °"));
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("70,0"));
    QVERIFY(accessible->state().editable);
    QVERIFY(accessible->editableTextInterface());

    field.setSelection(1, 2);
    int start = 0, end = 0;
    accessible->textInterface()->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(1, 3));
    QCOMPARE(accessible->textInterface()->selectionCount(), 1);

    accessible->editableTextInterface()->replaceText(0, 2, QStringLiteral("45"));
    QCOMPARE(field.text(), QStringLiteral("45,0"));
    accessible->editableTextInterface()->deleteText(2, 4);
    QCOMPARE(field.text(), QStringLiteral("45"));

    field.setReadOnly(true);
    QVERIFY(accessible->state().readOnly);
    QVERIFY(!accessible->state().editable);
    QVERIFY(!accessible->editableTextInterface());
}

void ScreenReaderTest::announcementIsANotificationThatAppears()
{
    QWidget window;
    auto *announcer = new Announcer(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(announcer);
    QCOMPARE(accessible->role(), QAccessible::Notification);
    // It takes no room, paints nothing and takes no focus.
    QCOMPARE(announcer->size(), QSize(0, 0));
    QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
    QVERIFY(announcer->isHidden());

    announcer->announce(QStringLiteral("Summe 59319"));
    QVERIFY(announcer->isVisible());
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Summe 59319"));
    QCOMPARE(announcer->lastMessage(), QStringLiteral("Summe 59319"));
}

void ScreenReaderTest::pacedAnnouncementsKeepTheNewest()
{
    QWidget window;
    auto *announcer = new Announcer(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    announcer->announcePaced(QStringLiteral("first"));
    announcer->announcePaced(QStringLiteral("second"));
    announcer->announcePaced(QStringLiteral("third"));
    QCOMPARE(announcer->lastMessage(), QStringLiteral("first"));
    QTest::qWait(300);
    QCOMPARE(announcer->lastMessage(), QStringLiteral("first"));
    QTRY_COMPARE_WITH_TIMEOUT(announcer->lastMessage(), QStringLiteral("third"), 3000);
    // An announcement not paced is spoken at once.
    announcer->announce(QStringLiteral("now"));
    QCOMPARE(announcer->lastMessage(), QStringLiteral("now"));
}

void ScreenReaderTest::readingListRowsOverTheTable()
{
    QWidget window;
    auto *list = new ReadingList({32, 32, 68}, &window);
    list->setGeometry(0, 30, 200, 132);
    list->setRowText(0, QStringLiteral("a³: 27"));
    list->setRowText(1, QStringLiteral("3a²b: 108"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(list);
    QCOMPARE(accessible->role(), QAccessible::List);
    QCOMPARE(accessible->childCount(), 3);
    QCOMPARE(accessible->child(1)->text(QAccessible::Name), QStringLiteral("3a²b: 108"));
    // Reached by Tab only; the mouse goes through to the table beneath.
    QCOMPARE(list->focusPolicy(), Qt::TabFocus);
    QVERIFY(list->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Rows as tall as asked and as wide as the list.
    QCOMPARE(list->visualItemRect(list->item(2)).height(), 68);
    QCOMPARE(list->visualItemRect(list->item(0)).width(), list->viewport()->width());

    // Without the focus it paints nothing over what lies beneath; with it,
    // a frame around the current row and nothing inside.
    window.setAutoFillBackground(true);
    QPalette green = window.palette();
    green.setColor(QPalette::Window, Qt::green);
    window.setPalette(green);
    list->clearFocus();
    QImage shown = window.grab().toImage();
    for (const QPoint &p : {QPoint(100, 60), QPoint(100, 45), QPoint(1, 31), QPoint(100, 150)})
        QCOMPARE(shown.pixelColor(p), QColor(Qt::green));
    list->setFocus();
    shown = window.grab().toImage();
    QCOMPARE(shown.pixelColor(100, 60), list->palette().color(QPalette::Highlight));
    QCOMPARE(shown.pixelColor(100, 45), QColor(Qt::green));
    QCOMPARE(shown.pixelColor(100, 150), QColor(Qt::green));
}

QTEST_MAIN(ScreenReaderTest)
#include "tst_screenreader.moc"
