// SPDX-License-Identifier: GPL-3.0-or-later
// Practice: a series played through the dialog by keys, and the window
// showing each task (its numbers, the term's boxes drawn out, its value
// hidden) and given back as it was when the dialog closes.

#include "app/application.h"
#include "app/tfchem.h"
#include "identity/catalogue.h"
#include "lesson/picturebuild.h"
#include "lesson/lesson.h"
#include "lesson/lessoncontrols.h"
#include "lesson/termlabels.h"
#include "textbridge/utf16text.h"
#include "lesson/lessonwindow.h"
#include "lesson/practice.h"
#include "lesson/screenreaderaids.h"
#include "lesson/takeapart.h"
#include "picture/picture.h"
#include "fileout/picturefile.h"
#include "platform/programsettings.h"
#include "practice/mathkeys.h"
#include "worksheets/practicerecordpage.h"
#include "practice/practicedialog.h"
#include "testhelpers.h"
#include "accessibility/announcer.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/label.h"
#include "toolkit/paintbox.h"
#include "accessibility/readinglist.h"
#include "toolkit/spinedit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

// The rows of the first window's table that a task asks for.
enum FirstWindowRow { CubeOfA, ThreeASquaredB, ThreeABSquared, CubeOfB, Sum, CubeOfSum };

// An identity with a negative term and a product of two unlike factors, as
// the binomial formulas have: (a+b)(a−b) = a² − b².
const Identity &differenceOfSquares()
{
    // Built once on first use and kept to the end of the program, so the references and pointers
    // the tests take to it stay valid.
    static const Identity identity = [] {
        Identity product;
        product.title = u"(a+b)(a−b)";
        product.summands = {{u"a", u"5"}, {u"b", u"2"}};
        // Coefficient and exponents, one exponent for each summand: -1 with {0, 2} is −b². The
        // sign belongs to the coefficient, and the caption has to repeat it.
        product.terms = {{{1, {2, 0}}, u"a²", 0}, {{-1, {0, 2}}, u"−b²", 1}};
        // A task names its row by its place in this list: 0 is a², 1 is −b², 2 the sum and 3 the
        // product. The test data below counts on this order.
        product.rows = {TableRow::ofTerm(u"a²", 0),
                        TableRow::ofTerm(u"−b²", 1),
                        {u"Summe", RowValue::SumOfTerms, 0, RowValue::SumOfTerms, nullptr, u"die Summe a² − b²",
                         u"Summe"},
                        {u"(a+b)(a−b) =", RowValue::ProductForm, 0, RowValue::ProductForm, nullptr, u"(a+b)(a−b)",
                         u"(a+b)(a−b)"}};
        // Each factor lists the signs of a and b, so {1, 1} is a+b and {1, -1} is a−b.
        product.productForm.factors = {SignedSum{{1, 1}}, SignedSum{{1, -1}}};
        product.productForm.factorCount = 2;
        return product;
    }();
    return identity;
}

// Qt Test calls initTestCase once, and init and cleanup around every test and every data row, so
// each of them gets a window of its own.
class PracticeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void seriesPlayedByKeys();
    void windowShowsTheTaskAndIsGivenBack();
    void askedSumIsToldByNothing();
    void hintsComeFromTheIdentity_data();
    void hintsComeFromTheIdentity();
    void germanNumbersInTheAnswer_data();
    void germanNumbersInTheAnswer();
    void otherFormulasInTheirOwnWindows();
    void everySummandTakesTheTasksNumber();
    void longQuestionsAndRepliesAreShownWhole();
    void algebraInTheSameDialog();
    void recordForTheTeacher();
    void gapsInOneLine();
    void taskShownInThePicture();
    void errorDrawsOutWhatItForgot();
    void errorOfAnotherFormulaMarksItsWindow();
    void typicalErrorsInValues_data();
    void typicalErrorsInValues();
    void kindsWhereTheFormulaHasThem();

private:
    // Types the answer into the dialog's field and presses Enter.
    void answer(const QString &text);
    PracticeDialog *openByKey();

    std::unique_ptr<TFchem> m_window;
};

void PracticeTest::initTestCase()
{
    // Set before the application, so that whatever the setup looks up through QStandardPaths
    // already leads to the test folders and not to the user's own.
    QStandardPaths::setTestModeEnabled(true);
    setUpApplication();
}

