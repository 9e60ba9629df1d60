// SPDX-License-Identifier: GPL-3.0-or-later
// The window of (a+b+c)³: opened from the first window's menu, its start,
// one repaint a change, the drag, the ticks, the check list, errors, and the
// classroom functions reached through the same keys and menu.

#include "app/application.h"
#include "app/tfchem.h"
#include "formula/floatingpoint.h"
#include "identity/catalogue.h"
#include "identity/tablevalues.h"
#include "lesson/picturebuild.h"
#include "lesson/keyturning.h"
#include "lesson/formulamenu.h"
#include "lesson/lesson.h"
#include "lesson/lessonwindow.h"
#include "lesson/pictureout.h"
#include "lesson/presentation.h"
#include "lesson/takeapart.h"
#include "lesson/unitsquares.h"
#include "lesson/worksheetout.h"
#include "picture/boxcolours.h"
#include "picture/pictureexport.h"
#include "testhelpers.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/checklistbox.h"
#include "toolkit/errorreport.h"
#include "toolkit/intervaltimer.h"
#include "toolkit/label.h"
#include "textbridge/numbertext.h"
#include "toolkit/paintbox.h"
#include "toolkit/spinedit.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <random>
#include <set>

namespace {

// Asks Qt's accessibility layer, as a screen reader does, not the widget's own property. An object
// with no accessible interface gives an empty string, so the caller's comparison fails instead of
// following a null pointer.
QString accessibleName(QObject *object)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(object);
    return interface ? interface->text(QAccessible::Name) : QString();
}

// The value column from top to bottom. The order matters to callers: rows 0 to 9 are the ten
// terms, row 10 is the sum and row 11 the cube of the sum.
QStringList tableTexts(const LessonWindow &w)
{
    QStringList texts;
    for (const Label *value : w.controls().rowValues)
        texts << value->text();
    return texts;
}

// True at the first pixel of exactly this colour; a blended shade does not count. Alpha is forced
// to opaque on both sides, so a colour constant matches with or without its alpha byte.
bool pictureHas(const QImage &picture, QRgb colour)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if ((picture.pixel(x, y) | 0xff000000u) == (colour | 0xff000000u))
                return true;
    return false;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init() before and cleanup()
// after each test, so no test sees what another typed or turned. A slot ending in _data fills the
// rows for the test of the same name.
class TrinomialWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test. Test mode comes first, so that paths QStandardPaths gives
    // during the set-up are already the test locations and not the user's own.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        setUpApplication();
    }
    void init();
    void cleanup();

    void openedFromTheFirstWindowsMenu();
    void startState();
    void tableIsReadAsTheFirstWindowsIs();
    void oneRepaintPerInputChange_data();
    void oneRepaintPerInputChange();
    void checkListHidesAGroup();
    void noCubeWithoutPositiveSummands_data();
    void noCubeWithoutPositiveSummands();
    void oneBoxPerErrorAndTheTableKeepsWhatWasShown();
    void dragTurnsAsInTheFirstWindow();
    void simulationTicksAsInTheFirstWindow();
    void viewKeysAndMenu();
    void buildGroupByGroupWithItsRowMarked();
    void unitSquaresForWholeSummandsOnly();
    void pictureSavedAsTheViewShowsIt();
    void worksheetShowsTheTrinomial();
    void presentationKeepsTheLayoutSize();
    void randomSessionKeepsTableAndPictureTrue();
    void theFirstWindowsIdentityInALessonWindow();

private:
    // Kept out of the slots section, since Qt Test would otherwise take it for a test.
    LessonWindow &window();

    // Lives for one test: made in init(), destroyed in cleanup(). Lesson windows are reached
    // through it, so a reference from window() must not be kept beyond the test.
    std::unique_ptr<TFchem> m_first;
};

// The German locale is set before the window is made, because the tests expect the decimal comma,
// as in "70,0". A new first window has no lesson window yet, which openedFromTheFirstWindowsMenu()
// checks.
void TrinomialWindowTest::init()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_first = std::make_unique<TFchem>();
}

void TrinomialWindowTest::cleanup()
{
    m_first.reset();
}

