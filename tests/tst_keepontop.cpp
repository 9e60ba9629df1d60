// SPDX-License-Identifier: GPL-3.0-or-later
// A window just opened stays on top until the user turns to another window:
// the window it was opened from taking the keyboard back by itself gives it
// back once; after a click there, another window, or the opened one closed,
// nothing is undone.

#include "testhelpers.h"
#include "platform/keepontop.h"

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
    void openedAgainKeepsOneWatch();
};

namespace {

enum class Before { Nothing, KeyInOpened, ClickInOpened, ClickInOpener, AnotherWindow, OpenedClosed };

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
    QTest::newRow("after a key in the opened window") << Before::KeyInOpened << true;
    QTest::newRow("after a click in the opened window") << Before::ClickInOpened << true;
    QTest::newRow("after a click in the first window") << Before::ClickInOpener << false;
    QTest::newRow("after a window the opened one opened") << Before::AnotherWindow << false;
    QTest::newRow("after the opened window closed") << Before::OpenedClosed << false;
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
    case Before::KeyInOpened:
        QTest::keyClick(opened, Qt::Key_Tab);
        break;
    case Before::ClickInOpened:
        QTest::mouseClick(opened, Qt::LeftButton);
        break;
    case Before::ClickInOpener:
        QTest::mouseClick(&opener, Qt::LeftButton);
        break;
    case Before::AnotherWindow:
        dialog.show();
        activate(dialog);
        break;
    case Before::OpenedClosed:
        opened->close();
        break;
    }

    opener.activateWindow();
    QWidget *const expected = openedGetsItBack ? opened : &opener;
    // The opener may have the keyboard for a moment before it is given back.
    QTRY_COMPARE(QApplication::activeWindow(), expected);
    QTest::qWait(50);
    QCOMPARE(QApplication::activeWindow(), expected);
    QCOMPARE(opened->isVisible(), before != Before::OpenedClosed);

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

void KeepOnTopTest::openedAgainKeepsOneWatch()
{
    QWidget opener;
    auto *opened = new QWidget(&opener, Qt::Window);
    new KeepOnTop(opened, &opener);
    new KeepOnTop(opened, &opener);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(opened->findChildren<KeepOnTop *>().size(), 1);
}

QTEST_MAIN(KeepOnTopTest)
#include "tst_keepontop.moc"