void PracticeTest::init()
{
    // Each test starts where a new pupil starts: the values, level 1.
    programSettings().remove(QStringLiteral("practice"));
    // Made only after the stored practice settings are gone, so nothing left by an earlier test
    // can reach the new window.
    m_window = std::make_unique<TFchem>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void PracticeTest::cleanup()
{
    m_window.reset();
}

// Works on the first window's dialog, which must be open. Tests with a window of another formula
// type into that window's field themselves. The task must still be unsolved, for after a finished
// task Return goes on to the next one instead of checking.
void PracticeTest::answer(const QString &text)
{
    QLineEdit *field = m_window->practice()->dialog()->answerField();
    field->clear();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// Opens practice as a pupil would, with the key U on the cube view. Null stands both for no dialog
// and for one that is not visible, so callers check the result before using it.
PracticeDialog *PracticeTest::openByKey()
{
    m_window->PB7->setFocus();
    QTest::keyClick(m_window->PB7, Qt::Key_U);
    PracticeDialog *dialog = m_window->practice()->dialog();
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

void PracticeTest::seriesPlayedByKeys()
{
    PracticeDialog *dialog = openByKey();
    QVERIFY(dialog);
    // A fixed series in place of a drawn one, so each question and reply is known. Numbers are
    // given as text, the way they are typed into the fields: "1.5" appears in the question as 1,5.
    dialog->start(PracticeSeries({{{"2", "5"}, ThreeASquaredB},
                                  {{"3", "4"}, CubeOfB},
                                  {{"1.5", "2"}, Sum},
                                  {{"2", "3"}, CubeOfSum}}));
    // Both lambdas read the label or the announcer when called, so they give the state after the
    // latest key.
    const auto reply = [dialog] { return dialog->replyLabel()->text(); };
    const auto heard = [dialog] { return dialog->announcer()->lastMessage(); };
    QCOMPARE(dialog->questionLabel()->text(), QStringLiteral("Aufgabe 1 von 4: a = 2 und b = 5. Wie groß ist 3a²b?"));
    QCOMPARE(heard(), dialog->questionLabel()->text());

    // Wrong twice: a hint, then the value and how it comes about.
    answer(QStringLiteral("50"));
    QCOMPARE(reply(), QStringLiteral("Falsch. Tipp: 3a²b = 3 · 2² · 5"));
    // Only the beginning is compared, as the announcement may go on after the reply.
    QVERIFY(heard().startsWith(reply()));
    // The second wrong answer closes the task: the reply now works the value out, 3 · 4 · 5 = 60,
    // instead of hinting again.
    answer(QStringLiteral("70"));
    QCOMPARE(reply(), QStringLiteral("Falsch. Richtig ist 60, denn 3a²b = 3 · 2² · 5 = 3 · 4 · 5 = 60."));
    QVERIFY(dialog->series().taskDone());
    // Enter again goes on.
    QTest::keyClick(dialog->answerField(), Qt::Key_Return);
    QCOMPARE(dialog->series().index(), 1);
    QVERIFY(dialog->answerField()->text().isEmpty());

    // Right at the first try.
    answer(QStringLiteral("64"));
    QCOMPARE(reply(), QStringLiteral("Richtig! b³ = 64"));
    QTest::keyClick(dialog->answerField(), Qt::Key_Return);

    // Not a number is no answer; wrong, then right with a decimal point.
    QCOMPARE(dialog->questionLabel()->text(),
             QStringLiteral("Aufgabe 3 von 4: a = 1,5 und b = 2. Wie groß ist die Summe a³ + 3a²b + 3ab² + b³?"));
    answer(QStringLiteral("viel"));
    QVERIFY2(reply().contains(QStringLiteral("keine Zahl")), qPrintable(reply()));
    // An empty answer, like the word before it, uses up no try: the wrong 42,87 that follows still
    // gets the first hint, and the task ends as right at the second try.
    answer(QString());
    QCOMPARE(reply(), QStringLiteral("Bitte eine Zahl eingeben."));
    // The exact sum is 3,375 + 13,5 + 18 + 8 = 42,875; a value cut to two decimals is wrong, not
    // nearly right.
    answer(QStringLiteral("42,87"));
    QCOMPARE(reply(), QStringLiteral("Falsch. Tipp: Summe = 3,375 + 13,5 + 18 + 8"));
    // The point could also part groups of three, as 42875. The reading that matches the value
    // counts.
    answer(QStringLiteral("42.875"));
    QCOMPARE(reply(), QStringLiteral("Richtig! Summe = 42,875"));
    QTest::keyClick(dialog->answerField(), Qt::Key_Return);

    answer(QStringLiteral("125"));
    QCOMPARE(reply(), QStringLiteral("Richtig! (a+b)³ = 125"));
    QTest::keyClick(dialog->answerField(), Qt::Key_Return);

    QVERIFY(dialog->series().isOver());
    QCOMPARE(dialog->questionLabel()->text(), QStringLiteral("Die Serie ist beendet."));
    // The tally of the four tasks: 64 and 125 were right at once, 42,875 at the second try, and
    // 3a²b never. The last two groups are what the summary names for practising again.
    QCOMPARE(reply(), QStringLiteral("Geschafft: 4 Aufgaben. Beim ersten Versuch richtig: 2. Beim zweiten Versuch "
                                     "richtig: 1. Noch einmal üben: 3a²b, Summe."));
    QVERIFY(heard().endsWith(reply()));
    QVERIFY(!dialog->answerField()->isEnabled());
}

void PracticeTest::windowShowsTheTaskAndIsGivenBack()
{
    TFchem &w = *m_window;
    w.E35->setText(QStringLiteral("7.5x"));
    w.E36->setText(QStringLiteral("4"));
    // The field may not keep every character of "7.5x", so what it really holds is read back.
    // Closing the dialog has to restore that text, not the text typed.
    const QString typedA = w.E35->text(); // as the field keeps it
    // Taken before the dialog opens, to be compared pixel for pixel at the end.
    const QImage before = w.PB7->picture();
    PracticeDialog *dialog = openByKey();
    QVERIFY(dialog);
    dialog->start(PracticeSeries({{{"2", "5"}, ThreeASquaredB}, {{"1.5", "2"}, CubeOfA}}));

    // The task's numbers, its boxes drawn out of the cube, its value hidden.
    QCOMPARE(w.E35->text(), QStringLiteral("2"));
    QCOMPARE(w.E36->text(), QStringLiteral("5"));
    QVERIFY(w.L76->isConcealed());
    // The asked value has to be kept from the ear as well as the eye. The accessible name, the
    // reading list and the tooltip would each give it away, so each is checked; the values not
    // asked for, such as a³ = 8, are still told.
    QCOMPARE(w.L76->accessibleName(), QStringLiteral("3a²b: gesucht"));
    QCOMPARE(w.L75->accessibleName(), QStringLiteral("a³: 8"));
    QCOMPARE(w.screenReader()->termReader()->item(1)->text(), QStringLiteral("3a²b: gesucht"));
    QVERIFY(w.L76->toolTip().isEmpty());
    const PictureScene scene = w.sceneOf(2, 5);
    QCOMPARE(scene.arriving[0], 0.0);
    // Indices 1 to 3 are the three a²b boxes, the whole term asked for, while a³ at index 0 stays
    // in place.
    for (std::size_t box : {1, 2, 3})
        QCOMPARE(scene.arriving[box], Practice::drawnOut);
    QVERIFY(w.PB7->accessibleDescription().contains(QStringLiteral("Herausgezogen: die Teile von 3a²b")));
    // The concealed look, kept so that the uncovered value can be shown to be painted differently.
    const QImage hidden = w.L76->grab().toImage();

    // Turned, taken apart and built meanwhile: the task stays, its value hidden.
    w.Rx2->setValue(100);
    w.takeApart()->setStep(3);
    w.PB7P();
    // Starting and ending the build changes the marks of the same table rows; the concealment must
    // survive both.
    w.build()->start();
    w.build()->end();
    QCOMPARE(dialog->series().index(), 0);
    QVERIFY(w.L76->isConcealed());

    // Answered: the value shows.
    answer(QStringLiteral("60"));
    QVERIFY(!w.L76->isConcealed());
    QCOMPARE(w.L76->text(), QStringLiteral("60"));
    QCOMPARE(w.L76->accessibleName(), QStringLiteral("3a²b: 60"));
    QVERIFY(w.L76->grab().toImage() != hidden);

    // Going on swaps the whole display: the new a is filled in, the new asked row is covered, and
    // the row of the previous task stays open.
    QTest::keyClick(dialog->answerField(), Qt::Key_Return);
    QCOMPARE(w.E35->text(), QStringLiteral("1.5"));
    QVERIFY(w.L75->isConcealed());
    QVERIFY(!w.L76->isConcealed());

    // Closing the dialog gives the window back its numbers, all values and the closed cube.
    w.takeApart()->setStep(0);
    dialog->close();
    // The dialog goes away only once events have been handled, so the check is repeated until it
    // has or the time is up.
    QTRY_VERIFY(!w.practice()->dialog());
    QCOMPARE(w.E35->text(), typedA);
    QCOMPARE(w.E36->text(), QStringLiteral("4"));
    for (Label *value : {w.L75, w.L76, w.L77, w.L78, w.L79, w.L80})
        QVERIFY(!value->isConcealed());
    // 7,5³ = 421,875, so the values have been worked out anew from the restored numbers.
    QCOMPARE(w.L75->text(), QStringLiteral("421,875"));
    const PictureScene after = w.sceneOf(7.5, 4);
    QVERIFY(std::all_of(after.arriving.begin(), after.arriving.end(), [](double d) { return d == 0; }));
    QVERIFY(!w.PB7->accessibleDescription().contains(QStringLiteral("Herausgezogen")));
    // The turn was made by the test, not by the task, so the test undoes it, just as it closed the
    // cube before closing the dialog. Only then can the picture equal the first one.
    w.Rx2->setValue(70);
    QCOMPARE(w.PB7->picture(), before);
}

// A blind pupil hears the sum when typing pauses, in the fields'
// description: while the sum is asked for, the fields and the table say
// "gesucht" instead.
void PracticeTest::askedSumIsToldByNothing()
{
    TFchem &w = *m_window;
    PracticeDialog *dialog = openByKey();
    QVERIFY(dialog);
    dialog->start(PracticeSeries({{{"2", "3"}, CubeOfSum}, {{"2", "3"}, CubeOfA}}));
    // Only (a+b)³ is asked, but the sum of the terms is the same number, 125. Leaving either row
    // open would tell the answer, so both are covered and both are uncovered together.
    for (Label *value : {w.L79, w.L80})
        QVERIFY(value->isConcealed());
    QCOMPARE(w.L80->accessibleName(), QStringLiteral("a³+3a²b+3ab²+b³: gesucht"));
    QCOMPARE(w.E35->accessibleDescription(), QStringLiteral("Summe gesucht"));
    answer(QStringLiteral("125"));
    QCOMPARE(w.E35->accessibleDescription(), QStringLiteral("Summe 125"));
    QVERIFY(!w.L79->isConcealed());
}

// Lets a test table hold a pointer to an identity. It has to stand outside any function and before
// the first column of this type.
Q_DECLARE_METATYPE(const Identity *)

void PracticeTest::hintsComeFromTheIdentity_data()
{
    // Each row names an identity, a row of its table and the numbers, one for each summand. The
    // question is written without its "Aufgabe 1 von 1" and the working without the row's name;
    // the expected working starts with the hint.
    QTest::addColumn<const Identity *>("identity");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("working"); // the hint, then " = " and on

    const Identity *first = &binomialCube();
    const Identity *product = &differenceOfSquares();
    QTest::newRow("a term with its coefficient") << first << int(ThreeABSquared) << QStringList{"2", "5"}
                                                 << "a = 2 und b = 5. Wie groß ist 3ab²?"
                                                 << "3 · 2 · 5² = 3 · 2 · 25 = 150";
    // Here the hint gives the values of the terms and not the formula, so the pupil adds numbers
    // the window's table already shows.
    QTest::newRow("the sum of the terms, worked out by the table")
        << first << int(Sum) << QStringList{"1.5", "2"} << "a = 1,5 und b = 2. Wie groß ist die Summe a³ + 3a²b + 3ab² + b³?"
        << "3,375 + 13,5 + 18 + 8 = 42,875";
    QTest::newRow("a cube of a sum") << first << int(CubeOfSum) << QStringList{"2", "3"} << "a = 2 und b = 3. Wie groß ist (a+b)³?"
                                     << "(2 + 3)³ = 5³ = 125";
    QTest::newRow("a square alone") << product << 0 << QStringList{"5", "2"} << "a = 5 und b = 2. Wie groß ist a²?"
                                    << "5² = 5 · 5 = 25";
    // The minus stands before the square and is not squared: -(2 · 2) = -4, not (-2)² = 4.
    QTest::newRow("a negative term") << product << 1 << QStringList{"5", "2"} << "a = 5 und b = 2. Wie groß ist −b²?"
                                     << "-2² = -2 · 2 = -4";
    // The second term is -4, yet the line reads 25 − 4 and not 25 + -4.
    QTest::newRow("a negative term is taken away in the sum")
        << product << 2 << QStringList{"5", "2"} << "a = 5 und b = 2. Wie groß ist die Summe a² − b²?" << "25 − 4 = 21";
    QTest::newRow("unlike factors") << product << 3 << QStringList{"5", "2"} << "a = 5 und b = 2. Wie groß ist (a+b)(a−b)?"
                                    << "(5 + 2) · (5 − 2) = 7 · 3 = 21";
    // Now a is the smaller number and the second bracket gives 2 − 5 = -3. A negative factor is
    // put in brackets: 7 · (-3).
    QTest::newRow("a negative factor in brackets") << product << 3 << QStringList{"2", "5"}
                                                   << "a = 2 und b = 5. Wie groß ist (a+b)(a−b)?"
                                                   << "(2 + 5) · (2 − 5) = 7 · (-3) = -21";
    const Identity *completed = &completedSquare();
    // With p = 5 this is 5,5² − 2,5² = 30,25 − 6,25 = 24. The form is a difference of squares as
    // written, so the working goes straight from it to the value without an intermediate product.
    QTest::newRow("a written form that is no product, worked out as written")
        << completed << 3 << QStringList{"3", "5"} << "x = 3 und p = 5. Wie groß ist (x+p/2)²−(p/2)²?"
        << "(3 + 5/2)² − (5/2)² = 24";
    // (1,5 + 0,1)² − 0,1² = 2,56 − 0,01 = 2,55, with a decimal comma in every place.
    QTest::newRow("decimals in a written form") << completed << 3 << QStringList{"1.5", "0.2"}
                                                << "x = 1,5 und p = 0,2. Wie groß ist (x+p/2)²−(p/2)²?"
                                                << "(1,5 + 0,2/2)² − (0,2/2)² = 2,55";
    QTest::newRow("a product of two summands") << completed << 1 << QStringList{"3", "5"} << "x = 3 und p = 5. Wie groß ist px?"
                                               << "3 · 5 = 15";
    const Identity *four = &productOfSums();
    QTest::newRow("four summands") << four << 0 << QStringList{"10", "5", "9", "8"}
                                   << "a = 10, b = 5, c = 9 und d = 8. Wie groß ist ac?" << "10 · 9 = 90";
    // The table has four term rows, so its sum is row 4 and the written product row 5.
    QTest::newRow("a sum of four terms") << four << 4 << QStringList{"10", "5", "9", "8"}
                                         << "a = 10, b = 5, c = 9 und d = 8. Wie groß ist die Summe ac + ad + bc + bd?"
                                         << "90 + 80 + 45 + 40 = 255";
    QTest::newRow("a product of two sums of other summands")
        << four << 5 << QStringList{"10", "5", "9", "8"} << "a = 10, b = 5, c = 9 und d = 8. Wie groß ist (a+b)(c+d)?"
        << "(10 + 5) · (9 + 8) = 15 · 17 = 255";
    const Identity *three = &trinomialCube();
    // Ten terms fill rows 0 to 9, which puts 6abc in the last of them, the sum in row 10 and the
    // cube in row 11.
    QTest::newRow("a term of three summands") << three << 9 << QStringList{"1", "2", "3"}
                                              << "a = 1, b = 2 und c = 3. Wie groß ist 6abc?"
                                              << "6 · 1 · 2 · 3 = 36";
    QTest::newRow("a cube of three summands") << three << 11 << QStringList{"1", "2", "3"}
                                              << "a = 1, b = 2 und c = 3. Wie groß ist (a+b+c)³?"
                                              << "(1 + 2 + 3)³ = 6³ = 216";
}

// What practice asks and explains comes from the identity's table: its
// terms with their coefficients and signs, its sum and its product form.
void PracticeTest::hintsComeFromTheIdentity()
{
    QFETCH(const Identity *, identity);
    QFETCH(int, row);
    QFETCH(QStringList, numbers);
    QFETCH(QString, question);
    QFETCH(QString, working);

    // The numbers are handed on as the text typed and not as doubles, so reading them is part of
    // what is tested.
    TaskNumbers typed;
    for (const QString &number : numbers)
        typed.typed.push_back(number.toStdString());
    const PracticeTask task{typed, row};
    const PracticeSeries series({task}, *identity);
    QCOMPARE(series.question(), QStringLiteral("Aufgabe 1 von 1: ") + question);
    QCOMPARE(PracticeSeries::workingOf(*identity, task), working);
    // The hint is the beginning of the working, cut before its first equals sign. If the two were
    // worded apart, the pupil would be led one way and shown another.
    QVERIFY(working.startsWith(PracticeSeries::hintOf(*identity, task) + QStringLiteral(" = ")));
}

void PracticeTest::germanNumbersInTheAnswer_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("reply");

    // (5 + 7)³ = 1728. The text can mean 1,728 or 1728, and an answer is right if one of its
    // readings is.
    QTest::newRow("the sum with a point between groups") << "5" << "7" << int(Sum) << "1.728"
                                                         << "Richtig! Summe = 1728";
    QTest::newRow("(a+b)³ with a blank between groups") << "5" << "7" << int(CubeOfSum) << "1 728"
                                                        << "Richtig! (a+b)³ = 1728";
    // A point and a comma together leave one reading: the point parts groups, the comma the
    // decimals. 12,5³ = 1953,125.
    QTest::newRow("points before a decimal comma") << "12.5" << "1" << int(CubeOfA) << "1.953,125"
                                                   << "Richtig! a³ = 1953,125";
    QTest::newRow("a negative term in groups") << "-10" << "3" << int(CubeOfA) << "-1.000" << "Richtig! a³ = -1000";
    // Two digits after the point cannot be a group, so 1,25 is the only reading and the reply has
    // no note on how it was read. The right value would be 125.
    QTest::newRow("a decimal point that cannot part groups") << "5" << "7" << int(CubeOfA) << "1.25"
                                                             << "Falsch. Tipp: a³ = 5³";
    // The value is 3 · 5 · 49 = 735. Neither 7,35 nor 7350 is that, and the reply names both
    // readings so the pupil sees how the point was taken.
    QTest::newRow("wrong either way, and both ways said")
        << "5" << "7" << int(ThreeABSquared) << "7.350"
        << "Falsch. Tipp: 3ab² = 3 · 5 · 7² („7.350“ gelesen als 7,35 und als 7350.)";
    QTest::newRow("not a number: both ways of writing shown")
        << "5" << "7" << int(CubeOfA) << "1,2,5"
        << "„1,2,5“ ist keine Zahl. Bitte nur Ziffern und ein Komma eingeben, zum Beispiel 12,5; große Zahlen mit "
           "Punkten oder Leerzeichen zwischen je drei Ziffern, zum Beispiel 12.345,5 oder 12 345,5.";
}

// A German pupil writes one thousand seven hundred and twenty-eight as
// "1.728": it is right, and where a wrong answer could be read two ways, the
// reply says how it was read.
void PracticeTest::germanNumbersInTheAnswer()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, row);
    QFETCH(QString, answer);
    QFETCH(QString, reply);
    // Without an identity the series belongs to (a+b)³, the formula the row numbers of the table
    // above refer to.
    PracticeSeries series({{{a.toStdString(), b.toStdString()}, row}});
    QCOMPARE(series.answer(answer).text, reply);
}