// Opened as a user opens it, from the first window's menu, and on the screen.
LessonWindow &TrinomialWindowTest::window()
{
    // The menu entry is triggered only while no lesson window exists, so a further call in the
    // same test gives the same window with its typed values and angles.
    if (!m_first->lessonWindow(trinomialCube()))
        m_first->formulaEntry(trinomialCube())->trigger();
    LessonWindow *w = m_first->lessonWindow(trinomialCube());
    if (!w->isVisible())
        w->show();
    // The result is dropped on purpose: QVERIFY leaves its function with a bare return, which a
    // function returning a reference cannot use. A window that is not exposed in time therefore
    // does not fail the test here.
    [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(w);
    return *w;
}

void TrinomialWindowTest::openedFromTheFirstWindowsMenu()
{
    m_first->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_first.get()));
    QVERIFY(!m_first->lessonWindow(trinomialCube()));
    // In the submenu "Weitere Formeln", the last of its entries.
    const QList<QAction *> menuEntries = m_first->viewMenu()->actions();
    // The submenu is found by its visible German text, so a changed wording or another language
    // makes the search end at end(). That is checked before the iterator is used.
    const auto more = std::find_if(menuEntries.begin(), menuEntries.end(),
                                   [](const QAction *action) { return action->text() == QStringLiteral("Weitere Formeln"); });
    QVERIFY(more != menuEntries.end());
    QVERIFY((*more)->menu());
    // Compares the action objects, not their texts: the entry in the submenu must be the very one
    // formulaEntry() hands out.
    QCOMPARE((*more)->menu()->actions().constLast(), m_first->formulaEntry(trinomialCube()));
    QCOMPARE(m_first->formulaEntry(trinomialCube())->text(), QStringLiteral("(a+b+c)³ …"));

    m_first->formulaEntry(trinomialCube())->trigger();
    LessonWindow *w = m_first->lessonWindow(trinomialCube());
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Qt adds " — Tessaron" on the title bar.
    QCOMPARE(w->windowTitle(), QStringLiteral("(a+b+c)³"));
    QCOMPARE(accessibleName(w), QStringLiteral("Tessaron – (a+b+c)³"));
    QVERIFY(w->isWindow());

    // Opened again: the same window, with what was typed in it.
    w->controls().summandFields[2]->setText(QStringLiteral("5"));
    // Closing only hides the window. The pointer w stays valid, which the comparison after the
    // second trigger relies on, and the 5 typed for c is still there.
    w->close();
    QVERIFY(!w->isVisible());
    QVERIFY(m_first->isVisible()); // closing it leaves the first window
    m_first->formulaEntry(trinomialCube())->trigger();
    QCOMPARE(m_first->lessonWindow(trinomialCube()), w);
    QVERIFY(w->isVisible());
    QCOMPARE(w->controls().summandFields[2]->text(), QStringLiteral("5"));
}

void TrinomialWindowTest::startState()
{
    LessonWindow &w = window();
    QCOMPARE(w.size(), QSize(950, 660));
    // Equal minimum and maximum mean that the user cannot resize the window.
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QCOMPARE(w.controls().view->size(), QSize(693, 660));
    QCOMPARE(w.controls().summandFields[0]->text(), QStringLiteral("3"));
    QCOMPARE(w.controls().summandFields[1]->text(), QStringLiteral("4"));
    QCOMPARE(w.controls().summandFields[2]->text(), QStringLiteral("2"));
    // For a, b, c = 3, 4, 2: the cubes 27, 64, 8, then 3a²b = 3·9·4 = 108, 3ab² = 3·3·16 = 144,
    // 3a²c = 54, 3ac² = 36, 3b²c = 96, 3bc² = 48 and 6abc = 144. They add up to 729, which is also
    // 9³.
    QCOMPARE(tableTexts(w), (QStringList{"27", "64", "8", "108", "144", "54", "36", "96", "48", "144", "729", "729"}));
    QCOMPARE(w.controls().xAngle->text(), QStringLiteral("0,0"));
    QCOMPARE(w.controls().yAngle->text(), QStringLiteral("70,0"));
    QCOMPARE(w.controls().zAngle->text(), QStringLiteral("40,0"));
    // Ten groups in the order of the table, then the labels as item 10. Item n is therefore also
    // group n for n below 10, which the clicks in the other tests use.
    QCOMPARE(w.controls().checkList->count(), 11);
    for (int item = 0; item < w.controls().checkList->count(); ++item)
        QVERIFY(w.controls().checkList->isChecked(item));
    QCOMPARE(w.controls().checkList->item(2)->text(), QStringLiteral("Würfel c³"));
    QCOMPARE(w.controls().checkList->item(9)->text(), QStringLiteral("Quader abc"));
    QCOMPARE(w.controls().checkList->item(10)->text(), QStringLiteral("Beschriftung"));
    QCOMPARE(w.controls().simulationButton->text(), QStringLiteral("Simulation"));
    QVERIFY(!w.controls().timer->isEnabled());
    QCOMPARE(w.controls().xStep->text(), QStringLiteral("1"));
    QCOMPARE(w.controls().yStep->text(), QStringLiteral("2"));
    QCOMPARE(w.controls().zStep->text(), QStringLiteral("1"));
    // The swatches in the colours of their boxes; every group in the picture
    // but b³, which the others hide at the start angles.
    QCOMPARE(w.controls().rowCaptions[2]->text(), QStringLiteral("c³"));
    QCOMPARE(w.controls().rowCaptions[2]->palette().color(w.controls().rowCaptions[2]->backgroundRole()), QColor(BoxColours::cubeC));
    QCOMPARE(w.controls().rowCaptions[9]->text(), QStringLiteral("6abc"));
    const QImage picture = w.controls().view->picture();
    QVERIFY(pictureHas(picture, BoxColours::cubeC));
    QVERIFY(pictureHas(picture, BoxColours::boxABC));
    QVERIFY(!pictureHas(picture, BoxColours::cubeB));
    // hasFocus() is true only in the active window, and a test may run where no window becomes
    // active. So it also counts when no widget at all has the focus, or when the window remembers
    // the field for a as its focus child.
    QVERIFY(w.controls().summandFields[0]->hasFocus() || QApplication::focusWidget() == nullptr || w.focusWidget() == w.controls().summandFields[0]);
}

