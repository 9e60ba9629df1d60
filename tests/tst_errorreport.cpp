// SPDX-License-Identifier: GPL-3.0-or-later
#include "testhelpers.h"
#include "toolkit/errorreport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <stdexcept>

namespace {

// Tests how an ErrorReport turns exceptions thrown in a handler into message boxes. Each behaviour
// test passes lambdas to run(), which keeps the exception from leaving the test, then waits for
// the box, since it may come up only after run() has returned. The report remembers which error it
// has shown, so the tests depend on the order of failures, closed boxes and calls to
// forgetReportedErrors(). Each test builds its own report on a fresh window, so nothing remembered
// carries over to the next.
void failWith(const char *text)
{
    throw std::runtime_error(text);
}

// Needs an open box, so callers first wait until one is visible. A failing QVERIFY returns from
// this helper only: the test is marked as failed, but the caller still runs its next line.
void closeBox(ErrorReport &report)
{
    QVERIFY(report.box());
    report.box()->button(QMessageBox::Ok)->click();
    QTRY_VERIFY(visibleMessageBoxes().isEmpty());
    QVERIFY(!report.isBoxOpen());
}

} // namespace

class ErrorReportTest : public QObject
{
    Q_OBJECT

private slots:
    // Set before any test runs, because errorEndsHandlerAndShowsBox expects this name as the box's
    // title.
    void initTestCase() { QApplication::setApplicationDisplayName(QStringLiteral("Tessaron")); }
    void init() { m_window = std::make_unique<QWidget>(); }
    void cleanup()
    {
        // The report is a local of the test, so it is already destroyed when the window it was
        // given goes. A box still visible after both are gone fails the test.
        m_window.reset();
        QTRY_VERIFY(visibleMessageBoxes().isEmpty());
    }

    void fullStopAfterLastCharacter_data();
    void fullStopAfterLastCharacter();
    void errorEndsHandlerAndShowsBox();
    void secondErrorWhileBoxIsOpenOpensNoBox();
    void recurringErrorIsReportedOnce();
    void handlerThatRanWithoutErrorProvesNothing();
    void reportedAgainOnceTheCauseWasGone();
    void anotherErrorIsReported();

private:
    std::unique_ptr<QWidget> m_window;
};

void ErrorReportTest::fullStopAfterLastCharacter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    // The rows fix the rule by character code: a point is added only if the last character sorts
    // after the point, which is 46. So "9" (57) and "/" (47) get one, while "-" (45), ")" (41) and
    // the point itself do not. Empty text stays empty.
    QTest::newRow("letter") << "Gleitkommaüberlauf" << "Gleitkommaüberlauf.";
    QTest::newRow("digit sorts after the point") << "Fehler 9" << "Fehler 9.";
    QTest::newRow("point already there") << "Fehler." << "Fehler.";
    QTest::newRow("exclamation mark sorts before") << "Fehler!" << "Fehler!";
    QTest::newRow("bracket sorts before") << "Fehler (x)" << "Fehler (x)";
    QTest::newRow("hyphen sorts before") << "Fehler -" << "Fehler -";
    QTest::newRow("slash sorts after") << "a/" << "a/.";
    QTest::newRow("empty") << "" << "";
}

void ErrorReportTest::fullStopAfterLastCharacter()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(ErrorReport::withFullStop(text), shown);
}

void ErrorReportTest::errorEndsHandlerAndShowsBox()
{
    ErrorReport report(m_window.get());
    bool ranPastError = false;
    report.run([&] {
        failWith("Gleitkommaüberlauf");
        // Reached only if failWith returned, so a flag that is still false shows that the
        // exception cut the handler short.
        ranPastError = true;
    });
    QVERIFY(!ranPastError);

    QTRY_COMPARE(visibleMessageBoxes().size(), 1);
    QMessageBox *box = visibleMessageBoxes().first();
    QCOMPARE(box->windowTitle(), QStringLiteral("Tessaron"));
    QCOMPARE(box->text(), QStringLiteral("Gleitkommaüberlauf."));
    QCOMPARE(box->icon(), QMessageBox::Critical);
    QCOMPARE(box->standardButtons(), QMessageBox::Ok);
    closeBox(report);
}

