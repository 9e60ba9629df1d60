// SPDX-License-Identifier: GPL-3.0-or-later
// A window just opened stays on top until the user acts: the window it was
// opened from taking the keyboard back by itself gives it back once; after a
// key, a click or another window, nothing is undone.

#include "testhelpers.h"
#include "toolkit/keepontop.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

class KeepOnTopTest : public QObject
{
    Q_OBJECT

private slots:
    void openerTakingTheKeyboardBack_data();
    void openerTakingTheKeyboardBack();
    void endsWithTheOpenedWindow();
};

namespace {

enum class Before { Nothing, KeyPress, MouseClick, AnotherWindow };

void activate(QWidget &window)
{
    window.raise();
    window.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &window);
}

} // namespace

void KeepOnTopTest::openerTakingTheKeyboardBack_data()
{
    QTest::addColumn<Before>("before");
    QTest::addColumn<bool>("openedGetsItBack");

    QTest::newRow("by itself") << Before::Nothing << true;
    QTest::newRow("after a key in the opened window") << Before::KeyPress << false;
    QTest::newRow("after a click in the opened window") << Before::MouseClick << false;
    QTest::newRow("after a window the opened one opened") << Before::AnotherWindow << false;
}

void KeepOnTopTest::openerTakingTheKeyboardBack()
{
    QFETCH(Before, before);
    QFETCH(bool, openedGetsItBack);

    QWidget opener;
    opener.setWindowTitle(QStringLiteral("first"));
    opener.show();
    activate(opener);
    auto *opened = new QWidget(&opener, Qt::Window);
    opened->setWindowTitle(QStringLiteral("opened"));
    opened->show();
    activate(*opened);
    new KeepOnTop(opened, &opener);

    QWidget dialog(opened, Qt::Window);
    switch (before) {
    case Before::Nothing:
        break;
    case Before::KeyPress:
        QTest::keyClick(opened, Qt::Key_Tab);
        break;
    case Before::MouseClick:
        QTest::mouseClick(opened, Qt::LeftButton);
        break;
    case Before::AnotherWindow:
        dialog.show();
        activate(dialog);
        break;
    }

    opener.activateWindow();
    QWidget *const expected = openedGetsItBack ? opened : &opener;
    // The opener may have the keyboard for a moment before it is given back.
    QTRY_COMPARE(QApplication::activeWindow(), expected);
    QTest::qWait(50);
    QCOMPARE(QApplication::activeWindow(), expected);

    // Given back once only: the opener activated again keeps the keyboard.
    opener.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &opener);
}

void KeepOnTopTest::endsWithTheOpenedWindow()
{
    QWidget opener;
    opener.show();
    activate(opener);
    QPointer<QWidget> opened = new QWidget(&opener, Qt::Window);
    opened->show();
    activate(*opened);
    QPointer<KeepOnTop> keeper = new KeepOnTop(opened, &opener);

    delete opened;
    QVERIFY(!keeper);
    opener.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &opener);
}

QTEST_MAIN(KeepOnTopTest)
#include "tst_keepontop.moc"
