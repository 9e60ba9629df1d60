// SPDX-License-Identifier: GPL-3.0-or-later
// Worksheets to hand out: one page a sheet, each with its own a and b and
// lines where the values would be, then the solutions; a set's number makes
// the same sheets again; black and white tells the groups apart. Read back
// with poppler's pdftotext.

#include "app/application.h"
#include "app/tfchem.h"
#include "lesson/worksheetsetout.h"
#include "picture/boxcolours.h"
#include "picture/hatching.h"
#include "testhelpers.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/label.h"
#include "toolkit/paintbox.h"
#include "worksheets/worksheetset.h"
#include "worksheets/worksheetsetdialog.h"

#include <QComboBox>
#include <QSpinBox>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QTest>

#include <memory>

class WorksheetSetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { m_window.reset(); }

    void sheetsThenSolutions_data();
    void sheetsThenSolutions();
    void blanksWhereTheValuesWouldBe_data();
    void blanksWhereTheValuesWouldBe();
    void solutionsAreWhatTheWindowShows();
    void setNumberMakesTheSameSheets();
    void unwritableFileSaysWhyAndLeavesNothing();
    void setFieldNamesTheLevel();
    void firstWindowOffersEveryFormula();
    void sheetsOfAlgebra();
    void blackAndWhiteTellsTheGroupsApart();
    void everySheetOfADifferenceShowsItsPicture_data();
    void everySheetOfADifferenceShowsItsPicture();

private:
    // The PDF of the choice, as pdftotext reads it: one text a page.
    QStringList pages(const WorksheetSetChoice &choice);

    std::unique_ptr<TFchem> m_window;
    QTemporaryDir m_folder;
};

void WorksheetSetTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    setUpApplication();
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils (pdftotext) is not installed; `make test` installs it");
}

