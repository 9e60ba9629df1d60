// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader gets from the window: names equal to the visible
// captions, buddies, the term values read with their term, and a cube view
// that says what it shows. (That a change is announced needs a real
// accessibility bus: tests/e2e checks it through AT-SPI.)

#include "app/application.h"
#include "app/tfchem.h"
#include "lesson/screenreaderaids.h"
#include "picture/viewdescription.h"
#include "testhelpers.h"
#include "accessibility/accessiblepacer.h"
#include "accessibility/announcer.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/checklistbox.h"
#include "toolkit/label.h"
#include "toolkit/paintbox.h"
#include "accessibility/readinglist.h"
#include "toolkit/spinedit.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QAccessible>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

// Drives the real main window with clicks, keys and set values, and compares the German texts that
// come out for a screen reader. Names and descriptions are mostly asked for through QAccessible,
// where an object without an interface counts as having an empty name; announcements are read back
// as the announcer's last message. Each test function and data row starts from a new window with a
// = 3, b = 4 and the angles 0, 70 and 40 degrees, on which the expected texts rest. The wording of
// single view changes is tested apart from the window, on plain ViewState values.
QString accessibleName(QObject *object)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(object);
    return interface ? interface->text(QAccessible::Name) : QString();
}

} // namespace

// QtTest runs init() and cleanup() around each test function and each data row, so edits, focus
// and the last announced message do not carry over from one to the next. A function whose name
// ends in _data fills the table for the function named without that ending.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { m_window.reset(); }

    void inputsAreNamedByTheirCaptions_data();
    void inputsAreNamedByTheirCaptions();
    void termValuesAreReadWithTheirTerm();
    void cubeViewDescribesWhatItShows();
    void noCubeIsExplained();

    void sumIsToldOnceTypingPauses();
    void termTableIsAListAfterTheView();
    void checkMarkIsAnnouncedWhereTheFocusIs();
    void viewChangesAreAnnouncedOnlyWithTheFocus();
    void simulationPacesTheScreenReader();
    void viewChangeInAFewWords_data();
    void viewChangeInAFewWords();

private:
    // Owned here and destroyed by cleanup(). Tests that change something cannot hand their window
    // on, and widget pointers taken from it are valid only within one test.
    std::unique_ptr<TFchem> m_window;
};

// Runs once, before the first init(), so the application-wide set-up is done before a window is
// built.
void AccessibilityTest::initTestCase()
{
    setUpApplication();
}

void AccessibilityTest::init()
{
    // A top-level widget takes the default locale when it is made, so this has to come before the
    // window. The expected texts have decimal commas such as "70,0°".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_window = std::make_unique<TFchem>();
    m_window->show();
    // Focus and clicks need a window that is really up. If it does not appear, QVERIFY fails
    // init() and QtTest skips the test function.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// The first column is the object name that findChild() looks for, the second the text of the
// visible label. The numbers in the object names do not follow the axes: Rx3 is the x angle and
// Rx1 the z angle, t6 the x step and t5 the z step.
void AccessibilityTest::inputsAreNamedByTheirCaptions_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("caption");

    QTest::newRow("a") << "E35" << "a =";
    QTest::newRow("b") << "E36" << "b =";
    QTest::newRow("x angle") << "Rx3" << "Drehung um x-Achse in °";
    QTest::newRow("y angle") << "Rx2" << "Drehung um y-Achse in °";
    QTest::newRow("z angle") << "Rx1" << "Drehung um z-Achse in °";
    QTest::newRow("x step") << "t6" << "x-Drehwinkel";
    QTest::newRow("y step") << "t4" << "y-Drehwinkel";
    QTest::newRow("z step") << "t5" << "z-Drehwinkel";
    QTest::newRow("check list") << "CL1" << "Darstellung von ...";
}

void AccessibilityTest::inputsAreNamedByTheirCaptions()
{
    QFETCH(QString, input);
    QFETCH(QString, caption);

    auto *widget = m_window->findChild<QWidget *>(input);
    QVERIFY(widget);
    QCOMPARE(accessibleName(widget), caption);
    // The focus goes to the text of a spin field, so that is named too.
    if (auto *spinEdit = qobject_cast<SpinEdit *>(widget))
        QCOMPARE(accessibleName(spinEdit->textField()), caption);

    // The label is searched for by its text, so a caption has to be unique in the window: of two
    // equal ones, the last found would be tested. The buddy check then ties label and field
    // together from the other side.
    Label *label = nullptr;
    for (Label *candidate : m_window->findChildren<Label *>())
        if (candidate->text() == caption)
            label = candidate;
    QVERIFY(label);
    QCOMPARE(label->buddy(), widget);
}