// The first window's "Üben" offers every formula practice serves; with
// another chosen, "Neue Serie" closes it (the window gets its numbers back)
// and opens that formula's window with its own practice, whose answers
// carry their signs.
void PracticeTest::otherFormulasInTheirOwnWindows()
{
    PracticeDialog *dialog = openByKey();
    QVERIFY(dialog);
    QVERIFY(dialog->formulaField());
    // The list and its order are fixed here; the test picks a formula by its place in it, so a
    // formula added in between moves the indices.
    QCOMPARE(dialog->formulaField()->count(), 8);
    QCOMPARE(dialog->formulaField()->itemText(5), QStringLiteral("(a+b)(c+d)"));
    QCOMPARE(dialog->formulaField()->itemText(7), QStringLiteral("(a+b+c)³"));
    QCOMPARE(dialog->formulaField()->currentText(), QStringLiteral("(a+b)³"));
    dialog->formulaField()->setCurrentIndex(2);
    QCOMPARE(dialog->formulaField()->currentText(), QStringLiteral("(a−b)²"));
    dialog->startNew();
    // Gone or merely hidden both count as closed, for the dialog may be deleted a little later
    // than it disappears.
    QTRY_VERIFY(!m_window->practice()->dialog() || !m_window->practice()->dialog()->isVisible());
    // The field is back at the number the window had before practice opened.
    QCOMPARE(m_window->E35->text(), QStringLiteral("3"));

    LessonWindow *other = m_window->lessonWindow(squareOfDifference());
    QVERIFY(other && other->isVisible());
    PracticeDialog *otherDialog = other->lesson()->practice()->dialog();
    QVERIFY(otherDialog && otherDialog->isVisible());
    QVERIFY(!otherDialog->formulaField()); // a formula's own window practises its own
    QVERIFY(otherDialog->questionLabel()->text().contains(QStringLiteral("Wie groß ist")));

    // Row 1 of this formula is −2ab = −2 · 5 · 2 = -20, so the answer 20 has the right size and
    // the wrong sign, and must be refused.
    otherDialog->start(PracticeSeries({{{"5", "2"}, 1}, {{"2", "5"}, 4}}, squareOfDifference()));
    QCOMPARE(otherDialog->questionLabel()->text(), QStringLiteral("Aufgabe 1 von 2: a = 5 und b = 2. Wie groß ist −2ab?"));
    QLineEdit *field = otherDialog->answerField();
    QTest::keyClicks(field, QStringLiteral("20"));
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(otherDialog->replyLabel()->text().startsWith(QStringLiteral("Falsch")));
    // The wrong answer stays in the field; without clearing it, the next keys would be added to
    // it.
    field->clear();
    QTest::keyClicks(field, QStringLiteral("-20"));
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY2(otherDialog->replyLabel()->text().startsWith(QStringLiteral("Richtig")), qPrintable(otherDialog->replyLabel()->text()));
    otherDialog->close();
}

