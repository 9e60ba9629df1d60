// SPDX-License-Identifier: GPL-3.0-or-later
// The windows of the binomial formulas, (a+b)², (a−b)², (a+b)(a−b) and
// (a−b)³: opened from the first window's "Weitere Formeln", their tables
// as screen readers read them, the picture and what it needs, the flat
// figures that nothing turns, the build step by step, worksheet sets.

#include "app/application.h"
#include "app/tfchem.h"
#include "formula/floatingpoint.h"
#include "geometry/flatmodel.h"
#include "identity/catalogue.h"
#include "identity/colours.h"
#include "identity/tablevalues.h"
#include "lesson/picturebuild.h"
#include "lesson/lesson.h"
#include "lesson/lessonwindow.h"
#include "lesson/presentation.h"
#include "lesson/termlabels.h"
#include "lesson/unitsquares.h"
#include "lesson/worksheetsetout.h"
#include "picture/picture.h"
#include "picture/painting.h"
#include "testhelpers.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/checklistbox.h"
#include "toolkit/errorreport.h"
#include "toolkit/label.h"
#include "textbridge/numbertext.h"
#include "toolkit/paintbox.h"
#include "toolkit/spinedit.h"
#include "textbridge/utf16text.h"
#include "worksheets/worksheetset.h"
#include "worksheets/worksheetsetdialog.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>
#include <random>

Q_DECLARE_METATYPE(const Identity *)

namespace {

QString accessibleName(QObject *object)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(object);
    return interface ? interface->text(QAccessible::Name) : QString();
}

int pixelsOf(const QImage &picture, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += (picture.pixel(x, y) | 0xff000000u) == (colour | 0xff000000u);
    return count;
}

bool allWhite(const QImage &picture)
{
    return pixelsOf(picture, qRgb(255, 255, 255)) == picture.width() * picture.height();
}

const Identity *const newFormulas[] = {&squareOfSum(), &squareOfDifference(), &productOfSumAndDifference(),
                                       &cubeOfDifference()};
// With the product of two sums and the completed square.
const Identity *const windowsOfFormulas[] = {&squareOfSum(),      &squareOfDifference(), &productOfSumAndDifference(),
                                             &cubeOfDifference(), &productOfSums(),      &completedSquare()};

} // namespace

class FormulaWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        setUpApplication();
    }
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        m_first = std::make_unique<TFchem>();
    }
    void cleanup() { m_first.reset(); }

    void formulas_data();
    void windows_data();
    void openedFromWeitereFormeln();
    void openedFromWeitereFormeln_data() { windows_data(); }
    void tableAsScreenReadersReadIt_data();
    void tableAsScreenReadersReadIt();
    void pictureNeedsAAboveBAboveZero_data();
    void pictureNeedsAAboveBAboveZero();
    void flatFiguresDoNotTurn_data();
    void flatFiguresDoNotTurn();
    void piecesLabelledWithTerms();
    void commandsNameThePicture_data();
    void commandsNameThePicture();
    void buildMarksEachStepsRow_data() { windows_data(); }
    void buildMarksEachStepsRow();
    void squareOfDifferenceBuildsItsStory();
    void unitSquaresMakeTheAreaModel();
    void worksheetSetsOfEveryFormula_data();
    void worksheetSetsOfEveryFormula();
    void vectorsAsTheViewShowsThem_data() { windows_data(); }
    void vectorsAsTheViewShowsThem();
    void presentationAndCopy_data() { windows_data(); }
    void productOfSumsInItsWindow();
    void completedSquareInItsWindow();
    void presentationAndCopy();
    void randomSessionKeepsTableAndPictureTrue_data() { formulas_data(); }
    void randomSessionKeepsTableAndPictureTrue();

private:
    LessonWindow &window(const Identity &identity);

    std::unique_ptr<TFchem> m_first;
};

void FormulaWindowsTest::formulas_data()
{
    QTest::addColumn<const Identity *>("identity");
    for (const Identity *identity : newFormulas)
        QTest::newRow(qStringOf(identity->title).toUtf8().constData()) << identity;
}

void FormulaWindowsTest::windows_data()
{
    QTest::addColumn<const Identity *>("identity");
    for (const Identity *identity : windowsOfFormulas)
        QTest::newRow(qStringOf(identity->title).toUtf8().constData()) << identity;
}