void AccessibilityTest::termValuesAreReadWithTheirTerm()
{
    TFchem &w = *m_window;
    // With a = 3 and b = 4: 27, then 3·9·4 = 108, 3·3·16 = 144 and 64, which add up to 343 = 7³.
    QCOMPARE(accessibleName(w.L75), QStringLiteral("a³: 27"));
    QCOMPARE(accessibleName(w.L76), QStringLiteral("3a²b: 108"));
    QCOMPARE(accessibleName(w.L77), QStringLiteral("3ab²: 144"));
    QCOMPARE(accessibleName(w.L78), QStringLiteral("b³: 64"));
    QCOMPARE(accessibleName(w.L79), QStringLiteral("Summe: 343"));
    QCOMPARE(accessibleName(w.L80), QStringLiteral("a³+3a²b+3ab²+b³: 343"));

    // Backspace removes the single digit 3. The value is typed with a point, yet 0.5³ has to be
    // read out with a comma, as 0,125.
    QTest::keyClick(w.E35, Qt::Key_Backspace);
    QTest::keyClicks(w.E35, QStringLiteral("0.5"));
    QCOMPARE(accessibleName(w.L75), QStringLiteral("a³: 0,125"));
}

void AccessibilityTest::cubeViewDescribesWhatItShows()
{
    TFchem &w = *m_window;
    QCOMPARE(accessibleName(w.PB7), QStringLiteral("Würfel (a+b)³"));
    // The same interface is asked again after each change below, which shows that the description
    // follows the view.
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(w.PB7);
    QCOMPARE(view->text(QAccessible::Description),
             QStringLiteral("Würfel mit der Kantenlänge a+b = 7 (a = 3, b = 4), gedreht um die x-Achse um 0,0°, "
                            "um die y-Achse um 70,0°, um die z-Achse um 40,0°. Gezeigt: Würfel a³, 1.Quader a²b, "
                            "2.Quader a²b, 3.Quader a²b, 1.Quader ab², 2.Quader ab², 3.Quader ab², Würfel b³, "
                            "mit Beschriftung."));

    // A step of the angle and a box taken away: each repaint tells it.
    QTest::mouseClick(w.Rx2->upButton(), Qt::LeftButton);
    QVERIFY(view->text(QAccessible::Description).contains(QStringLiteral("um die y-Achse um 70,1°")));
    // Row 7 is the last of the eight boxes, "Würfel b³". Once it is unchecked, "3.Quader ab²" has
    // to stand directly before "mit Beschriftung".
    QTest::mouseClick(w.CL1->viewport(), Qt::LeftButton, {}, checkBoxCentre(w.CL1, 7));
    QVERIFY(!view->text(QAccessible::Description).contains(QStringLiteral("Würfel b³")));
    QVERIFY(view->text(QAccessible::Description).contains(QStringLiteral("3.Quader ab², mit Beschriftung")));
}

void AccessibilityTest::noCubeIsExplained()
{
    TFchem &w = *m_window;
    // One value that is not above 0 is enough. The explanation takes the place of the whole
    // description and names both values, including the a = 3 that is still good.
    w.E36->setText(QStringLiteral("-2"));
    QCOMPARE(QAccessible::queryAccessibleInterface(w.PB7)->text(QAccessible::Description),
             QStringLiteral("Kein Würfel: a und b müssen größer als 0 sein (a = 3, b = -2)."));
}

// The sum stands in the description of both input fields and must change only after a pause in
// typing. The two waits of 200 ms therefore have to stay shorter than that pause.
void AccessibilityTest::sumIsToldOnceTypingPauses()
{
    TFchem &w = *m_window;
    QCOMPARE(w.E35->accessibleDescription(), QStringLiteral("Summe 343"));
    QCOMPARE(w.E36->accessibleDescription(), QStringLiteral("Summe 343"));
    // A widget gets the focus only in the active window, and not necessarily at once, hence the
    // QTRY wait that follows.
    QApplication::setActiveWindow(&w);
    w.E35->setFocus();
    QTRY_VERIFY(w.E35->hasFocus());

    QTest::keyClick(w.E35, Qt::Key_End);
    QTest::keyClick(w.E35, Qt::Key_5);
    // Not while the pupil types ...
    QCOMPARE(w.E35->accessibleDescription(), QStringLiteral("Summe 343"));
    QTest::qWait(200);
    QTest::keyClick(w.E35, Qt::Key_Backspace);
    QTest::keyClick(w.E35, Qt::Key_6);
    QTest::qWait(200);
    QCOMPARE(w.E35->accessibleDescription(), QStringLiteral("Summe 343"));
    // ... but once typing pauses: the sum as the table shows it, spoken
    // in the field that has the focus.
    QTRY_COMPARE_WITH_TIMEOUT(w.E35->accessibleDescription(), QStringLiteral("Summe 64000"), 2000);
    // The keys leave a = 36, so the sum is (36 + 4)³ = 64000. The 35 typed on the way, with the
    // sum 59319, is not told.
    QCOMPARE(w.E36->accessibleDescription(), QStringLiteral("Summe 64000"));
    QCOMPARE(w.L79->text(), QStringLiteral("64000"));
    QCOMPARE(w.screenReader()->announcer()->lastMessage(), QStringLiteral("Summe 64000"));

    // A value too large: its error box speaks; the description stays.
    w.E35->setText(QStringLiteral("1E103"));
    // 1E103 cubed would be 1E309, above the largest double of about 1.8E308, so an error box
    // opens. It is closed before the wait, which gives a late update time to show itself.
    QTRY_COMPARE(visibleMessageBoxes().size(), 1);
    visibleMessageBoxes().first()->accept();
    QTest::qWait(700);
    QCOMPARE(w.E35->accessibleDescription(), QStringLiteral("Summe 64000"));
}