// A value label alone would be read as a bare number, so its accessible name joins the row's
// caption and the value: "a³: 27". The texts are compared whole, except for the view's
// description, where only the opening is fixed and the rest may vary.
void TrinomialWindowTest::tableIsReadAsTheFirstWindowsIs()
{
    LessonWindow &w = window();
    QCOMPARE(accessibleName(w.controls().rowValues[0]), QStringLiteral("a³: 27"));
    QCOMPARE(accessibleName(w.controls().rowValues[9]), QStringLiteral("6abc: 144"));
    QCOMPARE(accessibleName(w.controls().rowValues[10]), QStringLiteral("Summe: 729"));
    QCOMPARE(accessibleName(w.controls().rowValues[11]), QStringLiteral("(a+b+c)³: 729"));
    QCOMPARE(accessibleName(w.controls().summandFields[2]), QStringLiteral("c ="));
    QCOMPARE(accessibleName(w.controls().xAngle->textField()), QStringLiteral("Drehung um x-Achse in °"));
    QCOMPARE(accessibleName(w.controls().checkList), QStringLiteral("Darstellung von ..."));
    QCOMPARE(accessibleName(w.controls().view), QStringLiteral("Würfel (a+b+c)³"));
    QVERIFY(w.controls().view->accessibleDescription().startsWith(
        QStringLiteral("Würfel mit der Kantenlänge a+b+c = 9 (a = 3, b = 4, c = 2)")));
}

void TrinomialWindowTest::oneRepaintPerInputChange_data()
{
    QTest::addColumn<QString>("input");
    // These names are compared again in oneRepaintPerInputChange(). A name added here without a
    // branch there would fall through to the last one and click the check list.
    for (const char *input : {"a", "b", "c", "x angle", "y angle", "z angle", "check list"})
        QTest::newRow(input) << QString::fromLatin1(input);
}

void TrinomialWindowTest::oneRepaintPerInputChange()
{
    QFETCH(QString, input);
    LessonWindow &w = window();
    // The spy is created after the window has been shown, so the repaints of opening it are not
    // counted.
    QSignalSpy shown(w.controls().view, &PaintBox::pictureShown);
    if (input == "a")
        QTest::keyClick(w.controls().summandFields[0], Qt::Key_1);
    else if (input == "b")
        QTest::keyClick(w.controls().summandFields[1], Qt::Key_Backspace);
    else if (input == "c")
        QTest::keyClick(w.controls().summandFields[2], Qt::Key_5);
    else if (input == "x angle")
        QTest::mouseClick(w.controls().xAngle->upButton(), Qt::LeftButton);
    else if (input == "y angle")
        QTest::keyClick(w.controls().yAngle->textField(), Qt::Key_Down);
    else if (input == "z angle")
        QTest::mouseClick(w.controls().zAngle->upButton(), Qt::LeftButton);
    else
        QTest::mouseClick(w.controls().checkList->viewport(), Qt::LeftButton, {}, checkBoxCentre(w.controls().checkList, 0));
    // Read at once, without waiting: the picture must be shown while the input itself is handled.
    // A second repaint of the same change would give 2, a postponed one 0.
    QCOMPARE(shown.count(), 1);
}

