// SPDX-License-Identifier: GPL-3.0-or-later
// What the focused cube view answers to: keys that turn it, Home, its
// context menu and the About box.

#include "app/application.h"
#include "app/tfchem.h"
#include "testhelpers.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/paintbox.h"
#include "toolkit/spinedit.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

// Sends key presses and clicks to a shown TFchem window and reads the result from the texts of the
// angle fields Rx1, Rx2 and Rx3, from the menu and message boxes, and from how often PB7 reports a
// picture. init() builds a new window for each test and each data row and gives PB7 the focus, so
// a test starts from the start angles and nothing turned by an earlier one remains. Counting the
// pictures matters as much as the angles: one command has to give exactly one repaint, even when
// it changes three fields.
class ViewCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void init();
    void cleanup() { m_window.reset(); }

    // Qt Test finds the rows for a test through the slot of the same name with _data added, so the
    // two names have to change together.
    void keysTurnLikeADrag_data();
    void keysTurnLikeADrag();
    void heldKeyRepeats();
    void keysWithModifiersTurnNothing();
    void homeSetsTheStartAngles();
    void contextMenuOffersTheCommands();
    void faceOnViewsByKey_data();
    void faceOnViewsByKey();
    void shiftF10OpensTheMenu();
    void aboutNamesProgramLicenceAndQt();

private:
    std::unique_ptr<TFchem> m_window;
};

void ViewCommandsTest::init()
{
    // The expected texts such as "69,0" have a decimal comma, so the locale is set before the
    // window and its fields are built.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_window = std::make_unique<TFchem>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QApplication::setActiveWindow(m_window.get());
    m_window->PB7->setFocus();
    // The focus may arrive only after some events have been handled, so this waits instead of
    // checking once.
    QTRY_VERIFY(m_window->PB7->hasFocus());
}

void ViewCommandsTest::keysTurnLikeADrag_data()
{
    QTest::addColumn<int>("key");
    // The field's object name, by which the test looks it up with findChild().
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("start");
    QTest::addColumn<QString>("after");

    // Right and Down lower their angle, as a drag to the right or down does.
    QTest::newRow("Right: y-axis down") << int(Qt::Key_Right) << "Rx2" << 70.0 << "69,0";
    QTest::newRow("Left: y-axis up") << int(Qt::Key_Left) << "Rx2" << 70.0 << "71,0";
    QTest::newRow("Down: z-axis down") << int(Qt::Key_Down) << "Rx1" << 40.0 << "39,0";
    QTest::newRow("Up: z-axis up") << int(Qt::Key_Up) << "Rx1" << 40.0 << "41,0";
    QTest::newRow("Page Down: x-axis down") << int(Qt::Key_PageDown) << "Rx3" << 10.0 << "9,0";
    QTest::newRow("Page Up: x-axis up") << int(Qt::Key_PageUp) << "Rx3" << 10.0 << "11,0";
    QTest::newRow("tenths are kept") << int(Qt::Key_Left) << "Rx2" << 70.4 << "71,4";
    // 359.5 + 1 would be 360.5; the fraction is dropped at the wrap, so 0,0 is expected and not
    // 0,5.
    QTest::newRow("past 360 wraps to 0") << int(Qt::Key_Left) << "Rx2" << 359.5 << "0,0";
    // 1 - 1 is exactly 0, and on the way down that already counts as 360. The row below goes from
    // 0.5 to -0.5 and ends at 360,0 as well.
    QTest::newRow("down to 0 wraps to 360") << int(Qt::Key_Right) << "Rx2" << 1.0 << "360,0";
    QTest::newRow("below 0 wraps to 360") << int(Qt::Key_PageDown) << "Rx3" << 0.5 << "360,0";
}

