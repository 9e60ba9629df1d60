// SPDX-License-Identifier: GPL-3.0-or-later
// Taking the cube apart in the window: the wheel and + / - on the view, the
// build term by term with its marked table row, unit squares from the menu.

#include "app/application.h"
#include "app/tfchem.h"
#include "lesson/picturebuild.h"
#include "lesson/presentation.h"
#include "lesson/takeapart.h"
#include "testhelpers.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/label.h"
#include "toolkit/paintbox.h"
#include "toolkit/spinedit.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QPointingDevice>
#include <QTest>
#include <QWheelEvent>

#include <memory>

namespace {

// The event goes straight to the widget and is handled before the call returns, so a test can
// check the step on its next line. 120 eighths of a degree are one notch of 15 degrees; a positive
// angle takes the cube apart, a negative one closes it.
void turnWheel(QWidget *widget, int eighthsOfADegree)
{
    const QPointF at(widget->width() / 2, widget->height() / 2);
    // The pixel delta is empty and there is no scroll phase, as with a plain mouse wheel, so the
    // angle alone carries the movement.
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, eighthsOfADegree), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// Looks the action up by its exact visible text, so a changed menu text makes this return null.
// Callers that go on to use the action rely on the text being there.
QAction *menuAction(const TFchem &window, const QString &text)
{
    for (QAction *action : window.viewMenu()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

} // namespace

// Each test works on its own new window with the view focused, so no step, running build or
// changed input passes from one test to the next.
class TakeApartTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void init();
    // Runs after a failed test too, so a build still running there ends with its window.
    void cleanup() { m_window.reset(); }

    void wheelMovesTheBoxesApartOneRepaintAStep();
    void plusAndMinusOnTheView();
    void twoFingersTakeItApartWithoutTurning();
    void turningGoesOnWhileApart();
    void buildBringsTheTermsInTurn();
    void buildEndsByItself();
    void escapeEndsTheBuildBeforePresentation();
    void failingInputEndsTheBuild();
    void checkListStillDecidesDuringTheBuild();
    void unitSquaresOnlyForWholeNumbers();

private:
    std::unique_ptr<TFchem> m_window;
    // The view at step 0 with the starting inputs, taken in init(). Tests compare against it to
    // show that the cube is completely closed or complete again.
    QImage m_closedPicture;
};

void TakeApartTest::init()
{
    // Set before the window is built, because the tests expect numbers with a decimal comma, such
    // as "70,4".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_window = std::make_unique<TFchem>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // A widget gets the focus only in an active window, and activation may need the event loop,
    // hence the waiting check after setFocus().
    QApplication::setActiveWindow(m_window.get());
    m_window->PB7->setFocus();
    QTRY_VERIFY(m_window->PB7->hasFocus());
    // Taken only once the window is exposed, so that the view has been painted.
    m_closedPicture = m_window->PB7->picture();
}

void TakeApartTest::wheelMovesTheBoxesApartOneRepaintAStep()
{
    TFchem &w = *m_window;
    QSignalSpy repaints(w.PB7, &PaintBox::pictureShown);

    turnWheel(w.PB7, 120);
    QCOMPARE(w.takeApart()->step(), 1);
    QCOMPARE(repaints.size(), 1);
    QVERIFY(w.PB7->picture() != m_closedPicture);
    QVERIFY(w.PB7->accessibleDescription().contains(QStringLiteral("auseinandergezogen")));

    // A touchpad's finer steps add up to whole notches.
    turnWheel(w.PB7, 60);
    // Half a notch is kept but moves nothing: 60 leaves the step at 1, and the next 60 completes
    // 120 and gives step 2. The repaint count of 2 below shows that the half notch painted nothing
    // either.
    QCOMPARE(w.takeApart()->step(), 1);
    turnWheel(w.PB7, 60);
    QCOMPARE(w.takeApart()->step(), 2);
    QCOMPARE(repaints.size(), 2);

    // Beyond the widest step nothing changes and nothing is repainted.
    turnWheel(w.PB7, 120 * 20);
    QCOMPARE(w.takeApart()->step(), TakeApart::steps);
    // The count is remembered rather than fixed, since only the notch after this one has to leave
    // it unchanged.
    const qsizetype atWidest = repaints.size();
    turnWheel(w.PB7, 120);
    QCOMPARE(repaints.size(), atWidest);

    // Back together: the picture of the closed cube, byte for byte.
    turnWheel(w.PB7, -120 * TakeApart::steps);
    // Exactly as many notches back as there are steps must close the cube. This holds only if
    // turning beyond the widest step is dropped; a saved surplus would have to be turned back
    // first.
    QCOMPARE(w.takeApart()->step(), 0);
    QCOMPARE(w.PB7->picture(), m_closedPicture);
    QVERIFY(!w.PB7->accessibleDescription().contains(QStringLiteral("auseinandergezogen")));
    turnWheel(w.PB7, -120);
    QCOMPARE(w.takeApart()->step(), 0);
}

// On a tablet or a whiteboard: two fingers spread apart part the boxes,
// pinched together close them again; the cube does not turn meanwhile.
void TakeApartTest::twoFingersTakeItApartWithoutTurning()
{
    TFchem &w = *m_window;
    const QString angles = w.Rx1->text() + w.Rx2->text() + w.Rx3->text();
    // Qt registers the device; deleting it takes it out again.
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    const QPoint middle = w.PB7->rect().center();
    // Each touchEvent statement sends one event when its temporary object is destroyed at the
    // semicolon, so both fingers go down, move or lift together.
    QTest::touchEvent(w.PB7, screen.get()).press(0, middle - QPoint(40, 0)).press(1, middle + QPoint(40, 0));
    // 80 → 125 pixels apart: past 1.25² = 1.5625 times, two steps.
    QTest::touchEvent(w.PB7, screen.get()).move(0, middle - QPoint(63, 0)).move(1, middle + QPoint(63, 0));
    // 63 pixels to each side make 126, and 126 / 80 = 1.575: past 1.25² but short of 1.25³ (about
    // 1.95), so two steps and not three.
    QCOMPARE(w.takeApart()->step(), 2);
    QVERIFY(w.PB7->picture() != m_closedPicture);
    QTest::touchEvent(w.PB7, screen.get()).move(0, middle - QPoint(30, 0)).move(1, middle + QPoint(30, 0));
    // The fingers are now 60 pixels apart, nearer than the 80 they began with; the step stops at 0
    // and does not go below it.
    QCOMPARE(w.takeApart()->step(), 0);
    QTest::touchEvent(w.PB7, screen.get()).release(0, middle - QPoint(30, 0)).release(1, middle + QPoint(30, 0));
    QCOMPARE(w.PB7->picture(), m_closedPicture);
    QCOMPARE(w.Rx1->text() + w.Rx2->text() + w.Rx3->text(), angles);
}

void TakeApartTest::plusAndMinusOnTheView()
{
    TFchem &w = *m_window;
    QAction *apart = menuAction(w, QStringLiteral("Auseinanderziehen"));
    QAction *together = menuAction(w, QStringLiteral("Zusammenschieben"));
    QVERIFY(apart && together);
    // The two actions follow the step: at 0 there is nothing to push together, and from step 1 on
    // both directions are open.
    QVERIFY(apart->isEnabled());
    QVERIFY(!together->isEnabled());

    QTest::keyClick(w.PB7, Qt::Key_Plus);
    QCOMPARE(w.takeApart()->step(), 1);
    QVERIFY(together->isEnabled());
    QTest::keyClick(w.PB7, Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(w.takeApart()->step(), 2);
    QTest::keyClick(w.PB7, Qt::Key_Minus);
    QCOMPARE(w.takeApart()->step(), 1);
    // The menu action changes the same step as the keys, here from 1 to 0.
    together->trigger();
    QCOMPARE(w.takeApart()->step(), 0);

    // In an input field + is the field's own key.
    w.E36->setFocus();
    QTest::keyClick(w.E36, Qt::Key_Plus);
    QCOMPARE(w.takeApart()->step(), 0);
}

void TakeApartTest::turningGoesOnWhileApart()
{
    TFchem &w = *m_window;
    w.takeApart()->setStep(4);
    const QImage apart = w.PB7->picture();
    // Called directly instead of waiting for the timer, so that exactly one tick of turning is
    // checked.
    w.Timer2Timer();
    QCOMPARE(w.Rx2->text(), QStringLiteral("70,4"));
    QCOMPARE(w.takeApart()->step(), 4);
    QVERIFY(w.PB7->picture() != apart);

    QTest::mousePress(w.PB7, Qt::LeftButton, {}, QPoint(300, 300));
    QTest::mouseMove(w.PB7, QPoint(340, 300));
    QTest::mouseRelease(w.PB7, Qt::LeftButton, {}, QPoint(340, 300));
    // Dragging 40 pixels to the right takes 10 off the value, from 70,4 to 60,4, and leaves the
    // step alone.
    QCOMPARE(w.Rx2->text(), QStringLiteral("60,4"));
    QCOMPARE(w.takeApart()->step(), 4);
}

void TakeApartTest::buildBringsTheTermsInTurn()
{
    TFchem &w = *m_window;
    Label *const swatches[] = {w.L69, w.L70, w.L71, w.L72};
    Label *const values[] = {w.L75, w.L76, w.L77, w.L78};
    const QString valuesBefore = w.L75->text() + w.L76->text() + w.L77->text() + w.L78->text();
    // Row and group share one index: the row of the group coming in is marked, the other three are
    // dimmed. A failing QCOMPARE in here leaves only the lambda; the test is marked as failed but
    // runs on.
    const auto checkMarked = [&](int group) {
        for (int row = 0; row < 4; ++row) {
            const Label::Emphasis expected = row == group ? Label::Emphasis::Marked : Label::Emphasis::Dimmed;
            QCOMPARE(swatches[row]->emphasis(), expected);
            QCOMPARE(values[row]->emphasis(), expected);
        }
        QCOMPARE(values[group]->accessibleDescription(), QStringLiteral("hervorgehoben"));
        QCOMPARE(w.L79->emphasis(), Label::Emphasis::Dimmed);
    };

    menuAction(w, QStringLiteral("Aufbau zeigen"))->trigger();
    QVERIFY(w.build()->isRunning());
    QCOMPARE(w.build()->frame().step, 0);
    checkMarked(0);
    QVERIFY(w.PB7->accessibleDescription().contains(QStringLiteral("Aufbau: a³ kommt hinzu.")));
    QVERIFY(w.PB7->accessibleDescription().contains(QStringLiteral("Gezeigt: Würfel a³, mit")));

    // Space, Return and the keypad's Enter each bring the next group at once. The steps are
    // compared exactly, so the keys have to follow faster than the build moves on by itself.
    QTest::keyClick(w.PB7, Qt::Key_Space);
    QCOMPARE(w.build()->frame().step, 1);
    checkMarked(1);
    QVERIFY(w.PB7->accessibleDescription().contains(QStringLiteral("Aufbau: 3a²b kommt hinzu.")));
    QTest::keyClick(w.PB7, Qt::Key_Return);
    QCOMPARE(w.build()->frame().step, 2);
    checkMarked(2);
    QTest::keyClick(w.PB7, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(w.build()->frame().step, 3);
    checkMarked(3);

    // Escape: the complete cube at once, the table as always.
    QTest::keyClick(w.PB7, Qt::Key_Escape);
    QVERIFY(!w.build()->isRunning());
    QCOMPARE(w.PB7->picture(), m_closedPicture);
    for (int row = 0; row < 4; ++row) {
        QCOMPARE(swatches[row]->emphasis(), Label::Emphasis::Normal);
        QCOMPARE(values[row]->emphasis(), Label::Emphasis::Normal);
        QVERIFY(values[row]->accessibleDescription().isEmpty());
    }
    QCOMPARE(w.L79->emphasis(), Label::Emphasis::Normal);
    QCOMPARE(w.L75->text() + w.L76->text() + w.L77->text() + w.L78->text(), valuesBefore);
    QVERIFY(!w.PB7->accessibleDescription().contains(QStringLiteral("Aufbau")));

    // Space after the build is no command of the view.
    QTest::keyClick(w.PB7, Qt::Key_Space);
    QVERIFY(!w.build()->isRunning());
}

void TakeApartTest::buildEndsByItself()
{
    TFchem &w = *m_window;
    QSignalSpy repaints(w.PB7, &PaintBox::pictureShown);
    w.build()->start();
    QVERIFY(w.PB7->picture() != m_closedPicture);
    // A whole build takes 5200 ms in the term build tests, longer than the five seconds
    // QTRY_VERIFY waits by default, hence the longer limit.
    QTRY_VERIFY_WITH_TIMEOUT(!w.build()->isRunning(), 15000);
    QCOMPARE(w.PB7->picture(), m_closedPicture);
    QCOMPARE(w.L70->emphasis(), Label::Emphasis::Normal);
    // It moved frame by frame: a repaint for many ticks of its timer.
    QVERIFY(repaints.size() > 20);
}

void TakeApartTest::escapeEndsTheBuildBeforePresentation()
{
    TFchem &w = *m_window;
    w.presentation()->setOn(true);
    // The focus is requested again after the switch to presentation, so that the view has it when
    // Escape is pressed.
    w.PB7->setFocus();
    QTRY_VERIFY(w.PB7->hasFocus());
    w.build()->start();
    QTest::keyClick(w.PB7, Qt::Key_Escape);
    // One Escape ends one thing: the first only the build, the second the presentation.
    QVERIFY(!w.build()->isRunning());
    QVERIFY(w.presentation()->isOn());
    QTest::keyClick(w.PB7, Qt::Key_Escape);
    QVERIFY(!w.presentation()->isOn());
}

// A value that cannot be drawn ends the build: one message, as for any
// repaint that fails, and the table shows as always.
void TakeApartTest::failingInputEndsTheBuild()
{
    TFchem &w = *m_window;
    // Created before the bad input, so that it counts from the first box on.
    BoxCounter boxes;
    w.build()->start();
    // 1E103 cubed is 1E309, beyond the largest double of about 1.8E308, so a³ overflows.
    w.E35->setText(QStringLiteral("1E103"));
    QTRY_VERIFY(!w.build()->isRunning());
    QCOMPARE(boxes.shown, 1);
    QCOMPARE(visibleMessageBoxes().size(), 1);
    QCOMPARE(visibleMessageBoxes().first()->text(), QStringLiteral("Gleitkommaüberlauf."));
    QCOMPARE(w.L70->emphasis(), Label::Emphasis::Normal);
    visibleMessageBoxes().first()->accept();
    QTRY_VERIFY(visibleMessageBoxes().isEmpty());
    QTest::qWait(100); // no more boxes come, the timer is off
    QCOMPARE(boxes.shown, 1);

    // 3 is the value the window started with, so the closed picture must come back exactly.
    w.E35->setText(QStringLiteral("3"));
    QCOMPARE(w.PB7->picture(), m_closedPicture);
}

void TakeApartTest::checkListStillDecidesDuringTheBuild()
{
    TFchem &w = *m_window;
    w.CL1->setChecked(0, false); // no a³
    w.build()->start();
    // The first group consists of a³ alone, and that is unchecked, so no part is visible although
    // the build is running.
    QVERIFY(w.PB7->accessibleDescription().contains(QStringLiteral("Gezeigt: keiner der acht Teile")));
    w.build()->skipStep();
    QVERIFY(w.PB7->accessibleDescription().contains(QStringLiteral("Gezeigt: 1.Quader a²b, 2.Quader a²b, 3.Quader a²b,")));
    w.build()->end();
    // Ending the build completes the cube only as far as the check list allows: a³ stays hidden.
    QVERIFY(!w.PB7->accessibleDescription().contains(QStringLiteral("Würfel a³,")));
}

void TakeApartTest::unitSquaresOnlyForWholeNumbers()
{
    TFchem &w = *m_window;
    QAction *units = menuAction(w, QStringLiteral("Einheitsquadrate"));
    QVERIFY(units && units->isCheckable());

    w.E35->setText(QStringLiteral("2.5"));
    // Emitted by hand to bring the action up to date without opening the menu; each new input
    // needs it again before the action is checked.
    emit w.viewMenu()->aboutToShow();
    QVERIFY(!units->isEnabled());
    QVERIFY(units->toolTip().contains(QStringLiteral("ganze Zahlen")));

    // Too large to read: disabled, and the menu still opens.
    w.E35->setText(QStringLiteral("1E5000"));
    emit w.viewMenu()->aboutToShow();
    QVERIFY(!units->isEnabled());
    // Closes any message the unreadable number raised, so that none stays open during the rest of
    // the test.
    for (QMessageBox *box : visibleMessageBoxes())
        box->accept();

    w.E35->setText(QStringLiteral("3"));
    emit w.viewMenu()->aboutToShow();
    QVERIFY(units->isEnabled());
    // Created after the input is valid again, so that it counts only the repaint caused by
    // switching the squares on.
    QSignalSpy repaints(w.PB7, &PaintBox::pictureShown);
    units->setChecked(true);
    QCOMPARE(repaints.size(), 1);
    QVERIFY(w.PB7->picture() != m_closedPicture);
    QVERIFY(w.PB7->accessibleDescription().contains(QStringLiteral("Einheitsquadrate")));
    units->setChecked(false);
    QCOMPARE(w.PB7->picture(), m_closedPicture);
}

QTEST_MAIN(TakeApartTest)
#include "tst_takeapart.moc"