void TrinomialWindowTest::checkListHidesAGroup()
{
    LessonWindow &w = window();
    QVERIFY(pictureHas(w.controls().view->picture(), BoxColours::cubeC));
    // Item 2 is the c³ group. The click goes to the centre of its check box, as a user's would, so
    // the path from the mouse to the repaint is tested and not just a setter.
    QTest::mouseClick(w.controls().checkList->viewport(), Qt::LeftButton, {}, checkBoxCentre(w.controls().checkList, 2));
    QVERIFY(!w.controls().checkList->isChecked(2));
    QVERIFY(!pictureHas(w.controls().view->picture(), BoxColours::cubeC));
    QVERIFY(pictureHas(w.controls().view->picture(), BoxColours::boxABC));
    // The description has to follow the check list as the picture does, or a listener would be
    // told of boxes that are not shown.
    QVERIFY(w.controls().view->accessibleDescription().contains(QStringLiteral("Quader abc")));
    QVERIFY(!w.controls().view->accessibleDescription().contains(QStringLiteral("Würfel c³")));
}

void TrinomialWindowTest::noCubeWithoutPositiveSummands_data()
{
    QTest::addColumn<QString>("c");
    QTest::newRow("zero") << "0";
    QTest::newRow("negative") << "-2";
    QTest::newRow("empty") << "";
}

void TrinomialWindowTest::noCubeWithoutPositiveSummands()
{
    QFETCH(QString, c);
    LessonWindow &w = window();
    w.controls().summandFields[2]->setText(c);
    const QImage picture = w.controls().view->picture();
    QVERIFY(!pictureHas(picture, BoxColours::cubeA));
    // Outlines and labels are black, so with no black pixel left nothing of the cube has been
    // drawn, not merely its fill colours.
    QVERIFY(!pictureHas(picture, qRgb(0, 0, 0)));
    QVERIFY(w.controls().view->accessibleDescription().startsWith(QStringLiteral("Kein Würfel: a, b und c")));
    // The table still shows the values.
    QCOMPARE(w.controls().rowValues[0]->text(), QStringLiteral("27"));
    // a³ and b³ do not depend on c, so 27 and 64 stay right for each of the three values of c, the
    // empty one included.
    QCOMPARE(w.controls().rowValues[1]->text(), QStringLiteral("64"));
}

// c³ overflows: the box says so once, a³ and b³ are new, the rest is what
// the table showed before; a corrected c shows everything again.
void TrinomialWindowTest::oneBoxPerErrorAndTheTableKeepsWhatWasShown()
{
    LessonWindow &w = window();
    // Created before the first change, so that no message box of this test escapes the count.
    BoxCounter boxes;
    w.controls().summandFields[0]->setText(QStringLiteral("2"));
    // (1E103)³ is 1E309, above the largest double of about 1.8E308. The rows before c³ are already
    // new by then: a³ shows 8 for a = 2. The c³ row keeps the 8 from c = 2.
    w.controls().summandFields[2]->setText(QStringLiteral("1E103"));
    // The box opens from the event loop and not inside setText(), so the test has to wait for it.
    QTRY_COMPARE(visibleMessageBoxes().size(), 1);
    QCOMPARE(visibleMessageBoxes().first()->text(), QStringLiteral("Gleitkommaüberlauf."));
    QCOMPARE(w.controls().rowValues[0]->text(), QStringLiteral("8"));
    QCOMPARE(w.controls().rowValues[2]->text(), QStringLiteral("8"));
    QCOMPARE(w.controls().rowValues[10]->text(), QStringLiteral("512")); // the sum for a, b, c = 2, 4, 2, shown before
    // More repaints of the same cause add no box.
    w.lesson()->errorReport()->run([&] { w.lesson()->repaint(); });
    w.controls().xAngle->setValue(5);
    // Still one after a direct repaint and a new angle, both of which meet the same overflow while
    // the box is open.
    QCOMPARE(boxes.shown, 1);
    visibleMessageBoxes().first()->accept();
    QTRY_VERIFY(visibleMessageBoxes().isEmpty());

    w.controls().summandFields[2]->setText(QStringLiteral("1"));
    QCOMPARE(w.controls().rowValues[2]->text(), QStringLiteral("1"));
    // (2 + 4 + 1)³ = 343: with c valid again the rows after c³ are brought up to date too.
    QCOMPARE(w.controls().rowValues[11]->text(), QStringLiteral("343"));
}