// Every formula that practice and the sets serve, with two summands or more.
void FormulaWindowsTest::worksheetSetsOfEveryFormula_data()
{
    QTest::addColumn<const Identity *>("identity");
    for (const Identity *identity : catalogue())
        if (identity->practised)
            QTest::newRow(qStringOf(identity->title).toUtf8().constData()) << identity;
}

// Opened as a user opens it, from the first window's menu.
LessonWindow &FormulaWindowsTest::window(const Identity &identity)
{
    m_first->formulaEntry(identity)->trigger();
    LessonWindow *w = m_first->lessonWindow(identity);
    [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(w);
    return *w;
}

// Each from its own entry, named "Tessaron – " and its formula for screen
// readers and on its worksheet; chosen again, the same window.
void FormulaWindowsTest::openedFromWeitereFormeln()
{
    QFETCH(const Identity *, identity);
    QAction *entry = m_first->formulaEntry(*identity);
    QVERIFY(entry);
    QCOMPARE(entry->text(), qStringOf(identity->title) + QStringLiteral(" …"));
    QVERIFY(!m_first->lessonWindow(*identity));
    LessonWindow &w = window(*identity);
    const QString name = QStringLiteral("Tessaron – ") + qStringOf(identity->title);
    QCOMPARE(accessibleName(&w), name);
    QCOMPARE(w.lesson()->worksheet().title, name);
    QCOMPARE(w.lesson()->worksheet().identity, qStringOf(identity->expansion));
    w.controls().summandFields[0]->setText(QStringLiteral("6"));
    entry->trigger();
    QCOMPARE(m_first->lessonWindow(*identity), &w);
    QCOMPARE(w.controls().summandFields[0]->text(), QStringLiteral("6"));

    // Its view's menu closes it, as Ctrl+W does (a browser's page that
    // presents it shows no title bar); opened again, it keeps what was typed.
    QAction *closing = w.lesson()->viewMenu()->actions().constLast();
    QCOMPARE(closing->text(), QStringLiteral("Fenster schließen"));
    closing->trigger();
    QVERIFY(!w.isVisible());
    entry->trigger();
    QVERIFY(w.isVisible());
    QCOMPARE(w.controls().summandFields[0]->text(), QStringLiteral("6"));
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.controls().view->setFocus();
    QTest::keyClick(w.controls().view, Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!w.isVisible());
}

void FormulaWindowsTest::tableAsScreenReadersReadIt_data()
{
    QTest::addColumn<const Identity *>("identity");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("(a+b)² at the start") << &squareOfSum() << "" << ""
                                         << QStringList{"a²: 9", "2ab: 24", "b²: 16", "Summe: 49", "(a+b)²: 49"};
    QTest::newRow("(a−b)² at the start") << &squareOfDifference() << "" << ""
                                         << QStringList{"a²: 25", "−2ab: -20", "b²: 4", "Summe: 9", "(a−b)²: 9"};
    QTest::newRow("(a+b)(a−b) at the start")
        << &productOfSumAndDifference() << "" << "" << QStringList{"a²: 25", "−b²: -4", "Summe: 21", "(a+b)(a−b): 21"};
    QTest::newRow("(a−b)³ at the start")
        << &cubeOfDifference() << "" << ""
        << QStringList{"a³: 125", "−3a²b: -150", "3ab²: 60", "−b³: -8", "Summe: 27", "(a−b)³: 27"};
    // The comma as the first window reads it; any a and b for the table.
    QTest::newRow("(a−b)² with a comma, a below b")
        << &squareOfDifference() << "1,5" << "4"
        << QStringList{"a²: 2,25", "−2ab: -12", "b²: 16", "Summe: 6,25", "(a−b)²: 6,25"};
    QTest::newRow("(a−b)³ negative") << &cubeOfDifference() << "-1" << "2"
                                     << QStringList{"a³: -1", "−3a²b: -6", "3ab²: -12", "−b³: -8", "Summe: -27",
                                                    "(a−b)³: -27"};
}

void FormulaWindowsTest::tableAsScreenReadersReadIt()
{
    QFETCH(const Identity *, identity);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QStringList, names);
    LessonWindow &w = window(*identity);
    if (!a.isEmpty()) {
        w.controls().summandFields[0]->setText(a);
        w.controls().summandFields[1]->setText(b);
    }
    QStringList read;
    for (const Label *value : w.controls().rowValues)
        read << accessibleName(const_cast<Label *>(value));
    QCOMPARE(read, names);
}