void ViewCommandsTest::keysTurnLikeADrag()
{
    QFETCH(int, key);
    QFETCH(QString, field);
    QFETCH(double, start);

    TFchem &w = *m_window;
    auto *turned = w.findChild<SpinEdit *>(field);
    QVERIFY(turned);
    turned->setValue(start);
    // The two other angles are noted before the key is pressed, to show afterwards that the key
    // left them alone.
    const QStringList others = [&] {
        QStringList texts;
        for (const SpinEdit *angle : {w.Rx1, w.Rx2, w.Rx3})
            if (angle != turned)
                texts << angle->text();
        return texts;
    }();
    // Created after setValue(), so a picture drawn for the start value is not counted.
    QSignalSpy shown(w.PB7, &PaintBox::pictureShown);

    QTest::keyClick(w.PB7, Qt::Key(key));
    // QTEST compares with the "after" column of the current row, which is why that column is not
    // fetched above.
    QTEST(turned->text(), "after");
    QCOMPARE(shown.count(), 1);
    QStringList othersAfter;
    for (const SpinEdit *angle : {w.Rx1, w.Rx2, w.Rx3})
        if (angle != turned)
            othersAfter << angle->text();
    QCOMPARE(othersAfter, others);
    QVERIFY(w.PaintEnabled);
}

void ViewCommandsTest::heldKeyRepeats()
{
    TFchem &w = *m_window;
    QSignalSpy shown(w.PB7, &PaintBox::pictureShown);
    // A held key arrives as repeated presses, each one degree and one picture.
    for (int repeat = 0; repeat < 5; ++repeat) {
        // The first press is an ordinary one; the four after it carry the auto-repeat flag, and no
        // release comes between them.
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), repeat > 0);
        QApplication::sendEvent(w.PB7, &held);
    }
    // Five presses of one degree each take the start angle from 70 to 65.
    QCOMPARE(w.Rx2->text(), QStringLiteral("65,0"));
    QCOMPARE(shown.count(), 5);
}

void ViewCommandsTest::keysWithModifiersTurnNothing()
{
    TFchem &w = *m_window;
    QSignalSpy shown(w.PB7, &PaintBox::pictureShown);
    QTest::keyClick(w.PB7, Qt::Key_Right, Qt::ControlModifier);
    // A plain letter that has no command on the view must be as harmless as Ctrl+Right.
    QTest::keyClick(w.PB7, Qt::Key_A);
    QCOMPARE(w.Rx2->text(), QStringLiteral("70,0"));
    QCOMPARE(shown.count(), 0);
}

void ViewCommandsTest::homeSetsTheStartAngles()
{
    TFchem &w = *m_window;
    // None of the three values is a start angle, so Home has to change each field to pass.
    w.Rx1->setValue(123.4);
    w.Rx2->setValue(0);
    w.Rx3->setValue(359.9);
    QSignalSpy shown(w.PB7, &PaintBox::pictureShown);

    QTest::keyClick(w.PB7, Qt::Key_Home);
    QCOMPARE(w.Rx1->text(), QStringLiteral("40,0"));
    QCOMPARE(w.Rx2->text(), QStringLiteral("70,0"));
    QCOMPARE(w.Rx3->text(), QStringLiteral("0,0"));
    QCOMPARE(shown.count(), 1);

    // Home in an input field is the field's own key.
    w.E35->setFocus();
    // 10 differs from the start angle 70, so a Home that reached the view would show up here.
    w.Rx2->setValue(10);
    QTest::keyClick(w.E35, Qt::Key_Home);
    QCOMPARE(w.Rx2->text(), QStringLiteral("10,0"));
}

void ViewCommandsTest::contextMenuOffersTheCommands()
{
    TFchem &w = *m_window;
    QWindow *window = w.windowHandle();
    // Clicking the QWindow takes Qt's window-system path, on which a right click also yields a
    // context menu event. A click sent straight to the widget would stay a mouse event.
    QTest::mouseClick(window, Qt::RightButton, {}, w.PB7->mapTo(&w, QPoint(300, 300)));
    QTRY_VERIFY(w.viewMenu()->isVisible());
    QStringList entries;
    for (const QAction *action : w.viewMenu()->actions())
        if (!action->isSeparator())
            entries << action->text() + QLatin1Char(' ') + action->shortcut().toString();
    // Each entry is text, space, shortcut, so one without a shortcut ends in a space. The order
    // counts too.
    QCOMPARE(entries, (QStringList{"Auseinanderziehen +", "Zusammenschieben -", "Aufbau zeigen ", "Einheitsquadrate ",
                                   "Beschriftung mit Termen … ", "Üben … U", "Bild kopieren Ctrl+C", "Bild speichern … Ctrl+S",
                                   "Arbeitsblatt drucken … Ctrl+P", "Arbeitsblatt als PDF speichern … ",
                                   "Arbeitsblätter … ", "Präsentation F11",
                                   "Ansicht ", "Bild beschreiben Shift+D", "Weitere Formeln ", "Sprache ", "Über Tessaron F1"}));
    w.viewMenu()->hide();

    // The views in their submenu, the start view among them.
    const QList<QAction *> actions = w.viewMenu()->actions();
    const auto views = std::find_if(actions.begin(), actions.end(), [](const QAction *action) {
        return action->text() == QStringLiteral("Ansicht");
    });
    // The end check has to come first, since the iterator may only be dereferenced when an entry
    // was found.
    QVERIFY(views != actions.end() && (*views)->menu());
    QStringList viewEntries;
    for (const QAction *action : (*views)->menu()->actions())
        viewEntries << action->text() + QLatin1Char(' ') + action->shortcut().toString();
    QCOMPARE(viewEntries, (QStringList{"Startansicht Home", "Von vorn V", "Von oben O", "Von rechts R"}));
    w.Rx2->setValue(12);
    (*views)->menu()->actions().first()->trigger();
    QCOMPARE(w.Rx2->text(), QStringLiteral("70,0"));
}