void TrinomialWindowTest::dragTurnsAsInTheFirstWindow()
{
    LessonWindow &w = window();
    QSignalSpy shown(w.controls().view, &PaintBox::pictureShown);
    QTest::mousePress(w.controls().view, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(w.controls().view, QPoint(108, 104));
    // Waits, since the picture need not be shown while the move is being handled. The release
    // below is at the same point, so it adds no turn.
    QTRY_COMPARE(shown.count(), 1);
    QTest::mouseRelease(w.controls().view, Qt::LeftButton, {}, QPoint(108, 104));
    // Against the motion, a degree for every four pixels.
    QCOMPARE(w.controls().yAngle->text(), QStringLiteral("68,0"));
    // The pointer went 8 pixels right and 4 down: 8 / 4 = 2 degrees off the y angle, 70 to 68, and
    // 4 / 4 = 1 degree off the z angle, 40 to 39.
    QCOMPARE(w.controls().zAngle->text(), QStringLiteral("39,0"));
    QCOMPARE(w.controls().xAngle->text(), QStringLiteral("0,0"));
}

void TrinomialWindowTest::simulationTicksAsInTheFirstWindow()
{
    LessonWindow &w = window();
    QTest::mouseClick(w.controls().simulationButton, Qt::LeftButton);
    QVERIFY(w.controls().timer->isEnabled());
    QCOMPARE(w.controls().simulationButton->text(), QStringLiteral("Stopp"));
    // Stopped again before the angles are looked at. The tick below is called directly, so the
    // result depends on exactly one tick and not on the clock.
    QTest::mouseClick(w.controls().simulationButton, Qt::LeftButton);
    QVERIFY(!w.controls().timer->isEnabled());

    QSignalSpy shown(w.controls().view, &PaintBox::pictureShown);
    w.lesson()->simulationTick();
    QCOMPARE(shown.count(), 1);
    // A fifth of each step a tick.
    QCOMPARE(w.controls().xAngle->text(), QStringLiteral("0,2"));
    QCOMPARE(w.controls().yAngle->text(), QStringLiteral("70,4"));
    // The steps are 1, 2 and 1, and a fifth of them is 0.2, 0.4 and 0.2, added to the start angles
    // 0, 70 and 40.
    QCOMPARE(w.controls().zAngle->text(), QStringLiteral("40,2"));
}

void TrinomialWindowTest::viewKeysAndMenu()
{
    LessonWindow &w = window();
    w.controls().view->setFocus();
    QSignalSpy shown(w.controls().view, &PaintBox::pictureShown);
    const QImage closed = w.controls().view->picture();
    QTest::keyClick(w.controls().view, Qt::Key_Plus);
    QCOMPARE(w.lesson()->takeApart()->step(), 1);
    QCOMPARE(shown.count(), 1);
    QVERIFY(w.controls().view->picture() != closed);
    QTest::keyClick(w.controls().view, Qt::Key_Minus);
    QCOMPARE(w.lesson()->takeApart()->step(), 0);
    // Compared pixel by pixel with the copy taken before: pulling apart and pushing together must
    // leave no remainder in the positions of the boxes.
    QCOMPARE(w.controls().view->picture(), closed);

    QTest::keyClick(w.controls().view, Qt::Key_Left);
    // One changed angle is enough, so the test does not fix which axis the Left key turns. Home
    // must then restore both.
    QVERIFY(w.controls().yAngle->text() != QStringLiteral("70,0") || w.controls().zAngle->text() != QStringLiteral("40,0"));
    QTest::keyClick(w.controls().view, Qt::Key_Home);
    QCOMPARE(w.controls().yAngle->text(), QStringLiteral("70,0"));
    QCOMPARE(w.controls().zAngle->text(), QStringLiteral("40,0"));

    QStringList entries;
    for (const QAction *action : w.lesson()->viewMenu()->actions())
        if (!action->isSeparator())
            entries << action->text();
    // The order counts as well as the texts. Separators were skipped above, so regrouping the menu
    // does not break this, while a new or renamed entry does.
    QCOMPARE(entries, (QStringList{"Auseinanderziehen", "Zusammenschieben", "Aufbau zeigen", "Einheitsquadrate", "Beschriftung mit Termen …",
                                   "Üben …", "Bild kopieren", "Bild speichern …", "Arbeitsblatt drucken …",
                                   "Arbeitsblatt als PDF speichern …", "Arbeitsblätter …", "Präsentation", "Ansicht",
                                   "Bild beschreiben", "Sprache", "Über Tessaron", "Fenster schließen"}));
}

// The ten groups come in in the order of the table, each row marked in turn;
// Space brings the next at once, and after the last the cube is whole.
void TrinomialWindowTest::buildGroupByGroupWithItsRowMarked()
{
    LessonWindow &w = window();
    // Kept to compare with the end of the build, which must lead back to exactly this picture.
    const QImage whole = w.controls().view->picture();
    w.controls().view->setFocus();
    w.lesson()->build()->start();
    QVERIFY(w.lesson()->build()->isRunning());
    for (int group = 0; group < 10; ++group) {
        QCOMPARE(w.lesson()->build()->frame().step, group);
        // Exactly one caption is marked at each step and the other nine are dimmed, so a mark left
        // over from the step before is caught.
        for (int row = 0; row < 10; ++row)
            QCOMPARE(w.controls().rowCaptions[std::size_t(row)]->emphasis(),
                     row == group ? Label::Emphasis::Marked : Label::Emphasis::Dimmed);
        QCOMPARE(w.controls().rowValues[10]->emphasis(), Label::Emphasis::Dimmed);
        QVERIFY(w.controls().view->accessibleDescription().contains(
            QStringLiteral("Aufbau: %1 kommt hinzu.").arg(w.controls().rowCaptions[std::size_t(group)]->text())));
        if (group == 0) {
            // Only a³ so far: none of the other colours.
            QVERIFY(!pictureHas(w.controls().view->picture(), BoxColours::cubeC));
            QVERIFY(!pictureHas(w.controls().view->picture(), BoxColours::boxABC));
        }
        // The tenth press, at group 9, has no group left to bring in and ends the build. That is
        // why isRunning() is checked only after the loop.
        QTest::keyClick(w.controls().view, Qt::Key_Space);
    }
    QVERIFY(!w.lesson()->build()->isRunning());
    QCOMPARE(w.controls().rowCaptions[0]->emphasis(), Label::Emphasis::Normal);
    QCOMPARE(w.controls().view->picture(), whole);
}

void TrinomialWindowTest::unitSquaresForWholeSummandsOnly()
{
    LessonWindow &w = window();
    QAction *action = w.lesson()->unitSquares()->action();
    // The action's state is brought up to date by prepareMenu(), which the test calls itself
    // because it never opens the menu. It is called again after c has changed.
    w.lesson()->unitSquares()->prepareMenu();
    QVERIFY(action->isEnabled());
    const QImage plain = w.controls().view->picture();
    action->setChecked(true);
    QVERIFY(w.controls().view->picture() != plain);
    QVERIFY(w.controls().view->accessibleDescription().contains(QStringLiteral("Einheitsquadrate")));

    w.controls().summandFields[2]->setText(QStringLiteral("2.5"));
    w.lesson()->unitSquares()->prepareMenu();
    QVERIFY(!action->isEnabled());
    QVERIFY(action->toolTip().contains(QStringLiteral("a, b und c")));
    // The test never unticks the action, so the squares have to go because of c = 2.5 alone: an
    // edge of that length does not divide into whole units.
    QVERIFY(!w.controls().view->accessibleDescription().contains(QStringLiteral("Einheitsquadrate")));
}

void TrinomialWindowTest::pictureSavedAsTheViewShowsIt()
{
    LessonWindow &w = window();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("trinom.png"));
    QVERIFY(w.lesson()->pictureOut()->saveTo(path, PictureExport{}));
    const QImage saved(path);
    QCOMPARE(saved.size(), QSize(693, 660));
    // QImage takes pictures of different formats as unequal, and one loaded from a PNG may have
    // another format than the view's. Both are brought to RGB32 first, so that only the colours
    // are compared.
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), w.controls().view->picture().convertToFormat(QImage::Format_RGB32));
}