void WorksheetSetTest::init()
{
    m_window = std::make_unique<TFchem>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

QStringList WorksheetSetTest::pages(const WorksheetSetChoice &choice)
{
    const QString path = m_folder.filePath(QStringLiteral("Blätter.pdf"));
    if (writeWorksheetSetPdf(path, choice, QDate(2026, 12, 16)))
        return {};
    QStringList text = pdfText(path).split(QLatin1Char('\f'));
    if (!text.isEmpty() && text.last().trimmed().isEmpty())
        text.removeLast();
    return text;
}

namespace {

WorksheetSetChoice choiceOf(int set, int variants)
{
    WorksheetSetChoice choice;
    choice.set.number = set;
    choice.variants = variants;
    return choice;
}

// The values of a sheet of set 2345's first pair, a = 4 and b = 20.
const QStringList valuesOf4And20{"64", "960", "4800", "8000", "13824"};

QString withoutSpace(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

bool showsWord(const QString &page, const QString &word)
{
    return page.contains(QRegularExpression(QStringLiteral("(^|[^0-9,])%1($|[^0-9,])").arg(QRegularExpression::escape(word))));
}

} // namespace

void WorksheetSetTest::sheetsThenSolutions_data()
{
    QTest::addColumn<int>("variants");
    QTest::addColumn<bool>("solutions");
    QTest::addColumn<bool>("picture");
    QTest::newRow("one sheet and its solution") << 1 << true << true;
    QTest::newRow("three sheets without solutions") << 3 << false << true;
    QTest::newRow("a class of 28, without the cube") << 28 << true << false;
}

void WorksheetSetTest::sheetsThenSolutions()
{
    QFETCH(int, variants);
    QFETCH(bool, solutions);
    QFETCH(bool, picture);
    WorksheetSetChoice choice = choiceOf(2345, variants);
    choice.solutions = solutions;
    choice.picture = picture;
    const QStringList text = pages(choice);
    QVERIFY(text.size() > variants - 1);
    for (int sheet = 1; sheet <= variants; ++sheet) {
        const QString &page = text.at(sheet - 1);
        QVERIFY2(page.contains(QStringLiteral("Serie 2345-%1").arg(sheet)), qPrintable(page));
        QVERIFY(page.contains(QStringLiteral("Name:")));
        // The cube's faces carry their terms; elsewhere "ab²" stands only as "3ab²".
        QCOMPARE(page.contains(QRegularExpression(QStringLiteral("(^|[^3])ab²"))), picture);
    }
    const QStringList solutionPages = text.mid(variants);
    if (!solutions) {
        QVERIFY(solutionPages.isEmpty());
        return;
    }
    QVERIFY(!solutionPages.isEmpty());
    // Every sheet's solution once, in order, on pages headed "Lösungen".
    const QString all = solutionPages.join(QString());
    QCOMPARE(all.count(QStringLiteral("Lösungen")), int(solutionPages.size()));
    qsizetype at = 0;
    for (int sheet = 1; sheet <= variants; ++sheet) {
        const qsizetype found = all.indexOf(QStringLiteral("Serie 2345-%1:").arg(sheet), at);
        QVERIFY2(found >= at, qPrintable(QString::number(sheet)));
        at = found;
    }
    QCOMPARE(all.count(QStringLiteral("(a+b)³ =")), variants);
}

void WorksheetSetTest::blanksWhereTheValuesWouldBe_data()
{
    QTest::addColumn<QList<bool>>("blanks");
    QTest::newRow("all six") << QList<bool>{true, true, true, true, true, true};
    QTest::newRow("only a³ and b³") << QList<bool>{true, false, false, true, false, false};
    QTest::newRow("only the sum and (a+b)³") << QList<bool>{false, false, false, false, true, true};
}

void WorksheetSetTest::blanksWhereTheValuesWouldBe()
{
    QFETCH(QList<bool>, blanks);
    WorksheetSetChoice choice = choiceOf(2345, 1);
    choice.blanks.assign(blanks.begin(), blanks.end());
    choice.solutions = false;
    const QString sheet = pages(choice).value(0);
    QVERIFY2(withoutSpace(sheet).contains(QStringLiteral("a=4")), qPrintable(sheet));
    // The sum and (a+b)³ are one number: it shows where either is not blank.
    const bool sumShown = !blanks[4] || !blanks[5];
    const bool shownValues[] = {!blanks[0], !blanks[1], !blanks[2], !blanks[3], sumShown};
    for (int value = 0; value < valuesOf4And20.size(); ++value)
        QVERIFY2(showsWord(sheet, valuesOf4And20[value]) == shownValues[value], qPrintable(valuesOf4And20[value]));
}

// The solutions come from the table's own code: the window, given a sheet's
// a and b, shows exactly the values of its solution.
void WorksheetSetTest::solutionsAreWhatTheWindowShows()
{
    const QStringList text = pages(choiceOf(3456, 6));
    QCOMPARE(text.size(), 7);
    const QString solutions = text.last();
    const QRegularExpression sheetLine(QStringLiteral("Serie 3456-(\\d+):\\s+a\\s*=\\s*([0-9,]+),\\s+b\\s*=\\s*([0-9,]+)"));
    TFchem &w = *m_window;
    int checked = 0;
    for (const QString &block : solutions.split(QStringLiteral("Serie "), Qt::SkipEmptyParts).mid(1)) {
        const QRegularExpressionMatch sheet = sheetLine.match(QStringLiteral("Serie ") + block);
        QVERIFY2(sheet.hasMatch(), qPrintable(block));
        // The sheet itself names the same pair.
        QVERIFY(withoutSpace(text.at(sheet.captured(1).toInt() - 1)).contains(QStringLiteral("a=") + sheet.captured(2)));
        w.E35->setText(sheet.captured(2).replace(QLatin1Char(','), QLatin1Char('.')));
        w.E36->setText(sheet.captured(3).replace(QLatin1Char(','), QLatin1Char('.')));
        const std::pair<QString, Label *> rows[] = {
            {QStringLiteral("a³"), w.L75},    {QStringLiteral("3a²b"), w.L76}, {QStringLiteral("3ab²"), w.L77},
            {QStringLiteral("b³"), w.L78},    {QStringLiteral("Summe"), w.L79}, {QStringLiteral("(a+b)³"), w.L80},
        };
        for (const auto &[term, label] : rows) {
            const QRegularExpression value(QRegularExpression::escape(term) + QStringLiteral("\\s*=\\s*([0-9,]+)"));
            const QString written = value.match(block).captured(1);
            QCOMPARE(written, label->text());
        }
        ++checked;
    }
    QCOMPARE(checked, 6);
}

void WorksheetSetTest::setNumberMakesTheSameSheets()
{
    WorksheetSetChoice choice = choiceOf(4711, 5);
    const QStringList first = pages(choice);
    QCOMPARE(first.size(), 6);
    QCOMPARE(pages(choice), first);
    // Another set, other sheets; the level's own numbers: 4711 is mixed.
    QVERIFY(pages(choiceOf(4712, 5)) != first);
    QVERIFY(withoutSpace(first.at(0)).contains(QStringLiteral("a=5,4")));
}

void WorksheetSetTest::unwritableFileSaysWhyAndLeavesNothing()
{
    const QTemporaryDir folder;
    const QString path = pathBehindAFile(folder.path(), QStringLiteral("Blätter.pdf"));
    QString message;
    const ModalDialogAnswer<QMessageBox> box([&](QMessageBox *shown) { message = shown->text(), shown->accept(); });
    QVERIFY(!m_window->worksheetSetOut()->saveTo(choiceOf(1234, 2), path));
    QTRY_VERIFY(box.answered());
    QVERIFY2(message.contains(QStringLiteral("Die Arbeitsblätter wurden nicht gespeichert.")), qPrintable(message));
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{QStringLiteral("kein Ordner")});
}

// The first window's dialog offers each formula practice serves; choosing
// one makes its rows the blanks and its terms the tasks.
void WorksheetSetTest::firstWindowOffersEveryFormula()
{
    m_window->worksheetSetOut()->open();
    WorksheetSetDialog *dialog = m_window->worksheetSetOut()->dialog();
    QVERIFY(dialog->formulaField());
    QStringList offered;
    for (int item = 0; item < dialog->formulaField()->count(); ++item)
        offered << dialog->formulaField()->itemText(item);
    QCOMPARE(offered, (QStringList{"(a+b)³", "(a+b)²", "(a−b)²", "(a+b)(a−b)", "(a−b)³", "(a+b)(c+d)", "x² + px",
                                   "(a+b+c)³"}));
    QCOMPARE(dialog->formulaField()->currentIndex(), 0);
    QCOMPARE(dialog->blankBox(5)->text(), QStringLiteral("(a+b)³"));

    dialog->formulaField()->setCurrentIndex(2);
    QCOMPARE(dialog->blankBox(1)->text(), QStringLiteral("−2ab"));
    QCOMPARE(dialog->blankBox(4)->text(), QStringLiteral("(a−b)²"));
    dialog->blankBox(1)->setChecked(false);
    dialog->setField()->setText(QStringLiteral("1234"));
    const std::optional<WorksheetSetChoice> choice = dialog->choice();
    QVERIFY(choice);
    QCOMPARE(choice->identity, &squareOfDifference());
    QCOMPARE(choice->blanks, (std::vector<bool>{true, false, true, true, true}));
    const std::vector<Worksheet> sheets = setWorksheets(*choice, QDate(2026, 12, 16));
    QCOMPARE(sheets.front().title, QStringLiteral("Tessaron – (a−b)²"));
}

void WorksheetSetTest::setFieldNamesTheLevel()
{
    m_window->worksheetSetOut()->open();
    WorksheetSetDialog *dialog = m_window->worksheetSetOut()->dialog();
    QVERIFY(dialog && dialog->isVisible());
    QTest::keyClicks(dialog->setField(), QStringLiteral("3456"));
    QCOMPARE(dialog->levelField()->currentIndex(), 2);
    QVERIFY(!dialog->levelField()->isEnabled());
    std::optional<WorksheetSetChoice> choice = dialog->choice();
    QVERIFY(choice);
    QCOMPARE(choice->set.number, 3456);

    // A number that is no set: a message, nothing chosen.
    dialog->setField()->clear();
    QTest::keyClicks(dialog->setField(), QStringLiteral("999"));
    QVERIFY(dialog->levelField()->isEnabled());
    QString message;
    {
        const ModalDialogAnswer<QMessageBox> box([&](QMessageBox *shown) { message = shown->text(), shown->accept(); });
        QVERIFY(!dialog->choice());
        QTRY_VERIFY(box.answered());
    }
    QVERIFY2(message.contains(QStringLiteral("1000 bis 4999")), qPrintable(message));

    // Empty: a new set of the level chosen, its number then in the field.
    dialog->setField()->clear();
    dialog->levelField()->setCurrentIndex(1);
    choice = dialog->choice();
    QVERIFY(choice);
    QCOMPARE(choice->set.level(), TaskLevel::WholeToTwenty);
    QCOMPARE(dialog->setField()->text(), QString::number(choice->set.number));
}

// On a black-and-white copy a³'s yellow and ab²'s pale yellow are one grey:
// the lines over them must tell every two groups apart.
void WorksheetSetTest::blackAndWhiteTellsTheGroupsApart()
{
    const QRgb colours[] = {BoxColours::cubeA, BoxColours::boxA2B, BoxColours::boxAB2, BoxColours::cubeB};
    // The first window's groups are in the order of these colours.
    const auto greyPatch = [](QRgb colour, bool hatched) {
        QImage patch(60, 60, QImage::Format_RGB32);
        patch.fill(colour);
        if (hatched) {
            QPainter painter(&patch);
            for (const TermGroup &group : binomialCube().groups)
                if (group.colour == colour)
                    paintHatching(painter, QPolygonF(QRectF(0, 0, 60, 60)), colour, group.hatching, 5, 1);
        }
        return patch.convertToFormat(QImage::Format_Grayscale8);
    };
    const auto differingPixels = [](const QImage &first, const QImage &second) {
        int differing = 0;
        for (int y = 0; y < first.height(); ++y)
            for (int x = 0; x < first.width(); ++x)
                differing += std::abs(qGray(first.pixel(x, y)) - qGray(second.pixel(x, y))) > 60;
        return differing;
    };
    // In plain colour a³ and ab² are the same grey to a copier.
    QCOMPARE(differingPixels(greyPatch(BoxColours::cubeA, false), greyPatch(BoxColours::boxAB2, false)), 0);
    for (std::size_t i = 0; i < std::size(colours); ++i)
        for (std::size_t j = i + 1; j < std::size(colours); ++j)
            // A line pattern of its own: one pixel in ten or more clearly differs.
            QVERIFY2(differingPixels(greyPatch(colours[i], true), greyPatch(colours[j], true)) > 60 * 60 / 10,
                     qPrintable(QStringLiteral("groups %1 and %2").arg(i).arg(j)));
    // Labels on the dark colours are white.
    QVERIFY(isDarkBoxColour(BoxColours::cubeB) && isDarkBoxColour(BoxColours::boxA2B));
    QVERIFY(!isDarkBoxColour(BoxColours::cubeA) && !isDarkBoxColour(BoxColours::boxAB2));
}


void WorksheetSetTest::everySheetOfADifferenceShowsItsPicture_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<int>("set");
    // The sets a teacher found without pictures: (a−b)² at level 1 had 8 of
    // 10; 3918 of (a−b)³ had a = 1,2 and b = 9,1.
    QTest::newRow("(a−b)², level 1") << QStringLiteral("(a-b)^2") << 1000;
    QTest::newRow("(a+b)(a−b), level 2") << QStringLiteral("(a+b)(a-b)") << 2468;
    QTest::newRow("(a−b)³, level 3") << QStringLiteral("(a-b)^3") << 3918;
    QTest::newRow("(a−b)³, level 4") << QStringLiteral("(a-b)^3") << 4321;
}