// A formula of four summands: each task fills all four fields, each value
// comes from all four, and the end gives every field back what was typed.
void PracticeTest::everySummandTakesTheTasksNumber()
{
    // A window of its own on the stack, beside the first window that init opened; it is closed and
    // destroyed when the test ends.
    LessonWindow w(productOfSums());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const LessonControls &c = w.controls();
    QCOMPARE(int(c.summandFields.size()), 4);
    c.summandFields[3]->setText(QStringLiteral("1,5x"));
    // As with the first window, what the field kept of the typed text is what must come back.
    const QString typedD = c.summandFields[3]->text();
    // Taken after the fourth field was changed, since the picture is drawn from the numbers in the
    // fields.
    const QImage before = c.view->picture();
    c.view->setFocus();
    QTest::keyClick(c.view, Qt::Key_U);
    PracticeDialog *dialog = w.lesson()->practice()->dialog();
    QVERIFY(dialog);
    // Row 3 is bd = 5 · 8 = 40, made of the second and the fourth number. A task that filled only
    // the first two fields would give another value.
    dialog->start(PracticeSeries({{{"10", "5", "9", "8"}, 3}}, productOfSums()));
    QStringList shown;
    for (const CapitalsEdit *field : c.summandFields)
        shown << field->text();
    QCOMPARE(shown, (QStringList{"10", "5", "9", "8"}));
    QVERIFY(c.rowValues[3]->isConcealed());
    QCOMPARE(c.rowValues[0]->text(), QStringLiteral("90"));
    QCOMPARE(dialog->questionLabel()->text(),
             QStringLiteral("Aufgabe 1 von 1: a = 10, b = 5, c = 9 und d = 8. Wie groß ist bd?"));
    QTest::keyClicks(dialog->answerField(), QStringLiteral("40"));
    QTest::keyClick(dialog->answerField(), Qt::Key_Return);
    QVERIFY2(dialog->replyLabel()->text().startsWith(QStringLiteral("Richtig")), qPrintable(dialog->replyLabel()->text()));
    // (10 + 5) · (9 + 8) = 255, so the product row was worked out from all four numbers.
    QCOMPARE(c.rowValues[5]->text(), QStringLiteral("255"));

    dialog->close();
    QTRY_VERIFY(!w.lesson()->practice()->dialog());
    QCOMPARE(c.summandFields[0]->text(), QStringLiteral("3"));
    QCOMPARE(c.summandFields[3]->text(), typedD);
    QCOMPARE(c.view->picture(), before);
}