// For a difference, the picture needs a > b > 0; (a+b)² needs a, b > 0.
// Without it the view says so in a sentence, to screen readers too, and
// the table still shows its values.
void FormulaWindowsTest::pictureNeedsAAboveBAboveZero_data()
{
    QTest::addColumn<const Identity *>("identity");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("picture");

    for (const Identity *identity : newFormulas) {
        const QByteArray title = qStringOf(identity->title).toUtf8();
        const bool difference = identity != &squareOfSum();
        QTest::newRow(title + ", 5 and 2") << identity << "5" << "2" << true;
        QTest::newRow(title + ", 2 and 5") << identity << "2" << "5" << !difference;
        QTest::newRow(title + ", equal") << identity << "3" << "3" << !difference;
        QTest::newRow(title + ", b = 0") << identity << "3" << "0" << false;
        QTest::newRow(title + ", b empty") << identity << "3" << "" << false;
        QTest::newRow(title + ", negative a") << identity << "-5" << "2" << false;
    }
}

void FormulaWindowsTest::pictureNeedsAAboveBAboveZero()
{
    QFETCH(const Identity *, identity);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, picture);
    LessonWindow &w = window(*identity);
    w.controls().summandFields[0]->setText(a);
    w.controls().summandFields[1]->setText(b);
    const QImage shown = w.controls().view->picture();
    const QString description = w.controls().view->accessibleDescription();
    QCOMPARE(pixelsOf(shown, BoxColours::cubeA) + pixelsOf(shown, BoxColours::rest) > 0, picture);
    QCOMPARE(description.startsWith(QStringLiteral("Kein Bild: Für das Bild")), !picture);
    if (!picture) {
        QVERIFY(!allWhite(shown)); // the sentence
        QVERIFY(description.contains(qStringOf(identity->pictureNeedsText)));
    }
    QCOMPARE(w.controls().rowValues[0]->text(), tableValueText(ReadNumber(a) * ReadNumber(a)
                                                                 * (identity == &cubeOfDifference() ? ReadNumber(a) : 1)));
}

// A square shows face-on: no angle field, no simulation, nothing a drag or
// an arrow key turns; the cube of a difference turns as the first window's.
void FormulaWindowsTest::flatFiguresDoNotTurn_data()
{
    formulas_data();
}