void TrinomialWindowTest::worksheetShowsTheTrinomial()
{
    // Without the tool the PDF cannot be read back, so the test is skipped and not failed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils (pdftotext) is not installed; `make test` installs it");
    LessonWindow &w = window();
    // With c = 1,5 the sum is 8,5 and its cube 614,125, a number with decimals that shows the
    // comma in print. 108 comes up twice here: 3a²b = 3·9·4 and 6abc = 6·3·4·1,5.
    w.controls().summandFields[2]->setText(QStringLiteral("1,5"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Arbeitsblatt.pdf"));
    QVERIFY(w.lesson()->worksheetOut()->savePdfTo(path));
    QProcess pdftotext;
    // The last argument, "-", sends the text to standard output instead of a file.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                                                  QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    QString compact = text;
    // Blanks and line breaks in the extracted text depend on the layout of the page. With all of
    // them removed the searched texts must be written without blanks too; the failure messages
    // show the untouched text.
    compact.remove(QRegularExpression(QStringLiteral("\\s")));
    QVERIFY2(compact.contains(QStringLiteral("(a+b+c)³=a³+b³+c³+3a²b+3ab²+3a²c+3ac²+3b²c+3bc²+6abc")), qPrintable(text));
    // a, b, c as read, the ten terms, the sum and the cube: (3 + 4 + 1,5)³ = 614,125.
    for (const QString &expected : {QStringLiteral("a=3"), QStringLiteral("b=4"), QStringLiteral("c=1,5"),
                                    QStringLiteral("6abc"), QStringLiteral("108"), QStringLiteral("614,125")})
        QVERIFY2(compact.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text));
    QCOMPARE(compact.count(QStringLiteral("614,125")), 2); // "Summe" and "(a+b+c)³ ="
}

// F11 and Ctrl+C reach the first window's parts here too, for this window.
void TrinomialWindowTest::presentationKeepsTheLayoutSize()
{
    LessonWindow &w = window();
    // Key shortcuts go to the active window, so the lesson window is made active before F11.
    QApplication::setActiveWindow(&w);
    QTest::keyClick(&w, Qt::Key_F11);
    QTRY_VERIFY(w.lesson()->presentation()->isOn());
    QVERIFY(!m_first->presentation()->isOn());
    // The view fills more of the screen now, but the layout size and the picture must stay as they
    // were, or the picture would change with the screen.
    QCOMPARE(w.lesson()->viewLayoutSize(), QSize(693, 660));
    QCOMPARE(w.controls().view->picture().size(), QSize(693, 660));
    QTest::keyClick(&w, Qt::Key_F11);
    QTRY_VERIFY(!w.lesson()->presentation()->isOn());
    // The window system may restore the size a little later, hence the wait. Copying is tested
    // only after that, back in the normal view.
    QTRY_COMPARE(w.size(), QSize(950, 660));

    copyGivesTheShownPicture(w.controls().view);
}

// Random typing (extreme and malformed numbers among it), turning, the
// check list, the wheel and ticks: after every step that reported nothing,
// the table holds what the formula gives for the fields and the view the
// picture of its scene; a box that opened is closed, and the next correct
// input shows everything again.
void TrinomialWindowTest::randomSessionKeepsTableAndPictureTrue()
{
    LessonWindow &w = window();
    // A fixed seed repeats the same session on every run, so a failing step can be reproduced. One
    // more or one fewer call of random() changes everything that follows.
    std::mt19937 random(20261216);
    const QStringList texts{"3", "4", "2", "0", "-1", "", "2,5", "0.001", "12", "7x", "-", "0,1"};
    // Numbers that overflow a term, the model or the sum, now and then.
    const QStringList extremes{"1E103", "1E5120", "-1E5120", "1E-310", "1E200"};
    // 1E103 overflows when cubed and 1E200 already when squared, while 1E5120 is beyond a double
    // before any arithmetic. 1E-310 is the other end: 10 divided by a sum that small overflows.
    CapitalsEdit *const fields[] = {w.controls().summandFields[0], w.controls().summandFields[1], w.controls().summandFields[2]};
    SpinEdit *const angles[] = {w.controls().xAngle, w.controls().yAngle, w.controls().zAngle};
    int reported = 0, compared = 0;
    for (int step = 0; step < 300; ++step) {
        switch (random() % 5) {
        case 0:
        case 1:
            // Two of five steps type, and one in six of those takes an extreme number: about 20 of
            // the 300 steps, enough to meet errors without drowning the comparisons.
            fields[random() % 3]->setText(random() % 6 == 0 ? extremes[int(random() % extremes.size())]
                                                              : texts[int(random() % texts.size())]);
            break;
        case 2:
            // 0.0 to 359.9 degrees in tenths, the precision the angle fields show.
            angles[random() % 3]->setValue(double(random() % 3600) / 10);
            break;
        case 3:
            QTest::mouseClick(w.controls().checkList->viewport(), Qt::LeftButton, {},
                              checkBoxCentre(w.controls().checkList, int(random() % 11)));
            break;
        default:
            if (random() % 2) {
                w.controls().view->setFocus();
                QTest::keyClick(w.controls().view, random() % 2 ? Qt::Key_Plus : Qt::Key_Minus);
            } else {
                // Called directly, the tick has no event handler around it, so it goes through the
                // error report, where a floating-point error can end in a box instead of leaving
                // this loop.
                w.lesson()->errorReport()->run([&] { w.lesson()->simulationTick(); });
            }
            break;
        }
        // A box may be reported as open before it is visible. Both are asked, and the test then
        // waits until there is a box to accept.
        if (!visibleMessageBoxes().isEmpty() || w.lesson()->errorReport()->isBoxOpen()) {
            ++reported;
            QTRY_VERIFY(!visibleMessageBoxes().isEmpty());
            for (QMessageBox *box : visibleMessageBoxes())
                box->accept();
            QTRY_VERIFY(visibleMessageBoxes().isEmpty());
            // After an error the table may hold new rows above old ones, so there is no single
            // state to compare with.
            continue;
        }
        // Read back from the fields and not from the text chosen above, because a step changes at
        // most one of the three and many steps change none.
        const double a = ReadNumber(w.controls().summandFields[0]->text()), b = ReadNumber(w.controls().summandFields[1]->text()),
                     c = ReadNumber(w.controls().summandFields[2]->text());
        QStringList expected;
        QImage picture;
        try {
            const double summands[] = {a, b, c};
            for (std::size_t row = 0; row < trinomialCube().rows.size(); ++row)
                expected << tableValueText(tableValue(trinomialCube(), row, summands));
            // sceneOf() brings the window's angles, ticks and step apart, so only the three
            // summands are handed in. If a row or the picture throws, the half-filled list is
            // dropped with this round.
            picture = paintPicture(w.lesson()->sceneOf(std::array{a, b, c}), QSize(693, 660)).picture;
        } catch (const FloatingPointError &) {
            // The cause was reported before and is not reported again until
            // a repaint goes through: the window keeps what it showed.
            continue;
        }
        QCOMPARE(tableTexts(w), expected);
        QCOMPARE(w.controls().view->picture(), picture);
        ++compared;
    }
    // The session did meet errors, and mostly it compared.
    QVERIFY2(reported > 0 && compared > 150, qPrintable(QStringLiteral("%1 reported, %2 compared").arg(reported).arg(compared)));
}

// The lesson window is the lesson of any entry: built from the first
// window's (a+b)³ it shows the first window's table and picture, and the
// practice that entry offers.
void TrinomialWindowTest::theFirstWindowsIdentityInALessonWindow()
{
    m_first->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_first.get()));
    // Made on the stack and not through the menu, so it is gone before cleanup() destroys the
    // first window.
    LessonWindow lesson(binomialCube());
    lesson.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lesson));
    const LessonControls &c = lesson.controls();
    QCOMPARE(int(c.summandFields.size()), 2);
    QStringList values;
    for (const Label *value : c.rowValues)
        values << value->text();
    QCOMPARE(values, (QStringList{m_first->L75->text(), m_first->L76->text(), m_first->L77->text(),
                                  m_first->L78->text(), m_first->L79->text(), m_first->L80->text()}));
    QCOMPARE(values.first(), QStringLiteral("27"));
    QCOMPARE(accessibleName(c.rowValues[5]), accessibleName(m_first->L80));
    // Equal pixel by pixel, which also requires both views to have the same size and the same
    // start angles.
    QCOMPARE(c.view->picture(), m_first->PB7->picture());
    QCOMPARE(c.view->accessibleDescription(), m_first->PB7->accessibleDescription());
    QVERIFY(lesson.lesson()->practice() && lesson.lesson()->worksheetSetOut());

    // The same change in both windows, which are not connected: each must arrive at the same row
    // and picture by itself.
    c.summandFields[1]->setText(QStringLiteral("2.5"));
    m_first->E36->setText(QStringLiteral("2.5"));
    QCOMPARE(c.rowValues[4]->text(), m_first->L79->text());
    QCOMPARE(c.view->picture(), m_first->PB7->picture());
}

// Widgets need a QApplication, which this main creates. The moc file is included because the class
// is declared in this source file, and Qt Test finds the test slots through its meta-object.
QTEST_MAIN(TrinomialWindowTest)
#include "tst_trinomialwindow.moc"