void WorksheetSetTest::everySheetOfADifferenceShowsItsPicture()
{
    QFETCH(QString, formula);
    QFETCH(int, set);
    WorksheetSetChoice choice = choiceOf(set, 10);
    choice.identity = identityOfFormula(formula.toStdU16String());
    QVERIFY(choice.identity);
    for (const Worksheet &sheet : setWorksheets(choice, QDate(2026, 12, 16))) {
        QVERIFY2(!choice.identity->edgePiecesOf(sheet.scene.summands()).empty(),
                 qPrintable(sheet.setLabel + QStringLiteral(": a = ") + sheet.summands[0].value + QStringLiteral(", b = ")
                            + sheet.summands[1].value));
    }
    const QStringList text = pages(choice);
    QVERIFY(text.size() > 10);
    for (int sheet = 0; sheet < 10; ++sheet)
        QVERIFY2(!text.at(sheet).contains(QStringLiteral("Für das Bild")), qPrintable(text.at(sheet)));
}

// "Art": sheets of ten algebra tasks, the values' choices put aside; the
// kinds follow the formula; the solutions give each task's working.
void WorksheetSetTest::sheetsOfAlgebra()
{
    m_window->worksheetSetOut()->open();
    WorksheetSetDialog *dialog = m_window->worksheetSetOut()->dialog();
    QStringList kinds;
    for (int item = 0; item < dialog->kindField()->count(); ++item)
        kinds << dialog->kindField()->itemText(item);
    QCOMPARE(kinds, (QStringList{"Zahlenwerte", "Ausmultiplizieren", "Faktorisieren", "Lücken füllen", "Kopfrechnen",
                                 "Quadratische Ergänzung"}));
    QVERIFY(dialog->blankBox(0)->isEnabled());
    dialog->kindField()->setCurrentIndex(1);
    QVERIFY(!dialog->blankBox(0)->isEnabled() && !dialog->pictureBox()->isEnabled()
            && !dialog->blackAndWhiteBox()->isEnabled() && dialog->solutionsBox()->isEnabled());
    QCOMPARE(dialog->levelField()->itemText(0), QStringLiteral("Einfache Terme wie (x + 3)²"));
    dialog->setField()->setText(QStringLiteral("2345"));
    dialog->variantsField()->setValue(2);
    std::optional<WorksheetSetChoice> choice = dialog->choice();
    QVERIFY(choice);
    QCOMPARE(choice->kind, TaskKind::Expand);

    const QStringList text = pages(*choice);
    QCOMPARE(text.size(), 3);
    QVERIFY(text[0].contains(QStringLiteral("Tessaron – Ausmultiplizieren")));
    QVERIFY(text[0].contains(QStringLiteral("Multipliziere aus.")));
    QVERIFY(text[0].contains(QStringLiteral("10)")));
    QVERIFY(text[1].contains(QStringLiteral("Serie 2345-2")));
    const std::vector<AlgebraSheet> sheets = setAlgebraSheets(*choice, QDate(2026, 12, 16));
    const std::vector<AlgebraSolution> solutions = setAlgebraSolutions(*choice);
    QCOMPARE(int(sheets.front().tasks.size()), algebraTasksPerSheet);
    QVERIFY(text[0].contains(sheets.front().tasks.front()));
    QVERIFY(text[2].contains(QStringLiteral("Lösungen")));
    QVERIFY(solutions.front().workings.front().last().startsWith(QStringLiteral("= ")));
    // Made again from its number, the same tasks.
    QCOMPARE(setAlgebraSheets(*choice, QDate(2026, 12, 16)).back().tasks, sheets.back().tasks);
    QVERIFY(sheets.front().tasks != sheets.back().tasks);

    // A formula of values alone offers nothing else; x² + px its square.
    dialog->formulaField()->setCurrentText(QStringLiteral("(a+b)(c+d)"));
    QCOMPARE(dialog->kindField()->count(), 1);
    QVERIFY(!dialog->kindField()->isEnabled() && dialog->blankBox(0)->isEnabled());
    dialog->formulaField()->setCurrentText(QStringLiteral("x² + px"));
    QCOMPARE(dialog->kindField()->itemText(1), QStringLiteral("Quadratische Ergänzung"));
    dialog->close();
}

QTEST_MAIN(WorksheetSetTest)
#include "tst_worksheetset.moc"