void ErrorReportTest::secondErrorWhileBoxIsOpenOpensNoBox()
{
    ErrorReport report(m_window.get());
    report.run([] { failWith("Gleitkommaüberlauf"); });
    // Before the box is up and while it is open.
    report.run([] { failWith("Ungültige Gleitkommaoperation"); });
    QTRY_COMPARE(visibleMessageBoxes().size(), 1);
    report.run([] { failWith("Ungültige Gleitkommaoperation"); });
    report.run([] { failWith("Gleitkommaüberlauf"); });
    // Lets the event loop run, so that a box opened with a delay would be there to be counted.
    // Checked at once, the count could pass too early.
    QTest::qWait(20);
    QCOMPARE(visibleMessageBoxes().size(), 1);
    QCOMPARE(visibleMessageBoxes().first()->text(), QStringLiteral("Gleitkommaüberlauf."));
    closeBox(report);

    // The dropped error was never shown, so it is shown when it comes again.
    report.run([] { failWith("Ungültige Gleitkommaoperation"); });
    QTRY_COMPARE(visibleMessageBoxes().size(), 1);
    QCOMPARE(visibleMessageBoxes().first()->text(), QStringLiteral("Ungültige Gleitkommaoperation."));
    closeBox(report);
}

void ErrorReportTest::recurringErrorIsReportedOnce()
{
    ErrorReport report(m_window.get());
    report.run([] { failWith("Gleitkommaüberlauf"); });
    QTRY_COMPARE(visibleMessageBoxes().size(), 1);
    // Another handler that fails with the error the box is showing.
    report.run([] { failWith("Gleitkommaüberlauf"); });
    closeBox(report);

    // The input still makes every paint and tick fail: the user can now
    // reach the field without a new box in the way.
    for (int i = 0; i < 5; ++i) {
        // Ten more failures in all, after the box was closed: closing it does not make the same
        // error new.
        report.run([] { failWith("Gleitkommaüberlauf"); });
        report.run([] { failWith("Gleitkommaüberlauf"); });
    }
    QTest::qWait(20);
    QVERIFY(visibleMessageBoxes().isEmpty());
    QVERIFY(!report.isBoxOpen());
}

void ErrorReportTest::handlerThatRanWithoutErrorProvesNothing()
{
    ErrorReport report(m_window.get());
    // Counts boxes over the whole test, including closed ones, whereas visibleMessageBoxes() sees
    // only those open now. It is created before the first failure so that the first box counts
    // too.
    BoxCounter boxes;
    report.run([] { failWith("Gleitkommaüberlauf"); });
    QTRY_COMPARE(visibleMessageBoxes().size(), 1);
    closeBox(report);

    // A handler that returned at once (a closed paint gate, say) and one
    // that did work unrelated to the input: the input is still wrong.
    report.run([] {});
    report.run([] { failWith("Gleitkommaüberlauf"); });
    report.run([] {});
    report.run([] { failWith("Gleitkommaüberlauf"); });
    QTest::qWait(20);
    QCOMPARE(boxes.shown, 1);
}

void ErrorReportTest::reportedAgainOnceTheCauseWasGone()
{
    ErrorReport report(m_window.get());
    BoxCounter boxes;
    report.run([] { failWith("Gleitkommaüberlauf"); });
    QTRY_COMPARE(visibleMessageBoxes().size(), 1);
    closeBox(report);

    // Without this call the next failure would stay silent, as
    // handlerThatRanWithoutErrorProvesNothing shows; a handler that succeeds does not have this
    // effect.
    report.forgetReportedErrors();
    report.run([] { failWith("Gleitkommaüberlauf"); });
    report.run([] { failWith("Gleitkommaüberlauf"); });
    QTRY_COMPARE(visibleMessageBoxes().size(), 1);
    closeBox(report);
    // One box before forgetting and one after: the second of the two later failures adds none.
    QCOMPARE(boxes.shown, 2);
}

void ErrorReportTest::anotherErrorIsReported()
{
    ErrorReport report(m_window.get());
    report.run([] { failWith("Gleitkommaüberlauf"); });
    QTRY_COMPARE(visibleMessageBoxes().size(), 1);
    closeBox(report);

    // No forgetting is needed here, because the text differs from the one already reported.
    report.run([] { failWith("Ungültige Gleitkommaoperation"); });
    QTRY_COMPARE(visibleMessageBoxes().size(), 1);
    QCOMPARE(visibleMessageBoxes().first()->text(), QStringLiteral("Ungültige Gleitkommaoperation."));
    closeBox(report);
}

QTEST_MAIN(ErrorReportTest)
#include "tst_errorreport.moc"