void AccessibilityTest::termTableIsAListAfterTheView()
{
    TFchem &w = *m_window;
    ReadingList *table = w.screenReader()->termReader();
    QCOMPARE(accessibleName(table), QStringLiteral("Wertetabelle"));
    QCOMPARE(table->count(), 6);
    // In the order of the list's rows: row 0 belongs to the first label, row 5 to the last.
    Label *const values[] = {w.L75, w.L76, w.L77, w.L78, w.L79, w.L80};
    const auto rowsMatchTheTable = [&] {
        for (int row = 0; row < 6; ++row)
            if (table->item(row)->text() != values[row]->accessibleName())
                return false;
        return true;
    };
    QVERIFY(rowsMatchTheTable());
    QCOMPARE(table->item(0)->text(), QStringLiteral("a³: 27"));
    // 2.5³ = 15.625 and (3 + 2.5)³ = 166.375. The rows are compared without a wait: unlike the sum
    // in the descriptions, they have to follow at once.
    w.E36->setText(QStringLiteral("2.5"));
    QVERIFY(rowsMatchTheTable());
    QCOMPARE(table->item(3)->text(), QStringLiteral("b³: 15,625"));
    QCOMPARE(table->item(5)->text(), QStringLiteral("a³+3a²b+3ab²+b³: 166,375"));
    // Tab leads from the cube view straight to the list.
    QCOMPARE(w.PB7->nextInFocusChain(), table);
}

void AccessibilityTest::checkMarkIsAnnouncedWhereTheFocusIs()
{
    TFchem &w = *m_window;
    QApplication::setActiveWindow(&w);
    w.CL1->setFocus();
    QTRY_VERIFY(w.CL1->hasFocus());
    // Space toggles the current row, so one has to be chosen first. Row 0 is checked at the start,
    // which makes the first announcement "nicht markiert".
    w.CL1->setCurrentRow(0);
    QTest::keyClick(w.CL1, Qt::Key_Space);
    QCOMPARE(w.screenReader()->announcer()->lastMessage(), QStringLiteral("Würfel a³ nicht markiert"));
    QTest::keyClick(w.CL1, Qt::Key_Space);
    QCOMPARE(w.screenReader()->announcer()->lastMessage(), QStringLiteral("Würfel a³ markiert"));

    // Set from elsewhere, with the focus elsewhere: nothing is announced.
    w.E35->setFocus();
    QTRY_VERIFY(w.E35->hasFocus());
    // The old message still being the last one is the proof that unchecking row 3 was not
    // announced.
    w.CL1->setChecked(3, false);
    QCOMPARE(w.screenReader()->announcer()->lastMessage(), QStringLiteral("Würfel a³ markiert"));
}