void FormulaWindowsTest::flatFiguresDoNotTurn()
{
    QFETCH(const Identity *, identity);
    LessonWindow &w = window(*identity);
    const bool turns = !identity->isFlat();
    const LessonControls &c = w.controls();
    for (QWidget *turning : std::initializer_list<QWidget *>{c.xAngle, c.yAngle, c.zAngle, c.simulationButton, c.xStep})
        QCOMPARE(turning->isVisible(), turns);
    QVERIFY(c.checkList->isVisible());
    QCOMPARE(c.view->accessibleDescription().startsWith(turns ? QStringLiteral("Würfel mit der Kantenlänge a = 5")
                                                              : QStringLiteral("Quadrat mit der Seitenlänge")),
             true);

    const QImage before = c.view->picture();
    QTest::mousePress(c.view, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(c.view, QPoint(140, 130));
    QTest::mouseRelease(c.view, Qt::LeftButton, {}, QPoint(140, 130));
    c.view->setFocus();
    QTest::keyClick(c.view, Qt::Key_Left);
    QCoreApplication::processEvents();
    QCOMPARE(c.view->picture() != before, turns);
    QCOMPARE(c.yAngle->text() != QStringLiteral("0,0") && c.yAngle->text() != QStringLiteral("70,0"), turns);
}

// "Beschriftung mit Termen …": a = 2x and b = 3y label the pieces of
// (a+b)² 4x², 6xy and 9y²; a fault is told at its field; off again, the
// picture is the identity's own pixel for pixel.
void FormulaWindowsTest::piecesLabelledWithTerms()
{
    LessonWindow &w = window(squareOfSum());
    const QImage before = w.controls().view->picture();
    TermLabels *labels = w.lesson()->termLabels();
    QVERIFY(labels && !labels->isOn());
    for (QAction *action : labels->menuActions())
        action->trigger();
    QVERIFY(labels->dialog());
    QCOMPARE(labels->fields().size(), 2);
    labels->fields()[0]->setText(QStringLiteral("2x"));
    labels->fields()[1]->setText(QStringLiteral("(3y"));
    QVERIFY(!labels->takeFields());
    QVERIFY(!labels->isOn());
    labels->fields()[1]->setText(QStringLiteral("3y"));
    QVERIFY(labels->takeFields());
    QVERIFY(labels->isOn());
    labels->dialog()->close();

    const double numbers[] = {5, 3};
    const PictureScene scene = w.lesson()->sceneOf(numbers);
    QStringList shown;
    for (const TermGroup &group : scene.identity->groups)
        shown << qStringOf(group.label);
    QCOMPARE(shown, (QStringList{"4x²", "6xy", "9y²"}));
    QVERIFY(w.controls().view->picture() != before);
    // The table and the check list keep the formula's own words.
    QCOMPARE(qStringOf(w.lesson()->sceneOf(numbers).identity->checkItems.front().text()),
             qStringOf(squareOfSum().checkItems.front().text()));

    labels->setTerms({});
    QCOMPARE(w.controls().view->picture(), before);
}

void FormulaWindowsTest::commandsNameThePicture_data()
{
    QTest::addColumn<const Identity *>("identity");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("built");
    QTest::addColumn<QString>("described");
    QTest::addColumn<QString>("onSheets");
    QTest::newRow("(a−b)³") << &cubeOfDifference() << "Würfel" << "Baut den Würfel" << "Beschreibung des Würfels"
                            << "Mit &Würfelbild";
    QTest::newRow("(a+b)²") << &squareOfSum() << "Quadrat" << "Baut das Quadrat" << "Beschreibung des Quadrats"
                            << "Mit &Bild des Quadrats";
    QTest::newRow("(a+b)(c+d)") << &productOfSums() << "Rechteck" << "Baut das Rechteck"
                                << "Beschreibung des Rechtecks" << "Mit &Bild des Rechtecks";
}

// A square is no cube: the menu's name for screen readers, the tooltips of
// the build and the description and the sets' picture box say what the
// window shows.
void FormulaWindowsTest::commandsNameThePicture()
{
    QFETCH(const Identity *, identity);
    QFETCH(QString, name);
    QFETCH(QString, built);
    QFETCH(QString, described);
    QFETCH(QString, onSheets);
    LessonWindow &w = window(*identity);
    QCOMPARE(w.lesson()->viewMenu()->accessibleName(), name);
    QStringList tips;
    for (const QAction *action : w.lesson()->viewMenu()->actions())
        tips << action->toolTip();
    QVERIFY2(tips.filter(built).size() == 1, qPrintable(tips.join(u'|')));
    QVERIFY2(tips.filter(described).size() == 1, qPrintable(tips.join(u'|')));
    w.lesson()->worksheetSetOut()->open();
    QCOMPARE(w.lesson()->worksheetSetOut()->dialog()->pictureBox()->text(), onSheets);
    w.lesson()->worksheetSetOut()->dialog()->close();
    // The first window's set dialog follows the formula chosen in it.
    m_first->worksheetSetOut()->open();
    WorksheetSetDialog *first = m_first->worksheetSetOut()->dialog();
    QCOMPARE(first->pictureBox()->text(), QStringLiteral("Mit &Würfelbild"));
    first->formulaField()->setCurrentText(qStringOf(identity->title));
    QCOMPARE(first->pictureBox()->text(), onSheets);
    first->close();
}

// Each step marks its row, the rest of the table dimmed; at the end the
// whole picture as before.
void FormulaWindowsTest::buildMarksEachStepsRow()
{
    QFETCH(const Identity *, identity);
    LessonWindow &w = window(*identity);
    const QImage whole = w.controls().view->picture();
    w.controls().view->setFocus();
    w.lesson()->build()->start();
    for (int step = 0; step < identity->buildSteps(); ++step) {
        QCOMPARE(w.lesson()->build()->frame().step, step);
        const int marked = identity->rowOf(step);
        for (int row = 0; row < int(identity->rows.size()); ++row)
            QCOMPARE(w.controls().rowCaptions[std::size_t(row)]->emphasis(),
                     row == marked ? Label::Emphasis::Marked : Label::Emphasis::Dimmed);
        QTest::keyClick(w.controls().view, Qt::Key_Space);
    }
    QVERIFY(!w.lesson()->build()->isRunning());
    QCOMPARE(w.controls().rowCaptions.back()->emphasis(), Label::Emphasis::Normal);
    QCOMPARE(w.controls().view->picture(), whole);
}

// (a−b)²: a² first; the first strip taken; with the second the corner is
// taken twice and marked; b² given back; then the rest (a−b)² in its colour.
void FormulaWindowsTest::squareOfDifferenceBuildsItsStory()
{
    LessonWindow &w = window(squareOfDifference());
    struct Expected
    {
        bool a2, strip, twice, b2, rest;
    };
    const Expected steps[] = {
        {true, false, false, false, false}, {true, true, false, false, false}, {true, true, true, false, false},
        {true, true, false, true, false},   {false, true, false, true, true},
    };
    // Each step at rest, its pieces in place: what the build shows between
    // two slides.
    for (int step = 0; step < squareOfDifference().buildSteps(); ++step) {
        PictureScene scene = w.lesson()->sceneOf(w.lesson()->summands());
        for (int piece = 1; piece <= squareOfDifference().boxCount(); ++piece)
            scene.shown.box[std::size_t(piece - 1)] = squareOfDifference().stepOf(piece) <= step;
        const QImage picture = paintPicture(scene, w.controls().view->picture().size()).picture;
        const Expected &expected = steps[step];
        QCOMPARE(pixelsOf(picture, BoxColours::cubeA) > 0, expected.a2);
        QCOMPARE(pixelsOf(picture, BoxColours::boxA2B) > 0, expected.strip);
        QCOMPARE(pixelsOf(picture, BoxColours::takenTwice) > 0, expected.twice);
        QCOMPARE(pixelsOf(picture, BoxColours::cubeB) > 0, expected.b2);
        QCOMPARE(pixelsOf(picture, BoxColours::rest) > 0, expected.rest);
    }
    // In the window: the last step marks the row of the product.
    w.controls().view->setFocus();
    w.lesson()->build()->start();
    for (int step = 0; step < 4; ++step)
        QTest::keyClick(w.controls().view, Qt::Key_Space);
    QCOMPARE(w.controls().rowCaptions.back()->emphasis(), Label::Emphasis::Marked);
    QVERIFY(w.controls().view->accessibleDescription().contains(QStringLiteral("Aufbau: (a−b)² kommt hinzu.")));
    // Finished, each strip shows b(a−b) beside the rest: the check list and
    // the description name it so, as its label does.
    QTest::keyClick(w.controls().view, Qt::Key_Escape);
    QVERIFY(!w.lesson()->build()->isRunning());
    QCOMPARE(w.controls().checkList->item(1)->text(), QStringLiteral("1.Streifen b(a−b)"));
    QVERIFY2(w.controls().view->accessibleDescription().contains(
                 QStringLiteral("Gezeigt: Quadrat a², 1.Streifen b(a−b), 2.Streifen b(a−b), Quadrat b², Rest (a−b)²,")),
             qPrintable(w.controls().view->accessibleDescription()));
}

// 3 + 4: 49 unit squares, counted as 9 + 12 + 12 + 16: the lines divide
// a² into 3 × 3 cells, and so on; not for a = 2,5.
void FormulaWindowsTest::unitSquaresMakeTheAreaModel()
{
    LessonWindow &w = window(squareOfSum());
    QAction *action = w.lesson()->unitSquares()->action();
    w.lesson()->unitSquares()->prepareMenu();
    QVERIFY(action->isEnabled());
    const QImage plain = w.controls().view->picture();
    action->setChecked(true);
    const QImage squares = w.controls().view->picture();
    QVERIFY(squares != plain);
    // Along the middle of a² (the top-left 3 × 3 of 7 × 7), the line
    // colour is crossed twice: three cells.
    const QRgb line = unitLineColour(BoxColours::cubeA) | 0xff000000u;
    const int side = 360; // the figure's 10 units
    const int left = squares.width() / 2 - side / 2;
    const int y = squares.height() / 2 - side / 2 + side * 3 / 14;
    int crossings = 0;
    for (int x = left + 2; x < left + side * 3 / 7 - 2; ++x)
        crossings += (squares.pixel(x, y) | 0xff000000u) == line && (squares.pixel(x - 1, y) | 0xff000000u) != line;
    QCOMPARE(crossings, 2);
    QVERIFY(w.controls().view->accessibleDescription().contains(QStringLiteral("Einheitsquadrate")));
    w.controls().summandFields[0]->setText(QStringLiteral("2,5"));
    w.lesson()->unitSquares()->prepareMenu();
    QVERIFY(!action->isEnabled());
}

// A set of each formula: every sheet its own a and b, the solutions the
// table's own values for them, the sheets titled with the formula.
void FormulaWindowsTest::worksheetSetsOfEveryFormula()
{
    QFETCH(const Identity *, identity);
    QVERIFY(identity->practised);
    WorksheetSetChoice choice;
    choice.identity = identity;
    choice.set.number = 2345;
    choice.variants = 3;
    const std::vector<Worksheet> sheets = setWorksheets(choice, QDate(2026, 12, 16));
    const std::vector<WorksheetSolution> solutions = setSolutions(choice);
    QCOMPARE(sheets.size(), std::size_t(3));
    QCOMPARE(solutions.size(), std::size_t(3));
    for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet) {
        QCOMPARE(sheets[sheet].title, sheetTitleOf(*identity));
        QCOMPARE(sheets[sheet].identity, qStringOf(identity->expansion));
        // Each summand named by the formula's letter, and given a number.
        QCOMPARE(solutions[sheet].summands.size(), identity->summands.size());
        std::vector<double> summands;
        for (std::size_t summand = 0; summand < identity->summands.size(); ++summand) {
            QCOMPARE(solutions[sheet].summands[summand].name, qStringOf(identity->summands[summand].name));
            QCOMPARE(sheets[sheet].summands[summand].name, solutions[sheet].summands[summand].name);
            QCOMPARE(sheets[sheet].summands[summand].value, solutions[sheet].summands[summand].value);
            summands.push_back(ReadNumber(solutions[sheet].summands[summand].value));
        }
        QCOMPARE(solutions[sheet].rows.size(), identity->rows.size());
        for (std::size_t row = 0; row < identity->rows.size(); ++row)
            QCOMPARE(solutions[sheet].rows[row].value, tableValueText(tableValue(*identity, row, summands)));
    }
    // Made again from its number, the same.
    const std::vector<WorksheetSolution> again = setSolutions(choice);
    for (std::size_t sheet = 0; sheet < again.size(); ++sheet) {
        for (std::size_t summand = 0; summand < again[sheet].summands.size(); ++summand)
            QCOMPARE(again[sheet].summands[summand].value, solutions[sheet].summands[summand].value);
    }
}