// The sum of the trinomial's ten terms is asked in three lines and hinted
// at in more: the dialog grows until every line is in view.
void PracticeTest::longQuestionsAndRepliesAreShownWhole()
{
    LessonWindow w(trinomialCube());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.controls().view->setFocus();
    QTest::keyClick(w.controls().view, Qt::Key_U);
    PracticeDialog *dialog = w.lesson()->practice()->dialog();
    QVERIFY(dialog);
    const QSize before = dialog->size();
    // Two things can cut text off: a label lower than its wrapped text needs at this width, and a
    // label reaching beyond the dialog. Either check alone would miss the other case.
    const auto wholeInView = [dialog](const QLabel *label) {
        return label->height() >= label->heightForWidth(label->width())
               && dialog->rect().contains(QRect(label->mapTo(dialog, QPoint(0, 0)), label->size()));
    };
    // Row 10 is the sum of all ten terms. Its question ends in 6abc, so finding that text shows
    // the string is complete before the layout is measured.
    dialog->start(PracticeSeries({{{"1.5", "2.5", "3.5"}, 10}}, trinomialCube()));
    QVERIFY(dialog->questionLabel()->text().contains(QStringLiteral("6abc?")));
    QVERIFY(wholeInView(dialog->questionLabel()));
    QTest::keyClicks(dialog->answerField(), QStringLiteral("1"));
    QTest::keyClick(dialog->answerField(), Qt::Key_Return);
    QVERIFY(dialog->replyLabel()->text().startsWith(QStringLiteral("Falsch. Tipp: Summe = ")));
    QVERIFY(wholeInView(dialog->replyLabel()));
    // The dialog may only grow downwards. A wider one would change the line breaks the heights
    // were worked out for.
    QCOMPARE(dialog->width(), before.width());
    dialog->close();
}

// "Art" beside "Stufe": the algebra tasks in the dialog the class knows,
// the window's numbers and table left as they are, the levels named for
// algebra, "Nicht faktorisierbar" where a task is to factor.
void PracticeTest::algebraInTheSameDialog()
{
    TFchem &w = *m_window;
    PracticeDialog *dialog = openByKey();
    QVERIFY(dialog && dialog->kindField());
    QCOMPARE(dialog->kindField()->currentText(), QStringLiteral("Zahlenwerte"));
    QCOMPARE(dialog->levelField()->itemText(0), QStringLiteral("Ganze Zahlen von 1 bis 10"));
    dialog->kindField()->setCurrentIndex(1);
    QCOMPARE(dialog->kindField()->currentText(), QStringLiteral("Ausmultiplizieren"));
    // Changing the kind gives the levels new captions in the same field, so the entries are read
    // again after the change.
    QCOMPARE(dialog->levelField()->itemText(1), QStringLiteral("Mit Vorzahlen wie (2x − 3y)²"));
    dialog->startNew();
    QVERIFY(!dialog->asksNumbers());
    QVERIFY(dialog->questionLabel()->text().contains(QStringLiteral("Multipliziere aus: ")));
    // Algebra tasks ask for no numbers, so the window keeps its fields and covers none of its
    // values.
    QCOMPARE(w.E35->text(), QStringLiteral("3"));
    QVERIFY(!w.L75->isConcealed() && !w.L80->isConcealed());

    // A series of its own, answered by keys.
    using algebratasks::AlgebraKind;
    using algebratasks::BinomialFormula;
    // The kind is left at its default, which asks to multiply out. The copy below turns the same
    // formula round: it shows x² − 10x + 25 and asks for (x − 5)².
    algebratasks::AlgebraTask expand;
    expand.item.item = {BinomialFormula::SquareOfDifference, algebra::Expression::ofVariable(u'x'),
                        algebra::Expression::ofNumber(5)};
    algebratasks::AlgebraTask factor = expand;
    factor.kind = AlgebraKind::Factor;
    dialog->start(AlgebraSeries({expand, factor}));
    QCOMPARE(dialog->questionLabel()->text(), QStringLiteral("Aufgabe 1 von 2: Multipliziere aus: (x − 5)²"));
    // Heard as mathematics a listener can follow.
    QCOMPARE(dialog->announcer()->lastMessage(),
             QStringLiteral("Aufgabe 1 von 2: Multipliziere aus: Klammer auf x minus 5 Klammer zu hoch 2"));
    // The field's description repeats the spoken form, so a screen reader coming back to the field
    // tells the task as words and not as signs.
    QCOMPARE(dialog->answerField()->accessibleDescription(), dialog->announcer()->lastMessage());
    QVERIFY(!dialog->notFactorableButton()->isVisible());
    // The keys a tablet lacks: the task's letter, then ², ³, brackets, signs and ⌫.
    QVERIFY(dialog->mathKeys()->isVisible());
    QStringList keys;
    // The keyboard also holds keys that are hidden for this task. Only visible ones are compared,
    // and only visible ones are tapped below.
    for (const QToolButton *key : dialog->mathKeys()->keys())
        if (key->isVisible())
            keys << key->text();
    QCOMPARE(keys, (QStringList{"x", "²", "³", "(", ")", "−", "+", "·", "⌫"}));
    const auto tap = [&](const QString &text) {
        for (QToolButton *key : dialog->mathKeys()->keys())
            if (key->text() == text && key->isVisible())
                QTest::mouseClick(key, Qt::LeftButton);
    };
    dialog->answerField()->setFocus();
    // ⌫ removes the ³ just typed, which leaves x²−· and shows that the key deletes one character
    // and not the whole text.
    for (const char *key : {"x", "²", "³", "⌫", "−", "·"})
        tap(QString::fromUtf8(key));
    QCOMPARE(dialog->answerField()->text(), QStringLiteral("x²−·"));
    // A tap must not take the focus from the field, or typing on by hand would go nowhere.
    QCOMPARE(dialog->focusWidget(), dialog->answerField());
    // Index 3 counts the hidden keys as well; among the visible ones ² comes second.
    QCOMPARE(dialog->mathKeys()->keys()[3]->accessibleName(), QStringLiteral("hoch 2"));
    dialog->answerField()->clear();
    // A caret and a plain hyphen are understood like ² and −. The answer itself is the typical
    // error of squaring each part and leaving out −10x.
    QTest::keyClicks(dialog->answerField(), QStringLiteral("x^2 - 25"));
    QTest::keyClick(dialog->answerField(), Qt::Key_Return);
    QVERIFY2(dialog->replyLabel()->text().startsWith(QStringLiteral("Falsch. (a − b)² ist nicht a² − b²")),
             qPrintable(dialog->replyLabel()->text()));
    // The pupil's text stays to be mended.
    QCOMPARE(dialog->answerField()->text(), QStringLiteral("x^2 - 25"));
    dialog->answerField()->setText(QStringLiteral("x² − 10x + 25"));
    QTest::keyClick(dialog->answerField(), Qt::Key_Return);
    QVERIFY(dialog->replyLabel()->text().startsWith(QStringLiteral("Richtig! (x − 5)² = x² − 10x + 25")));
    QTest::keyClick(dialog->answerField(), Qt::Key_Return);
    QCOMPARE(dialog->questionLabel()->text(), QStringLiteral("Aufgabe 2 von 2: Faktorisiere: x² − 10x + 25"));
    QVERIFY(dialog->notFactorableButton()->isVisible());
    // x² − 10x + 25 is (x − 5)², so claiming it cannot be factored is checked like any wrong
    // answer and gets a reply of its own.
    QTest::mouseClick(dialog->notFactorableButton(), Qt::LeftButton);
    QVERIFY(dialog->replyLabel()->text().startsWith(QStringLiteral("Falsch. Doch")));
    QTest::keyClicks(dialog->answerField(), QStringLiteral("(x - 5"));
    QTest::keyClick(dialog->answerField(), Qt::Key_Return);
    QCOMPARE(dialog->replyLabel()->text(), QStringLiteral("Nach „(x - 5“ fehlt die Klammer „)“."));
    QCOMPARE(dialog->answerField()->text(), QStringLiteral("(x - 5"));
    // The unfinished text was left in the field, so these two characters complete it to (x - 5)²
    // and the pupil need not start again.
    QTest::keyClicks(dialog->answerField(), QStringLiteral(")²"));
    QTest::keyClick(dialog->answerField(), Qt::Key_Return);
    QVERIFY(dialog->replyLabel()->text().startsWith(QStringLiteral("Richtig!")));
    QTest::keyClick(dialog->answerField(), Qt::Key_Return);
    QCOMPARE(dialog->questionLabel()->text(), QStringLiteral("Die Serie ist beendet."));
    QVERIFY(!dialog->mathKeys()->isVisible());
    QCOMPARE(w.E35->text(), QStringLiteral("3"));
    dialog->kindField()->setCurrentIndex(0);
    dialog->close();
}