void AccessibilityTest::viewChangesAreAnnouncedOnlyWithTheFocus()
{
    TFchem &w = *m_window;
    QApplication::setActiveWindow(&w);
    w.E35->setFocus();
    QTRY_VERIFY(w.E35->hasFocus());
    w.Rx2->setValue(12);
    // Works only because the window is new: its announcer has not spoken yet.
    QVERIFY(w.screenReader()->announcer()->lastMessage().isEmpty());

    w.PB7->setFocus();
    QTRY_VERIFY(w.PB7->hasFocus());
    // The right arrow takes one degree off the y angle: 12 becomes 11, and the two presses further
    // down lead over 10 to 9.
    QTest::keyClick(w.PB7, Qt::Key_Right);
    // The change alone is told; the whole description stays the view's.
    QCOMPARE(w.screenReader()->announcer()->lastMessage(), QStringLiteral("y-Achse 11,0°"));
    QVERIFY(w.PB7->accessibleDescription().contains(QStringLiteral("um die y-Achse um 11,0°")));
    // Held keys: the newest change, at most once a second.
    QTest::keyClick(w.PB7, Qt::Key_Right);
    QTest::keyClick(w.PB7, Qt::Key_Right);
    QCOMPARE(w.screenReader()->announcer()->lastMessage(), QStringLiteral("y-Achse 11,0°"));
    QTRY_COMPARE_WITH_TIMEOUT(w.screenReader()->announcer()->lastMessage(), QStringLiteral("y-Achse 9,0°"), 3000);
    // Shift+D: the whole description, at once.
    QTest::keyClick(w.PB7, Qt::Key_D, Qt::ShiftModifier);
    QCOMPARE(w.screenReader()->announcer()->lastMessage(), w.PB7->accessibleDescription());
}

void AccessibilityTest::simulationPacesTheScreenReader()
{
    TFchem &w = *m_window;
    // isPacing() is asked of the class and not of a window, so the test first makes sure that
    // pacing is off, and its second click turns it off again.
    QVERIFY(!AccessiblePacer::isPacing());
    w.D3->click();
    QVERIFY(AccessiblePacer::isPacing());
    w.D3->click();
    QVERIFY(!AccessiblePacer::isPacing());
}

QTEST_MAIN(AccessibilityTest)
Q_DECLARE_METATYPE(ViewState)

namespace {

// The view at the start, as its description tells it.
ViewState startState()
{
    ViewState start;
    start.values = {3, 4};
    start.xAngle = QStringLiteral("0,0");
    start.yAngle = QStringLiteral("70,0");
    start.zAngle = QStringLiteral("40,0");
    // Two names are enough here in place of the window's eight. The rows below switch box 0 or box
    // 1 off.
    start.boxNames = QStringList{QStringLiteral("Würfel a³"), QStringLiteral("Würfel b³")};
    start.apartSteps = 8;
    return start;
}

} // namespace

void AccessibilityTest::viewChangeInAFewWords_data()
{
    QTest::addColumn<ViewState>("after");
    QTest::addColumn<QString>("told"); // "*": the whole new description; empty: nothing

    const ViewState before = startState();
    // Applies one change to a copy of the start state, so a row differs from it only in the fields
    // its lambda sets.
    const auto changed = [&](auto change) {
        ViewState after = before;
        change(after);
        return after;
    };
    QTest::newRow("nothing") << before << "";
    QTest::newRow("turned about y") << changed([](ViewState &s) { s.yAngle = QStringLiteral("71,0"); })
                                    << "y-Achse 71,0°";
    QTest::newRow("turned about x and z") << changed([](ViewState &s) {
        s.xAngle = QStringLiteral("0,2");
        s.zAngle = QStringLiteral("40,4");
    }) << "x-Achse 0,2°, z-Achse 40,4°";
    QTest::newRow("apart") << changed([](ViewState &s) {
        s.apart = true;
        s.apartStep = 2;
    }) << "auseinandergezogen, Schritt 2 von 8";
    // A hidden box alone calls for the whole description, as the last row shows. Together with an
    // arriving term it is told in a few words.
    QTest::newRow("a term comes in") << changed([](ViewState &s) {
        s.arrivingTerm = QStringLiteral("3a²b");
        s.shown.box[1] = false;
    }) << "Aufbau: 3a²b kommt hinzu";
    QTest::newRow("unit squares") << changed([](ViewState &s) { s.unitSquares = true; }) << "Einheitsquadrate an";
    QTest::newRow("labels off") << changed([](ViewState &s) { s.shown.labels = false; }) << "Beschriftung aus";
    QTest::newRow("another a: the whole description") << changed([](ViewState &s) { s.values[0] = 5; }) << "*";
    QTest::newRow("a part hidden by the check list: the whole description")
        << changed([](ViewState &s) { s.shown.box[0] = false; }) << "*";
}

// A change while the view has the focus is told in a few words; what is not
// one of those few is told as the whole new description.
void AccessibilityTest::viewChangeInAFewWords()
{
    QFETCH(ViewState, after);
    QFETCH(QString, told);
    const ViewState before = startState();
    // The long text is taken from cubeViewDescription() itself, so this checks which of the two is
    // chosen; the full wording is compared in cubeViewDescribesWhatItShows().
    QCOMPARE(cubeViewChange(before, after), told == QStringLiteral("*") ? cubeViewDescription(after) : told);
}

#include "tst_accessibility.moc"