// The picture as vectors (SVG, PDF, printer) is the view's picture: drawn
// into an image of the view's size, its pieces stand where the view's do;
// hatched for black and white, lines cross them.
void FormulaWindowsTest::vectorsAsTheViewShowsThem()
{
    QFETCH(const Identity *, identity);
    LessonWindow &w = window(*identity);
    const PictureScene scene = w.lesson()->sceneOf(w.lesson()->summands());
    const QImage view = w.controls().view->picture();
    const auto drawnAs = [&](VectorLook look) {
        QImage drawn(view.size(), QImage::Format_RGB32);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        paintCubeVectors(scene, view.size(), painter, look);
        return drawn;
    };
    const QImage colour = drawnAs(VectorLook::Colour);
    const QImage hatched = drawnAs(VectorLook::Hatched);
    int pieces = 0, sameAsTheView = 0, crossedByLines = 0;
    for (int y = 0; y < view.height(); y += 3)
        for (int x = 0; x < view.width(); x += 3) {
            const QRgb shown = view.pixel(x, y) | 0xff000000u;
            if (shown == 0xffffffffu || shown == 0xff000000u)
                continue;
            ++pieces;
            sameAsTheView += (colour.pixel(x, y) | 0xff000000u) == shown;
            crossedByLines += hatched.pixel(x, y) != colour.pixel(x, y);
        }
    QVERIFY(pieces > 1000);
    QVERIFY2(sameAsTheView > pieces * 9 / 10, qPrintable(QStringLiteral("%1 of %2").arg(sameAsTheView).arg(pieces)));
    QVERIFY2(crossedByLines > pieces / 20, qPrintable(QStringLiteral("%1 of %2").arg(crossedByLines).arg(pieces)));
}