void ViewCommandsTest::faceOnViewsByKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("angles"); // x, y, z

    QTest::newRow("from the front") << int(Qt::Key_V) << QStringList{"0,0", "90,0", "0,0"};
    QTest::newRow("from above") << int(Qt::Key_O) << QStringList{"270,0", "90,0", "0,0"};
    QTest::newRow("from the right") << int(Qt::Key_R) << QStringList{"0,0", "180,0", "0,0"};
    QTest::newRow("the start view") << int(Qt::Key_Home) << QStringList{"0,0", "70,0", "40,0"};
}

// One key on the focused view, one repaint, the cube face on.
void ViewCommandsTest::faceOnViewsByKey()
{
    QFETCH(int, key);
    QFETCH(QStringList, angles);

    TFchem &w = *m_window;
    // Angles that occur in no row, so each of the three fields has to be set by the key.
    w.Rx1->setValue(12.3);
    w.Rx2->setValue(45.6);
    w.Rx3->setValue(7.8);
    QSignalSpy shown(w.PB7, &PaintBox::pictureShown);
    QTest::keyClick(w.PB7, Qt::Key(key));
    // The rows list x, y, z, which are Rx3, Rx2, Rx1: the start view reads 0, 70, 40.
    QCOMPARE((QStringList{w.Rx3->text(), w.Rx2->text(), w.Rx1->text()}), angles);
    QCOMPARE(shown.count(), 1);

    // A letter typed into a field stays the field's.
    w.E35->setFocus();
    w.Rx2->setValue(10);
    QTest::keyClick(w.E35, Qt::Key(key));
    QCOMPARE(w.Rx2->text(), QStringLiteral("10,0"));
}

void ViewCommandsTest::shiftF10OpensTheMenu()
{
    TFchem &w = *m_window;
    QTest::keyClick(w.PB7, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(w.viewMenu()->isVisible());
    w.viewMenu()->hide();
}

void ViewCommandsTest::aboutNamesProgramLicenceAndQt()
{
    TFchem &w = *m_window;
    QString text;
    QString title;
    // The box opens at once and waits for its OK without holding up the program.
    QTest::keyClick(w.PB7, Qt::Key_F1);
    QTRY_COMPARE(visibleMessageBoxes().size(), 1);
    QMessageBox *box = visibleMessageBoxes().first();
    QVERIFY(box->isModal());
    // Text and title are copied while the box is open; the checks after accept() no longer need
    // it.
    text = box->text();
    title = box->windowTitle();
    QVERIFY(!box->iconPixmap().isNull()); // the program's icon, as QMessageBox::about() shows it
    box->accept();
    QTRY_VERIFY(visibleMessageBoxes().isEmpty());
    QCOMPARE(title, QStringLiteral("Über Tessaron"));
    QVERIFY(text.contains(QStringLiteral("Tessaron 0.1")));
    QVERIFY(text.contains(QStringLiteral("GPL-3.0-or-later")));
    // qVersion() is the Qt version running, which can differ from the one compiled against.
    QVERIFY(text.contains(QString::fromLatin1(qVersion())));
    QVERIFY(text.contains(QStringLiteral("(a+b)³")));
}

QTEST_MAIN(ViewCommandsTest)
#include "tst_viewcommands.moc"