// At the end of a series, the record: each task, every answer in order,
// the hints and how it ended; as a PDF that pdftotext reads back.
void PracticeTest::recordForTheTeacher()
{
    PracticeDialog *dialog = openByKey();
    QVERIFY(dialog);
    QVERIFY(!dialog->recordButton()->isVisible());
    algebratasks::AlgebraTask expand;
    expand.item.item = {algebratasks::BinomialFormula::SquareOfDifference, algebra::Expression::ofVariable(u'x'),
                        algebra::Expression::ofNumber(5)};
    algebratasks::AlgebraTask factor = expand;
    factor.kind = algebratasks::AlgebraKind::Factor;
    dialog->start(AlgebraSeries({expand, factor}));
    // Setting the text and checkOrGoOn form one round, joined by the comma. The call checks while
    // a task is open and goes on once it is solved, so the empty texts are the moves to the next
    // task: wrong, right, on, unfinished, right, on to the end.
    for (const char *typed : {"x^2 - 25", "x² − 10x + 25", "", "(x - 5", "(x-5)^2", ""})
        dialog->answerField()->setText(QString::fromUtf8(typed)), dialog->checkOrGoOn();
    QCOMPARE(dialog->questionLabel()->text(), QStringLiteral("Die Serie ist beendet."));
    QVERIFY(dialog->recordButton()->isVisible());
    QCOMPARE(dialog->recordButton()->menu()->actions().size(), 2);

    const PracticeRecord record = dialog->record();
    // The record names the formula of the window the dialog belongs to, though both tasks are
    // squares of a difference.
    QCOMPARE(record.formula, QStringLiteral("(a+b)³"));
    QCOMPARE(record.kind, QStringLiteral("Ausmultiplizieren, Faktorisieren"));
    QCOMPARE(int(record.tasks.size()), 2);
    QCOMPARE(record.tasks[0].question, QStringLiteral("Multipliziere aus: (x − 5)²"));
    QCOMPARE(int(record.tasks[0].answers.size()), 2);
    QCOMPARE(record.tasks[0].answers[0].typed, QStringLiteral("x^2 - 25"));
    QCOMPARE(record.tasks[0].answers[0].verdict, QStringLiteral("falsch"));
    QCOMPARE(record.tasks[0].hints, 1);
    QCOMPARE(record.tasks[0].result, QStringLiteral("beim zweiten Versuch richtig"));
    // An answer that cannot be read is kept in the record but not scored, so this task still ends
    // as right at the first try.
    QCOMPARE(record.tasks[1].answers[0].verdict,
             QStringLiteral("nicht gewertet: Nach „(x - 5“ fehlt die Klammer „)“."));
    QCOMPARE(record.tasks[1].result, QStringLiteral("beim ersten Versuch richtig"));
    QVERIFY(record.summary.startsWith(QStringLiteral("Geschafft: 2 Aufgaben.")));

    // The record itself has been checked by now; without the tool only the reading back of the PDF
    // is left out.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils (pdftotext) is not installed; `make test` installs it");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Nachweis.pdf"));
    // The result is false when writing succeeded, hence the negation.
    QVERIFY(!writePdfFile(path, QStringLiteral("Übungsnachweis"),
                          [&](QPagedPaintDevice &pdf) { return printPracticeRecord(pdf, record); }));
    const QString text = pdfText(path);
    // These pieces follow one answer through to the page: the text as typed, its verdict and the
    // single hint in the result. On failure the whole text read back is printed with the piece
    // that was not found.
    for (const QString &expected : {QStringLiteral("Übungsnachweis"), QStringLiteral("1. Multipliziere aus: (x − 5)²"),
                                    QStringLiteral("„x^2 - 25“ – falsch"), QStringLiteral("„x² − 10x + 25“ – richtig"),
                                    QStringLiteral("Ergebnis: beim zweiten Versuch richtig (1 Tipp)"),
                                    QStringLiteral("2. Faktorisiere: x² − 10x + 25"),
                                    QStringLiteral("Aufgaben. Beim ersten Versuch richtig: 1.")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in:\n") + text));
}

// A task with gaps: a field a gap in the answer's line, each told to a
// screen reader; a fault or an error goes to its gap; the keys type into
// the gap in focus.
void PracticeTest::gapsInOneLine()
{
    PracticeDialog *dialog = openByKey();
    QVERIFY(dialog);
    algebratasks::AlgebraTask gaps;
    gaps.kind = algebratasks::AlgebraKind::Gaps;
    gaps.item.item = {algebratasks::BinomialFormula::SquareOfSum,
                      algebra::Expression::product({algebra::Expression::ofNumber(2), algebra::Expression::ofVariable(u'x')}),
                      algebra::Expression::ofNumber(3)};
    // The positions count the parts of the whole line from 0: 2x, 3, 4x², 12x, 9. So 0 and 3 leave
    // out 2x on the left and the middle term 12x on the right.
    gaps.gapItem = {gaps.item.item, {0, 3}};
    dialog->start(AlgebraSeries({gaps}));
    QCOMPARE(dialog->questionLabel()->text(), QStringLiteral("Aufgabe 1 von 1: Fülle die Lücken: (□₁ + 3)² = 4x² + □₂ + 9"));
    QVERIFY(!dialog->answerField()->isVisible());
    const std::vector<QLineEdit *> &fields = dialog->gapFields();
    // There are more fields than this task has gaps; those left over stay hidden, so a field that
    // exists is not always in use.
    QVERIFY(fields[0]->isVisible() && fields[1]->isVisible() && !fields[2]->isVisible());
    QCOMPARE(fields[1]->accessibleName(), QStringLiteral("Lücke 2"));
    QCOMPARE(dialog->focusWidget(), fields[0]);
    QTest::keyClicks(fields[0], QStringLiteral("2x"));
    // The key's letter must land in the gap that has the focus, here the second, and not in the
    // first, where typing began.
    fields[1]->setFocus();
    for (QToolButton *key : dialog->mathKeys()->keys())
        if (key->text() == QStringLiteral("x") && key->isVisible())
            QTest::mouseClick(key, Qt::LeftButton);
    QCOMPARE(fields[1]->text(), QStringLiteral("x"));
    // 2x · 3 = 6x is ab and not 2ab = 12x, the error the reply names. The first gap is right, so
    // the focus has to go to the second.
    fields[1]->setText(QStringLiteral("6x"));
    QTest::keyClick(fields[1], Qt::Key_Return);
    QVERIFY2(dialog->replyLabel()->text().startsWith(QStringLiteral("Falsch. Der Mittelterm ist 2ab")),
             qPrintable(dialog->replyLabel()->text()));
    QCOMPARE(dialog->focusWidget(), fields[1]);
    fields[1]->setText(QStringLiteral("12x"));
    // Return in any gap checks them all; here it is pressed in the first, though the second was
    // changed.
    QTest::keyClick(fields[0], Qt::Key_Return);
    QCOMPARE(dialog->replyLabel()->text(), QStringLiteral("Richtig! (2x + 3)² = 4x² + 12x + 9"));
    QVERIFY(fields[0]->isReadOnly());
    // One answer holds all gaps, joined in their order.
    QCOMPARE(dialog->record().tasks.front().answers.back().typed, QStringLiteral("2x; 12x"));
    // On a solved task Return goes on. As this was the only one, the series is over.
    QTest::keyClick(fields[0], Qt::Key_Return);
    QVERIFY(dialog->answerField()->isVisible() || dialog->algebraSeries().isOver());
}

// "Im Bild zeigen": a task of the window's formula labels its own pieces
// with the task's terms; one of another formula opens that formula's
// window so labelled. A term that cannot be factored has no picture.
void PracticeTest::taskShownInThePicture()
{
    PracticeDialog *dialog = openByKey();
    QVERIFY(dialog);
    const auto term = [](int coefficient, char16_t letter) {
        return algebra::Expression::product({algebra::Expression::ofNumber(coefficient), algebra::Expression::ofVariable(letter)});
    };
    algebratasks::AlgebraTask cube;
    cube.item.item = {algebratasks::BinomialFormula::CubeOfSum, term(2, u'x'), term(3, u'y')};
    // The three tasks share 2x and 3y, so what differs between them is the formula and the kind
    // alone.
    algebratasks::AlgebraTask square = cube;
    square.item.item.formula = algebratasks::BinomialFormula::SquareOfSum;
    algebratasks::AlgebraTask none = square;
    none.kind = algebratasks::AlgebraKind::Factor;
    // Puts 0 in place of the middle term. What is left, 4x² + 9y², is no square, and so there is
    // no picture to show for it.
    none.item.middleInstead = algebra::Rational(0);
    dialog->start(AlgebraSeries({cube, square, none}));
    QVERIFY(dialog->pictureButton()->isVisible());
    const QImage before = m_window->PB7->picture();
    QTest::mouseClick(dialog->pictureButton(), Qt::LeftButton);
    QVERIFY(m_window->lesson()->termLabels()->isOn());
    QVERIFY(m_window->PB7->picture() != before);
    const double numbers[] = {3, 4};
    // A label names one piece, not the whole term: (2x)² · 3y = 12x²y, while the term with its
    // three pieces is 36x²y.
    QCOMPARE(qStringOf(m_window->lesson()->sceneOf(numbers).identity->groups[1].label), QStringLiteral("12x²y"));

    dialog->answerField()->setText(QStringLiteral("0"));
    // The comma makes check and refill one loop body, so each check finds a 0 in the field, which
    // is never the product asked for.
    for (int wrong = 0; wrong < 3; ++wrong)
        dialog->checkOrGoOn(), dialog->answerField()->setText(QStringLiteral("0"));
    dialog->checkOrGoOn(); // on to the square
    QCOMPARE(dialog->questionLabel()->text(), QStringLiteral("Aufgabe 2 von 3: Multipliziere aus: (2x + 3y)²"));
    QTest::mouseClick(dialog->pictureButton(), Qt::LeftButton);
    // The click opened this window; the first window's dialog stays in charge and goes on with its
    // series.
    LessonWindow *other = m_window->lessonWindow(squareOfSum());
    QVERIFY(other && other->isVisible());
    QVERIFY(other->lesson()->termLabels()->isOn());
    QCOMPARE(qStringOf(other->lesson()->sceneOf(numbers).identity->groups[0].label), QStringLiteral("4x²"));

    dialog->answerField()->setText(QStringLiteral("4x² + 12xy + 9y²"));
    // The first call checks the answer, 2 · 2x · 3y = 12xy being its middle term; the second goes
    // on to the third task.
    dialog->checkOrGoOn();
    dialog->checkOrGoOn();
    QVERIFY(dialog->questionLabel()->text().startsWith(QStringLiteral("Aufgabe 3 von 3: Faktorisiere: ")));
    QVERIFY(!dialog->pictureButton()->isVisible());
    dialog->close();
}

// After a typical error the pieces it forgot stand out of the picture: the
// two strips ab of a missing middle term, told to a screen reader too; the
// next answer or the dialog's end puts them back.
void PracticeTest::errorDrawsOutWhatItForgot()
{
    LessonWindow w(squareOfSum());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.controls().view->setFocus();
    QTest::keyClick(w.controls().view, Qt::Key_U);
    PracticeDialog *dialog = w.lesson()->practice()->dialog();
    QVERIFY(dialog);
    algebratasks::AlgebraTask square;
    square.item.item = {algebratasks::BinomialFormula::SquareOfSum, algebra::Expression::ofVariable(u'x'),
                        algebra::Expression::ofNumber(3)};
    dialog->start(AlgebraSeries({square}));
    const QImage before = w.controls().view->picture();
    const double numbers[] = {3, 4};
    // (x + 3)² = x² + 6x + 9; leaving out 6x is leaving out the term 2ab.
    dialog->answerField()->setText(QStringLiteral("x² + 9"));
    dialog->checkOrGoOn();
    QVERIFY(dialog->replyLabel()->text().contains(QStringLiteral("Mittelterm")));
    const PictureScene scene = w.lesson()->sceneOf(numbers);
    // Boxes are numbered from 1 and the arriving distances from 0, hence box - 1. A box is a strip
    // if it belongs to the group of the second term, 2ab; all others must stay exactly in place.
    for (int box = 1; box <= squareOfSum().boxCount(); ++box) {
        const bool strip = squareOfSum().terms[1].group == squareOfSum().groupOf(box);
        QCOMPARE(scene.arriving[std::size_t(box - 1)], strip ? Practice::drawnOut : 0.0);
    }
    QVERIFY(w.controls().view->picture() != before);
    // The description speaks of 2ab, the name in the window's formula, not of the task's 6x.
    QVERIFY(w.controls().view->accessibleDescription().contains(QStringLiteral("Herausgezogen: die Teile von 2ab")));
    // A wrong answer of no known error puts them back.
    dialog->answerField()->setText(QStringLiteral("x² + 5x + 9"));
    dialog->checkOrGoOn();
    QCOMPARE(w.controls().view->picture(), before);
    // The error is made once more so that the strips stand out when the dialog closes; otherwise
    // closing would have nothing to put back.
    dialog->answerField()->setText(QStringLiteral("x² + 9"));
    dialog->checkOrGoOn();
    QVERIFY(w.controls().view->picture() != before);
    dialog->close();
    QTRY_VERIFY(!w.lesson()->practice()->dialog());
    QCOMPARE(w.controls().view->picture(), before);
}

// The first window's practice asks a square: after its typical error the
// strips stand out in the open window of (a+b)², not in the cube; the next
// answer puts them back. Without that window open nothing opens.
void PracticeTest::errorOfAnotherFormulaMarksItsWindow()
{
    PracticeDialog *dialog = openByKey();
    QVERIFY(dialog);
    algebratasks::AlgebraTask square;
    square.item.item = {algebratasks::BinomialFormula::SquareOfSum, algebra::Expression::ofVariable(u'x'),
                        algebra::Expression::ofNumber(3)};
    dialog->start(AlgebraSeries({square, square}));
    dialog->answerField()->setText(QStringLiteral("x² + 9"));
    dialog->checkOrGoOn();
    QVERIFY(dialog->replyLabel()->text().contains(QStringLiteral("Mittelterm")));
    // The error was named in the reply, but a wrong answer must not open a window by itself.
    QVERIFY(!m_window->lessonWindow(squareOfSum()));

    m_window->openLessonWindow(squareOfSum());
    LessonWindow *other = m_window->lessonWindow(squareOfSum());
    QVERIFY(other);
    QVERIFY(QTest::qWaitForWindowExposed(other));
    // Both pictures are taken before the next answer, to show that one window changes and the
    // other does not.
    const QImage cube = m_window->PB7->picture();
    const QImage square2 = other->controls().view->picture();
    // Another error of the same term: 3x is ab where 2ab = 6x is needed. It draws out the same two
    // strips.
    dialog->answerField()->setText(QStringLiteral("x² + 3x + 9"));
    dialog->checkOrGoOn();
    const double numbers[] = {3, 4};
    const PictureScene scene = other->lesson()->sceneOf(numbers);
    for (int box = 1; box <= squareOfSum().boxCount(); ++box) {
        const bool strip = squareOfSum().terms[1].group == squareOfSum().groupOf(box);
        QCOMPARE(scene.arriving[std::size_t(box - 1)], strip ? Practice::drawnOut : 0.0);
    }
    QVERIFY(other->controls().view->picture() != square2);
    QCOMPARE(m_window->PB7->picture(), cube);
    QVERIFY(other->controls().view->accessibleDescription().contains(QStringLiteral("Herausgezogen: die Teile von 2ab")));
    // The next answer, of no known error, puts them back.
    dialog->answerField()->setText(QStringLiteral("x² + 5x + 9"));
    dialog->checkOrGoOn();
    QCOMPARE(other->controls().view->picture(), square2);
    dialog->close();
}

void PracticeTest::typicalErrorsInValues_data()
{
    QTest::addColumn<const Identity *>("identity");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("reply");
    const Identity *sum = &squareOfSum();
    const Identity *difference = &squareOfDifference();
    const QStringList sevenThree{"7", "3"};
    // For 7 and 3 the right value is 100, while 49 + 9 = 58 leaves out 2ab = 42. Row 4 of the
    // squares is the product, after three terms and the sum.
    QTest::newRow("the freshman's dream") << sum << 4 << sevenThree << "58"
                                          << "Falsch. 58 ist der Wert von a² + b². Der Mittelterm 2ab fehlt: (a + b)² "
                                             "ist nicht a² + b². Tipp: (a+b)² = (7 + 3)²";
    // 49 + 21 + 9 = 79, the middle term taken only once.
    QTest::newRow("ab for 2ab") << sum << 4 << sevenThree << "79"
                                << "Falsch. 79 ist der Wert von a² + ab + b². Der Mittelterm ist 2ab, nicht ab: Im Bild "
                                   "sind es zwei Streifen ab. Tipp: (a+b)² = (7 + 3)²";
    // The right value is 16; 49 − 9 = 40 is what squaring each part and keeping the minus gives.
    QTest::newRow("a difference taken for a² − b²")
        << difference << 4 << sevenThree << "40"
        << "Falsch. 40 ist der Wert von a² − b². (a − b)² ist nicht a² − b²: Der Mittelterm −2ab fehlt, und b² kommt mit "
           "Plus. Tipp: (a−b)² = (7 − 3)²";
    // 49 + 42 + 9 = 100 is the square of the sum, so only the sign of the middle term is wrong.
    QTest::newRow("the middle term's sign") << difference << 4 << sevenThree << "100"
                                            << "Falsch. 100 ist der Wert von a² + 2ab + b². Das Vorzeichen des "
                                               "Mittelterms stimmt nicht. Tipp: (a−b)² = (7 − 3)²";
    // 1,5² + 2² = 6,25 instead of 12,25. The comparison has to work for decimals too, and the
    // reply writes them with a comma.
    QTest::newRow("decimals") << sum << 4 << QStringList{"1.5", "2"} << "6,25"
                              << "Falsch. 6,25 ist der Wert von a² + b². Der Mittelterm 2ab fehlt: (a + b)² ist nicht "
                                 "a² + b². Tipp: (a+b)² = (1,5 + 2)²";
    // 8 + 27 = 35 instead of 125.
    QTest::newRow("the cube's terms forgotten") << &binomialCube() << int(CubeOfSum) << QStringList{"2", "3"} << "35"
                                                << "Falsch. 35 ist der Wert von a³ + b³. (a + b)³ ist nicht a³ + b³: Es "
                                                   "fehlen die Terme mit a²b und ab². Tipp: (a+b)³ = (2 + 3)³";
    // 57 is one less than a² + b² and fits no known error, so nothing is claimed and the plain
    // hint stands alone.
    QTest::newRow("no known error: an honest hint") << sum << 4 << sevenThree << "57"
                                                    << "Falsch. Tipp: (a+b)² = (7 + 3)²";
    // The same 58 that names an error in the product row means nothing in the row a², where such
    // errors are not looked for.
    QTest::newRow("a term's row has no formula's error") << sum << 0 << sevenThree << "58"
                                                         << "Falsch. Tipp: a² = 7²";
}

// A value of the product that a typical error gives is named as that
// error before the hint.
void PracticeTest::typicalErrorsInValues()
{
    QFETCH(const Identity *, identity);
    QFETCH(int, row);
    QFETCH(QStringList, numbers);
    QFETCH(QString, answer);
    QFETCH(QString, reply);
    TaskNumbers typed;
    for (const QString &number : numbers)
        typed.typed.push_back(number.toStdString());
    PracticeSeries series({{typed, row}}, *identity);
    const PracticeSeries::Reply first = series.answer(answer);
    // Naming the error does not use up more than a plain wrong answer would: the first one still
    // ends in a hint and leaves the task open.
    QCOMPARE(first.outcome, PracticeSeries::Outcome::Hint);
    QCOMPARE(first.text, reply);
}

// Algebra where the window's formula is a binomial formula; values alone
// for the others.
void PracticeTest::kindsWhereTheFormulaHasThem()
{
    const QStringList algebra{"Zahlenwerte", "Ausmultiplizieren", "Faktorisieren", "Lücken füllen", "Kopfrechnen"};
    const QStringList squares = algebra + QStringList{"Quadratische Ergänzung"};
    // An empty list stands for a dialog without the field for kinds; such a formula is practised
    // in values only. The completed square has the values and its own kind, but none of the four
    // for the binomial formulas.
    const std::pair<const Identity *, QStringList> kinds[] = {
        {&binomialCube(), squares},          {&squareOfSum(), squares},
        {&squareOfDifference(), squares},    {&productOfSumAndDifference(), algebra},
        {&cubeOfDifference(), algebra},      {&productOfSums(), {}},
        {&completedSquare(), {"Zahlenwerte", "Quadratische Ergänzung"}}, {&trinomialCube(), {}},
    };
    for (const auto &[identity, offered] : kinds) {
        PracticeDialog dialog(nullptr, *identity);
        QStringList items;
        // The field is tested for null in the loop's condition, so a dialog without it leaves the
        // list empty and matches the empty entry of the table.
        for (int item = 0; dialog.kindField() && item < dialog.kindField()->count(); ++item)
            items << dialog.kindField()->itemText(item);
        QCOMPARE(items, offered);
    }
    PracticeDialog cube(nullptr, cubeOfDifference());
    // Picked by place in the list above: 2 is factoring. The drawn series must contain tasks, and
    // the first has to use the window's own formula.
    cube.kindField()->setCurrentIndex(2);
    cube.startNew();
    QVERIFY(cube.algebraSeries().count() > 0);
    // The cube of a difference's own window factors its own formula.
    QCOMPARE(cube.algebraSeries().task().item.item.formula, algebratasks::BinomialFormula::CubeOfDifference);
    QVERIFY(cube.questionLabel()->text().startsWith(QStringLiteral("Aufgabe 1 von ")));
    cube.kindField()->setCurrentIndex(0);
    cube.startNew();
}

// Provides main with a full QApplication, which widgets need. The moc file is included after it
// because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(PracticeTest)
#include "tst_practice.moc"