// F11 fills the screen with the figure, the layout's size kept; F11 again
// gives the window back; Ctrl+C on the view copies what it shows.
void FormulaWindowsTest::presentationAndCopy()
{
    QFETCH(const Identity *, identity);
    LessonWindow &w = window(*identity);
    QApplication::setActiveWindow(&w);
    QTest::keyClick(&w, Qt::Key_F11);
    QTRY_VERIFY(w.lesson()->presentation()->isOn());
    QCOMPARE(w.lesson()->viewLayoutSize(), QSize(693, 660));
    QCOMPARE(w.controls().view->picture().size(), QSize(693, 660));
    QVERIFY(pixelsOf(w.controls().view->picture(), BoxColours::cubeA) + pixelsOf(w.controls().view->picture(), BoxColours::rest) > 0);
    QTest::keyClick(&w, Qt::Key_F11);
    QTRY_VERIFY(!w.lesson()->presentation()->isOn());
    QTRY_COMPARE(w.size(), QSize(950, 660));

    copyGivesTheShownPicture(w.controls().view);
}

// (a+b)(c+d): four fields, the table of its four products, the rectangle
// of sides a+b and c+d in its four pieces, nothing to turn, and what the
// picture needs said where a summand is not above 0.
void FormulaWindowsTest::productOfSumsInItsWindow()
{
    LessonWindow &w = window(productOfSums());
    QCOMPARE(w.controls().summandFields.size(), std::size_t(4));
    QStringList fields;
    for (const QLineEdit *field : w.controls().summandFields)
        fields << field->text();
    QCOMPARE(fields, (QStringList{"3", "2", "4", "1"}));
    QStringList read;
    for (const Label *value : w.controls().rowValues)
        read << accessibleName(const_cast<Label *>(value));
    QCOMPARE(read, (QStringList{"ac: 12", "ad: 3", "bc: 8", "bd: 2", "Summe: 25", "(a+b)(c+d): 25"}));
    const QImage picture = w.controls().view->picture();
    for (const TermGroup &group : productOfSums().groups)
        QVERIFY2(pixelsOf(picture, group.colour) > 1000, qPrintable(qStringOf(group.label)));
    QVERIFY(!w.controls().xAngle->isVisible());
    QCOMPARE(w.controls().view->accessibleDescription(),
             QStringLiteral("Rechteck mit den Seitenlängen a+b = 5 und c+d = 5 (a = 3, b = 2, c = 4, d = 1). Gezeigt: "
                            "Rechteck ac, Rechteck ad, Rechteck bc, Rechteck bd, mit Beschriftung."));
    // Sides 3 + 2 by 4 + 1 in whole units: a² of 12 squares and so on.
    w.lesson()->unitSquares()->prepareMenu();
    QVERIFY(w.lesson()->unitSquares()->action()->isEnabled());

    w.controls().summandFields[3]->setText(QStringLiteral("0"));
    QVERIFY(w.controls().view->accessibleDescription().startsWith(
        QStringLiteral("Kein Bild: Für das Bild müssen a, b, c und d größer als 0 sein.")));
    QCOMPARE(accessibleName(w.controls().rowValues.back()), QStringLiteral("(a+b)(c+d): 20"));
}

// x² + px: the table of its two terms and of the completed square, worked
// out as written; the square of side x + p/2 with the corner that
// completes it; its build brings x², the two halves of the strip px, the
// second from beside the first, and the corner.
void FormulaWindowsTest::completedSquareInItsWindow()
{
    LessonWindow &w = window(completedSquare());
    QCOMPARE(m_first->formulaEntry(completedSquare())->text(), QStringLiteral("x² + px …"));
    QCOMPARE(w.controls().summandFields.size(), std::size_t(2));
    const auto table = [&] {
        QStringList read;
        for (const Label *value : w.controls().rowValues)
            read << accessibleName(const_cast<Label *>(value));
        return read;
    };
    QCOMPARE(table(), (QStringList{"x²: 9", "px: 12", "Summe: 21", "(x+p/2)²−(p/2)²: 21"}));
    QCOMPARE(w.controls().view->accessibleDescription(),
             QStringLiteral("Quadrat mit der Seitenlänge x+p/2 = 5 (x = 3, p = 4). Gezeigt: Quadrat x², 1.Hälfte px/2, "
                            "2.Hälfte px/2, Ecke (p/2)², mit Beschriftung."));
    // An odd p: halves, exactly.
    w.controls().summandFields[1]->setText(QStringLiteral("5"));
    QCOMPARE(table(), (QStringList{"x²: 9", "px: 15", "Summe: 24", "(x+p/2)²−(p/2)²: 24"}));
    QVERIFY(w.controls().view->accessibleDescription().startsWith(
        QStringLiteral("Quadrat mit der Seitenlänge x+p/2 = 5,5 (x = 3, p = 5).")));

    // The second half on its way: at the start of its step it stands beside
    // the first, right of the square of side x + p/2 that it ends in.
    w.controls().view->setFocus();
    w.lesson()->build()->start();
    QTest::keyClick(w.controls().view, Qt::Key_Space); // the first half comes
    QTest::keyClick(w.controls().view, Qt::Key_Space); // the second starts to come
    QCOMPARE(w.lesson()->build()->frame().step, 2);
    PictureScene scene = w.lesson()->sceneOf(w.lesson()->summands());
    scene.arriving[2] = flatArrivalDistance;
    const QImage starting = paintPicture(scene, w.controls().view->picture().size()).picture;
    scene.arriving[2] = 0;
    const QImage arrived = paintPicture(scene, w.controls().view->picture().size()).picture;
    const auto redRightOfTheMiddle = [](const QImage &picture) {
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = picture.width() / 2 + 100; x < picture.width(); ++x)
                count += (picture.pixel(x, y) | 0xff000000u) == (BoxColours::boxA2B | 0xff000000u);
        return count;
    };
    QVERIFY(redRightOfTheMiddle(starting) > redRightOfTheMiddle(arrived) + 1000);
    QTest::keyClick(w.controls().view, Qt::Key_Escape);
    QVERIFY(!w.lesson()->build()->isRunning());
}

// Typing, the check list, taking apart, the build and (for the cube) turning
// in random order, with numbers that overflow now and then: after every
// step the table and the picture are what the values and the scene say.
void FormulaWindowsTest::randomSessionKeepsTableAndPictureTrue()
{
    QFETCH(const Identity *, identity);
    LessonWindow &w = window(*identity);
    std::mt19937 random(34 + std::uint32_t(identity->boxCount()));
    const QStringList texts{"5", "2", "3", "0", "-1", "", "2,5", "0.001", "12", "7x", "-", "0,1", "5", "5"};
    const QStringList extremes{"1E160", "1E5120", "-1E5120", "1E-310", "1E200"};
    CapitalsEdit *const fields[] = {w.controls().summandFields[0], w.controls().summandFields[1]};
    const int checkItems = int(identity->checkItems.size()) + 1;
    int reported = 0, compared = 0;
    for (int step = 0; step < 200; ++step) {
        switch (random() % 5) {
        case 0:
        case 1:
            fields[random() % 2]->setText(random() % 6 == 0 ? extremes[int(random() % extremes.size())]
                                                              : texts[int(random() % texts.size())]);
            break;
        case 2:
            QTest::mouseClick(w.controls().checkList->viewport(), Qt::LeftButton, {},
                              checkBoxCentre(w.controls().checkList, int(random() % std::uint32_t(checkItems))));
            break;
        case 3:
            w.controls().view->setFocus();
            QTest::keyClick(w.controls().view, random() % 2 ? Qt::Key_Plus : Qt::Key_Minus);
            break;
        default:
            // The squares have no simulation to tick.
            if (random() % 2 && !identity->isFlat())
                w.lesson()->errorReport()->run([&] { w.lesson()->simulationTick(); });
            else if (w.lesson()->build()->isRunning())
                QTest::keyClick(w.controls().view, Qt::Key_Space);
            else
                w.lesson()->errorReport()->run([&] { w.lesson()->build()->start(); });
            break;
        }
        if (!visibleMessageBoxes().isEmpty() || w.lesson()->errorReport()->isBoxOpen()) {
            ++reported;
            QTRY_VERIFY(!visibleMessageBoxes().isEmpty());
            for (QMessageBox *box : visibleMessageBoxes())
                box->accept();
            QTRY_VERIFY(visibleMessageBoxes().isEmpty());
            continue;
        }
        const double a = ReadNumber(fields[0]->text()), b = ReadNumber(fields[1]->text());
        QStringList expected, shown;
        QImage picture;
        try {
            const double summands[] = {a, b};
            for (std::size_t row = 0; row < identity->rows.size(); ++row)
                expected << tableValueText(tableValue(*identity, row, summands));
            picture = paintPicture(w.lesson()->sceneOf(summands), w.controls().view->picture().size()).picture;
        } catch (const FloatingPointError &) {
            continue; // reported before; the window keeps what it showed
        }
        for (const Label *value : w.controls().rowValues)
            shown << value->text();
        QCOMPARE(shown, expected);
        QCOMPARE(w.controls().view->picture(), picture);
        // Turning the squares is not possible, whatever happens.
        if (identity->isFlat())
            QCOMPARE(w.controls().yAngle->text(), QStringLiteral("0,0"));
        ++compared;
    }
    w.lesson()->build()->end();
    QVERIFY2(reported > 0 && compared > 100, qPrintable(QStringLiteral("%1 reported, %2 compared").arg(reported).arg(compared)));
}

QTEST_MAIN(FormulaWindowsTest)
#include "tst_formulawindows.moc"
