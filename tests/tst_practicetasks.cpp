// SPDX-License-Identifier: GPL-3.0-or-later
// Practice tasks and worksheet sets: the numbers of each level, sets that
// come out the same from their number, and a pupil's answer read exactly.
// Built on both extended types.

#include "formula/exactanswer.h"
#include "formula/formatdecimal.h"
#include "formula/practicetasks.h"
#include "formula/readnumber.h"
#include "identity/catalogue.h"
#include "identity/tablevalues.h"

#include <QTest>

#include <set>

// Tests the drawing of practice numbers, worksheet sets that a number reproduces, and the exact
// reading of typed answers, with Qt Test. Most tests come in two parts: a function ending in _data
// fills a table, and its partner fetches the columns by name and runs once per row. Numbers travel
// as typed text such as "2.3" and are turned into whole tenths or thousandths, so that expected
// values don't depend on floating-point rounding. The tests share no state, since each fixes its
// own seeds or set numbers. The declarations here let these types serve as table columns.
Q_DECLARE_METATYPE(TaskLevel)
Q_DECLARE_METATYPE(PairOrder)
Q_DECLARE_METATYPE(const Identity *)

class PracticeTasksTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the tests through these private slots and runs them in this order. A slot
    // ending in _data isn't a test itself: it is called first, to supply the rows of the slot with
    // the same name without the ending.
    void pairsStayInTheirLevel_data();
    void pairsStayInTheirLevel();
    void mixedLevelDrawsFromAllThree();
    void setNumberNamesItsLevel();
    void setSheetsDifferAndComeBackTheSame_data();
    void setSheetsDifferAndComeBackTheSame();
    void setsOfEarlierVersionsComeBack();
    void seriesAsksEveryValueNeverTwiceInARow();
    void pairsComeInTheOrderThePictureNeeds_data();
    void pairsComeInTheOrderThePictureNeeds();
    void everySheetAndTaskAllowsThePicture_data();
    void everySheetAndTaskAllowsThePicture();
    void everyValueOfALevelIsShownExactly_data();
    void everyValueOfALevelIsShownExactly();
    void answersAreRead_data();
    void answersAreRead();
    void anAnswerCountsOnlyWhenExact_data();
    void anAnswerCountsOnlyWhenExact();
    void germanNumbersAreRead_data();
    void germanNumbersAreRead();
};

namespace {

// The rows of the first window's table: a³, 3a²b, 3ab², b³, the sum, (a+b)³.
constexpr int firstWindowRows = 6;

// A number of a task in tenths, from its text ("7", "2.3").
int tenthsOf(const std::string &typed)
{
    // Works for at most one digit after the point: "2.3" gives 2 * 10 + 3 = 23, and "7" gives 70.
    // A second digit would be counted as tenths too, so "2.30" would give 2 * 10 + 30 = 50.
    const std::size_t point = typed.find('.');
    if (point == std::string::npos)
        return std::stoi(typed) * 10;
    return std::stoi(typed.substr(0, point)) * 10 + std::stoi(typed.substr(point + 1));
}

std::string text(const ShortText &shown)
{
    // Copied into a string of its own, so the result outlives the temporary ShortText that the
    // callers pass in.
    return std::string(shown.view());
}

// An exact value in thousandths as the table writes it: "74,589", "27".
std::string thousandthsText(long long thousandths)
{
    // Needs a value that isn't negative, because the remainder below would otherwise carry a sign
    // into the fraction. 74589 splits into "74" and "589".
    std::string whole = std::to_string(thousandths / 1000);
    std::string fraction = std::to_string(thousandths % 1000);
    // Restores the zeros lost by the conversion to text: 1005 leaves the remainder 5, which must
    // become "005". Unpadded, it would read as 1,5 instead of 1,005.
    fraction.insert(0, 3 - fraction.size(), '0');
    // Trailing zeros go, as in the table: 1500 ends as "1,5". For 27000 the whole fraction
    // disappears, and the comma with it.
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    return fraction.empty() ? whole : whole + ',' + fraction;
}

} // namespace

void PracticeTasksTest::pairsStayInTheirLevel_data()
{
    // Limits are given in tenths so that one check fits whole and decimal levels: 100 stands for
    // 10, and 99 for 9.9.
    QTest::addColumn<TaskLevel>("level");
    QTest::addColumn<int>("smallestTenths");
    QTest::addColumn<int>("largestTenths");
    QTest::addColumn<bool>("whole");
    QTest::newRow("whole numbers 1 to 10") << TaskLevel::WholeToTen << 10 << 100 << true;
    QTest::newRow("whole numbers 1 to 20") << TaskLevel::WholeToTwenty << 10 << 200 << true;
    QTest::newRow("one decimal place, never whole") << TaskLevel::OneDecimal << 1 << 99 << false;
}

void PracticeTasksTest::pairsStayInTheirLevel()
{
    // Draws many pairs and checks both the bounds of the level and that its full range is reached.
    // The fixed seed makes the draws repeatable, so a failure can be reproduced.
    QFETCH(TaskLevel, level);
    QFETCH(int, smallestTenths);
    QFETCH(int, largestTenths);
    QFETCH(bool, whole);
    TaskDice dice(20261216);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        const TaskNumbers pair = randomNumbers(level, dice);
        QCOMPARE(pair.size(), std::size_t(2));
        // Compares texts, which is enough because the check of the typed form below admits one
        // spelling per value.
        QVERIFY2(pair[0] != pair[1], pair[0].c_str());
        for (const std::string &number : pair.typed) {
            const int tenths = tenthsOf(number);
            QVERIFY2(tenths >= smallestTenths && tenths <= largestTenths, number.c_str());
            // Works in both directions: a whole level may give no decimals, and the decimal level
            // may give no whole number such as 3.0, which would be 30 tenths.
            QCOMPARE(tenths % 10 == 0, whole);
            // Typed as the window reads it: "2.3", never "2.30" or "02".
            QCOMPARE(text(FormatDecimal(1, 4, ReadNumber(number))), [&] {
                // The table writes a decimal comma where tasks are typed with a point, so the
                // expected text is the typed one with the sign exchanged. "02" would come back as
                // "2" and fail here.
                std::string shown = number;
                std::replace(shown.begin(), shown.end(), '.', ',');
                return shown;
            }());
            seen.insert(tenths);
        }
    }
    // Every number of the level comes up.
    const int count = whole ? (largestTenths - smallestTenths) / 10 + 1 : 90;
    // The bounds were checked above, so the right count of distinct values means that none is
    // missing. Whole numbers from 10 to 200 tenths give 190 / 10 + 1 = 20. From 0.1 to 9.9 there
    // are 99 tenths, less the 9 whole ones, which leaves 90.
    QCOMPARE(int(seen.size()), count);
}

void PracticeTasksTest::mixedLevelDrawsFromAllThree()
{
    // The flags gather evidence over many draws, as a single pair shows only one kind. With a
    // fixed seed the outcome is the same on every run.
    TaskDice dice(7);
    bool decimal = false, aboveTen = false, tenAtMost = false;
    for (int i = 0; i < 300; ++i) {
        const TaskNumbers pair = randomNumbers(TaskLevel::Mixed, dice);
        const int a = tenthsOf(pair[0]), b = tenthsOf(pair[1]);
        // Both numbers of a pair come from one level.
        QCOMPARE(a % 10 == 0, b % 10 == 0);
        // The limits are in tenths again: 5.4 and 3.3 set the first flag because 54 % 10 is 4,
        // while 12 and 5 set the second because 120 is above 100. Testing a alone for decimals
        // suffices, since b was just found to be of the same kind.
        decimal |= a % 10 != 0;
        aboveTen |= a > 100 || b > 100;
        tenAtMost |= a % 10 == 0 && a <= 100 && b <= 100;
    }
    QVERIFY(decimal && aboveTen && tenAtMost);
}

void PracticeTasksTest::setNumberNamesItsLevel()
{
    for (int level = 1; level <= levelCount; ++level)
        for (std::uint64_t random : {0ULL, 711ULL, 999ULL, 123456789ULL}) {
            // The random part ranges from 0 to far beyond three digits. Whatever its size, it must
            // not spill into the part of the number that names the level.
            const WorksheetSet set = WorksheetSet::of(TaskLevel(level), random);
            QVERIFY(WorksheetSet::isValid(set.number));
            QCOMPARE(int(set.level()), level);
        }
    // 999 and 5000 lie just outside the range on either side. The thousands digit names the level,
    // so 4711 belongs to level 4.
    QVERIFY(!WorksheetSet::isValid(999));
    QVERIFY(!WorksheetSet::isValid(5000));
    QVERIFY(!WorksheetSet::isValid(0));
    QCOMPARE(WorksheetSet{4711}.level(), TaskLevel::Mixed);
    QVERIFY(!taskLevel(0) && !taskLevel(5));
}

void PracticeTasksTest::setSheetsDifferAndComeBackTheSame_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("summands");
    // Level 1 has only 45 pairs without order: 40 sheets must still differ.
    QTest::newRow("whole numbers to 10, the most sheets") << 1000 << 2;
    QTest::newRow("whole numbers to 20") << 2999 << 2;
    QTest::newRow("one decimal place") << 3456 << 2;
    QTest::newRow("mixed") << 4711 << 2;
    // (a+b+c)³ and (a+b)(c+d): level 1 has 120 triples and 210 quadruples.
    QTest::newRow("three summands, whole numbers to 10") << 1000 << 3;
    QTest::newRow("four summands, whole numbers to 10") << 1000 << 4;
    QTest::newRow("four summands, mixed") << 4711 << 4;
}

// Makes the largest set and compares its sheets with one another, then makes it again to show that
// nothing but the set number and the wanted numbers decides the result.
void PracticeTasksTest::setSheetsDifferAndComeBackTheSame()
{
    QFETCH(int, set);
    QFETCH(int, summands);
    const NumbersWanted wanted{summands, PairOrder::Any};
    const std::vector<TaskNumbers> sheets = worksheetNumbers({set}, WorksheetSet::maxVariants, wanted);
    QCOMPARE(int(sheets.size()), WorksheetSet::maxVariants);
    std::set<std::vector<std::string>> seen;
    for (const TaskNumbers &numbers : sheets) {
        QCOMPARE(int(numbers.size()), summands);
        // Sorted copies make the comparison independent of order, so 3 and 7 count as the same
        // sheet as 7 and 3. The order is that of texts, with "10" before "9", which does no harm
        // because only equality matters.
        std::vector<std::string> sorted = numbers.typed;
        std::sort(sorted.begin(), sorted.end());
        const std::string shown = sorted.front() + " … " + sorted.back();
        // No number twice on a sheet, and no sheet with another's numbers.
        QVERIFY2(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end(), shown.c_str());
        // The insertion reports false when the same numbers are already there, which would mean
        // two sheets with one solution.
        QVERIFY2(seen.insert(sorted).second, shown.c_str());
    }
    // The number alone makes the set again, and fewer sheets are its first ones.
    QCOMPARE(worksheetNumbers({set}, WorksheetSet::maxVariants, wanted), sheets);
    // Asking for fewer sheets must not alter the ones that are made: a set printed with 5 variants
    // has to match the first 5 of a larger print.
    const std::vector<TaskNumbers> five = worksheetNumbers({set}, 5, wanted);
    QVERIFY(std::equal(five.begin(), five.end(), sheets.begin()));
    // Another set of the level has other sheets.
    QVERIFY(worksheetNumbers({set + 1}, 5, wanted) != five);
}

// A teacher reprints a lost sheet with a later version of the program: the
// numbers of a set must never change.
void PracticeTasksTest::setsOfEarlierVersionsComeBack()
{
    // Written out by hand because the other repeat checks compare the program with itself and
    // would still pass if the drawing changed. A failure here means that printed sets no longer
    // come back, so these values must not be adjusted to new output.
    const std::vector<TaskNumbers> set2345{{"4", "20"}, {"11", "15"}, {"5", "9"}, {"15", "20"}};
    const std::vector<TaskNumbers> set4711{{"5.4", "3.3"}, {"9", "7"}, {"6", "10"}, {"10", "5"}};
    QCOMPARE(worksheetNumbers({2345}, 4), set2345);
    QCOMPARE(worksheetNumbers({4711}, 4), set4711);
    // More summands begin with the pair two summands have always had.
    const std::vector<TaskNumbers> four = worksheetNumbers({2345}, 1, {4, PairOrder::Any});
    // The further summands have to be drawn after the first two. Drawing them earlier, or in
    // another order, would change this pair.
    QCOMPARE(four.front()[0], std::string("4"));
    QCOMPARE(four.front()[1], std::string("20"));
}

void PracticeTasksTest::seriesAsksEveryValueNeverTwiceInARow()
{
    // Many seeds are tried because a repeated row or pair might turn up with only some of them.
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        const std::vector<PracticeTask> tasks = practiceTasks(TaskLevel::WholeToTwenty, 10, seed, firstWindowRows);
        QCOMPARE(int(tasks.size()), 10);
        std::set<int> asked;
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            asked.insert(tasks[i].row);
            // The first task has no predecessor to compare with. Numbers are checked more strictly
            // than rows: they may not recur anywhere in the series, while a row may come back
            // after another one.
            if (i > 0)
                QVERIFY(tasks[i].row != tasks[i - 1].row);
            for (std::size_t j = 0; j < i; ++j)
                QVERIFY(!(tasks[i].numbers == tasks[j].numbers));
        }
        // Ten tasks are enough to ask all six rows. Six distinct values with 0 as the smallest and
        // 5 as the largest can only be the rows 0 to 5.
        QCOMPARE(int(asked.size()), firstWindowRows);
        QVERIFY(*asked.begin() == 0 && *asked.rbegin() == firstWindowRows - 1);
        // A seed gives the same series again.
        const std::vector<PracticeTask> again = practiceTasks(TaskLevel::WholeToTwenty, 10, seed, firstWindowRows);
        // Both the numbers and the row asked must come back, since either one alone would leave a
        // different task.
        for (std::size_t i = 0; i < tasks.size(); ++i)
            QVERIFY(again[i].numbers == tasks[i].numbers && again[i].row == tasks[i].row);
    }
    // A series shorter than the number of rows can't ask them all, but must still have the length
    // requested.
    QCOMPARE(int(practiceTasks(TaskLevel::OneDecimal, 3, 1, firstWindowRows).size()), 3);
    // More tasks than a level has pairs: still a full series.
    QCOMPARE(int(practiceTasks(TaskLevel::WholeToTen, 60, 1, firstWindowRows).size()), 60);
}

void PracticeTasksTest::pairsComeInTheOrderThePictureNeeds_data()
{
    QTest::addColumn<PairOrder>("order");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("orderedA");
    QTest::addColumn<QString>("orderedB");
    QTest::newRow("any order keeps a below b") << PairOrder::Any << "3" << "7" << "3" << "7";
    QTest::newRow("a below b swapped") << PairOrder::FirstLarger << "3" << "7" << "7" << "3";
    QTest::newRow("a above b kept") << PairOrder::FirstLarger << "7" << "3" << "7" << "3";
    // As texts "10" sorts before "9", so a comparison of texts would wrongly swap this pair. The
    // next row catches the opposite mistake.
    QTest::newRow("compared as numbers, not as texts") << PairOrder::FirstLarger << "10" << "9" << "10" << "9";
    QTest::newRow("two digits above one") << PairOrder::FirstLarger << "9" << "10" << "10" << "9";
    QTest::newRow("decimals") << PairOrder::FirstLarger << "1.2" << "9.1" << "9.1" << "1.2";
    QTest::newRow("a decimal beside a whole number") << PairOrder::FirstLarger << "6" << "6.6" << "6.6" << "6";
}

void PracticeTasksTest::pairsComeInTheOrderThePictureNeeds()
{
    QFETCH(PairOrder, order);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, orderedA);
    QFETCH(QString, orderedB);
    // Numbers go in and come out as typed text. The ordering may exchange the two but must not
    // rewrite them.
    const TaskNumbers ordered = inOrder({a.toStdString(), b.toStdString()}, order);
    QCOMPARE(QString::fromStdString(ordered[0]), orderedA);
    QCOMPARE(QString::fromStdString(ordered[1]), orderedB);
}

void PracticeTasksTest::everySheetAndTaskAllowsThePicture_data()
{
    QTest::addColumn<const Identity *>("identity");
    QTest::addColumn<TaskLevel>("level");
    // Formulas that aren't offered for practice are left out, so a new practised entry in the
    // catalogue is tested without a change here.
    for (const Identity *identity : catalogue()) {
        if (!identity->practised)
            continue;
        // The row name carries title and level, so a failure names the formula. The UTF-8 copy of
        // the title is a temporary that lives until the end of the statement, long enough for the
        // row to be named.
        for (int level = 1; level <= levelCount; ++level)
            QTest::addRow("%s, level %d", QString::fromStdU16String(std::u16string(identity->title)).toUtf8().constData(),
                          level)
                << identity << TaskLevel(level);
    }
}

// Every sheet of a set and every task of a series shows the formula's
// picture: the differences get their pairs with a above b. The numbers are
// those the set or the series has always drawn, so the sets of the formulas
// whose pictures need nothing of the order are what they have always been.
void PracticeTasksTest::everySheetAndTaskAllowsThePicture()
{
    QFETCH(const Identity *, identity);
    QFETCH(TaskLevel, level);
    // The order asked for must follow from what the picture needs. Too lax an order would lose
    // pictures, and too strict a one would change the printed sets of formulas that don't need it.
    const bool needsOrder = identity->pictureNeeds == PictureNeeds::FirstAboveSecondAboveZero;
    QCOMPARE(identity->pairOrder(), needsOrder ? PairOrder::FirstLarger : PairOrder::Any);
    const NumbersWanted wanted = identity->numbersWanted();
    QCOMPARE(std::size_t(wanted.summands), identity->summands.size());
    // The same count of summands without an order gives the numbers as drawn, the reference
    // against which the ordered sheets are held below.
    const NumbersWanted unordered{wanted.summands, PairOrder::Any};
    // A picture counts as possible when the formula yields edge pieces for these summands. The
    // typed texts are read into numbers first, as the geometry works on values.
    const auto allowsPicture = [&](const TaskNumbers &numbers) {
        std::vector<double> summands;
        for (const std::string &typed : numbers.typed)
            summands.push_back(ReadNumber(typed));
        return numbers.size() == identity->summands.size() && !identity->edgePiecesOf(summands).empty();
    };
    // Allows a swap only where the formula needs an order and has two summands: drawn as 3 and 7,
    // the sheet may show 7 and 3. For other formulas the numbers must match exactly.
    const auto sameNumbers = [&](const TaskNumbers &ordered, const TaskNumbers &drawn) {
        return ordered == drawn
               || (needsOrder && ordered.size() == 2 && ordered[0] == drawn[1] && ordered[1] == drawn[0]);
    };
    constexpr int variants = 20;
    // Steps of 111 take ten sets spread over the level, from its first number to its last: 1000,
    // 1111 and so on up to 1999 for level 1.
    for (int set = int(level) * 1000; set < int(level) * 1000 + 1000; set += 111) {
        const std::vector<TaskNumbers> sheets = worksheetNumbers({set}, variants, wanted);
        const std::vector<TaskNumbers> drawn = worksheetNumbers({set}, variants, unordered);
        QCOMPARE(int(sheets.size()), variants);
        for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet) {
            // Names set, sheet and numbers in a failure message, with sheets counted from 1. It
            // reads the first two numbers, so a practised formula needs at least two summands.
            const std::string name = std::to_string(set) + "-" + std::to_string(sheet + 1) + ": a = " + sheets[sheet][0]
                                     + ", b = " + sheets[sheet][1];
            QVERIFY2(allowsPicture(sheets[sheet]), name.c_str());
            QVERIFY2(sameNumbers(sheets[sheet], drawn[sheet]), name.c_str());
        }
    }
    // The series picks rows by index, so it has to know how many this formula has.
    const int rows = int(identity->rows.size());
    for (std::uint64_t seed = 1; seed <= variants; ++seed) {
        const std::vector<PracticeTask> tasks = practiceTasks(level, 10, seed, rows, wanted);
        const std::vector<PracticeTask> drawn = practiceTasks(level, 10, seed, rows, unordered);
        for (std::size_t task = 0; task < tasks.size(); ++task) {
            const std::string name = "series " + std::to_string(seed) + ", task " + std::to_string(task + 1);
            QVERIFY2(allowsPicture(tasks[task].numbers), name.c_str());
            QVERIFY2(sameNumbers(tasks[task].numbers, drawn[task].numbers), name.c_str());
            // Putting a pair in order must not disturb the choice of rows; otherwise the two
            // series would drift apart although they share a seed.
            QCOMPARE(tasks[task].row, drawn[task].row);
        }
    }
}

void PracticeTasksTest::everyValueOfALevelIsShownExactly_data()
{
    // Both columns are in tenths, and the step is also the smallest value. A step of 10 gives 20
    // values and 400 pairs; a step of 1 gives 99 values and 9801 pairs, whole numbers included.
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("largest");
    QTest::newRow("whole numbers to 20") << 10 << 200;
    QTest::newRow("tenths to 9.9") << 1 << 99;
}

// The table's text of every value of a level is the exact value worked out
// in whole numbers: an answer can be checked against the text.
void PracticeTasksTest::everyValueOfALevelIsShownExactly()
{
    QFETCH(int, step);
    QFETCH(int, largest);
    for (long long a = step; a <= largest; a += step) {
        for (long long b = step; b <= largest; b += step) {
            // Builds the typed form from tenths: 23 becomes "2.3", and 70 becomes "7.0".
            const std::string aText = std::to_string(a / 10) + '.' + std::to_string(a % 10);
            const std::string bText = std::to_string(b / 10) + '.' + std::to_string(b % 10);
            const double x = ReadNumber(aText), y = ReadNumber(bText);
            // Tenths cubed are thousandths.
            const long long exact[] = {a * a * a, 3 * a * a * b, 3 * a * b * b, b * b * b, (a + b) * (a + b) * (a + b)};
            const double summands[] = {x, y};
            // The order of the exact values must match the term numbers of the formula. With a =
            // 2.3 and b = 4.7, term 1 is 3 * 23 * 23 * 47 = 74589 thousandths, so the table must
            // show "74,589". The last is 70 cubed, 343000, shown as "343".
            for (std::size_t term = 0; term < std::size(exact); ++term) {
                const std::string shown = text(FormatDecimal(1, 4, tableValue(binomialCube(), term, summands)));
                // A failure message is put together only when needed, as the loops make tens of
                // thousands of comparisons. It names a, b and the term, which the row name alone
                // wouldn't tell.
                if (shown != thousandthsText(exact[term]))
                    QFAIL(qPrintable(QStringLiteral("a = %1, b = %2, term %3: %4")
                                         .arg(QString::fromStdString(aText), QString::fromStdString(bText))
                                         .arg(int(term))
                                         .arg(QString::fromStdString(shown))));
            }
        }
    }
}

void PracticeTasksTest::answersAreRead_data()
{
    // A number is expected as its digits and a count of decimal places: "74589" with 3 places
    // means 74,589. The kind is passed as an int, which needs no declaration as a metatype.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("kind"); // AnswerReading::Kind
    QTest::addColumn<QString>("digits");
    QTest::addColumn<int>("places");
    QTest::addColumn<bool>("negative");
    const int empty = int(AnswerReading::Kind::Empty), none = int(AnswerReading::Kind::NotANumber),
              number = int(AnswerReading::Kind::Number);
    QTest::newRow("whole number") << "343" << number << "343" << 0 << false;
    QTest::newRow("decimal comma") << "74,589" << number << "74589" << 3 << false;
    QTest::newRow("decimal point") << "74.589" << number << "74589" << 3 << false;
    QTest::newRow("trailing zeros count for nothing") << "74,5890" << number << "74589" << 3 << false;
    QTest::newRow("leading zero") << "0,5" << number << "5" << 1 << false;
    QTest::newRow("no digit before the comma") << ",5" << number << "5" << 1 << false;
    QTest::newRow("comma at the end") << "12," << number << "12" << 0 << false;
    QTest::newRow("blanks around") << "  27 \t" << number << "27" << 0 << false;
    // Blanks between groups carry no value: the digits are joined to 7762392, and the three after
    // the comma give the places.
    QTest::newRow("groups of three") << "7 762,392" << number << "7762392" << 3 << false;
    QTest::newRow("narrow no-break space between groups") << QString::fromUtf8("64\u202f000") << number << "64000" << 0 << false;
    QTest::newRow("minus sign") << QString::fromUtf8("\u22128") << number << "8" << 0 << true;
    // Without this rule, "-0,0" and "0" would be two different values. The trailing zero is
    // dropped as well, leaving no decimal places.
    QTest::newRow("zero has no sign") << "-0,0" << number << "0" << 0 << false;
    // For this row and those below, only the kind is checked; the other columns are filled because
    // a row needs a value for each column.
    QTest::newRow("empty") << "" << empty << "0" << 0 << false;
    QTest::newRow("only blanks") << "   " << empty << "0" << 0 << false;
    QTest::newRow("a word") << "weiß nicht" << none << "0" << 0 << false;
    QTest::newRow("a unit after it") << "27 cm" << none << "0" << 0 << false;
    QTest::newRow("two decimal signs") << "1,2,3" << none << "0" << 0 << false;
    QTest::newRow("an exponent") << "1E3" << none << "0" << 0 << false;
    QTest::newRow("a blank in a group of two") << "10 00" << none << "0" << 0 << false;
    QTest::newRow("a first group of four") << "1000 000" << none << "0" << 0 << false;
    QTest::newRow("a sign alone") << "-" << none << "0" << 0 << false;
    QTest::newRow("a comma alone") << "," << none << "0" << 0 << false;
}

void PracticeTasksTest::answersAreRead()
{
    QFETCH(QString, answer);
    QFETCH(int, kind);
    QFETCH(QString, digits);
    QFETCH(int, places);
    QFETCH(bool, negative);
    const AnswerReading reading =
        readAnswer(std::u16string_view(reinterpret_cast<const char16_t *>(answer.utf16()), std::size_t(answer.size())));
    QCOMPARE(int(reading.kind), kind);
    // Digits, places and sign are compared only for a number.
    if (reading.kind != AnswerReading::Kind::Number)
        return;
    QCOMPARE(QString::fromStdString(reading.value.digits), digits);
    QCOMPARE(reading.value.places, places);
    QCOMPARE(reading.value.negative, negative);
}

void PracticeTasksTest::anAnswerCountsOnlyWhenExact_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("right");
    // The second column is the text in the table, which an answer has to equal in value though not
    // in spelling. There is no tolerance: 74,59 is wrong for 74,589.
    QTest::newRow("the value") << "74,589" << "74,589" << true;
    QTest::newRow("with a point") << "74.589" << "74,589" << true;
    QTest::newRow("with a zero more") << "74,5890" << "74,589" << true;
    QTest::newRow("rounded to two places") << "74,59" << "74,589" << false;
    QTest::newRow("rounded to a whole number") << "75" << "74,589" << false;
    QTest::newRow("a digit short") << "74,58" << "74,589" << false;
    // Guards the decimal places: 745,89 has the same digits as 74,589 but two places instead of
    // three. Comparing digits alone would accept it, and the next row too.
    QTest::newRow("ten times as much") << "745,89" << "74,589" << false;
    QTest::newRow("a tenth of it") << "0,343" << "343" << false;
    QTest::newRow("negative") << "-343" << "343" << false;
    QTest::newRow("grouped") << "1 331" << "1331" << true;
    QTest::newRow("not a number") << "x" << "343" << false;
    // A text in exponent form offers no exact value to hold an answer against, so this answer
    // doesn't count.
    QTest::newRow("a value the table writes in exponent form") << "1" << " 1,3E+0036" << false;
    // The answer is ambiguous, and either reading may make it right: 1728 here, and 1,728 in the
    // next row.
    QTest::newRow("a point parting groups") << "1.728" << "1728" << true;
    QTest::newRow("the same point as a decimal point") << "1.728" << "1,728" << true;
    QTest::newRow("points before a decimal comma") << "12.345,5" << "12345,5" << true;
    QTest::newRow("blanks before a decimal comma") << "12 345,5" << "12345,5" << true;
    QTest::newRow("a negative sum in groups") << "-1.331" << "-1331" << true;
    // Two digits after the point can't be a group, so 17,28 is the only reading. In the next row
    // both readings exist, 1,729 and 1729, but neither is 1728.
    QTest::newRow("a point that cannot part groups") << "17.28" << "1728" << false;
    QTest::newRow("neither reading") << "1.729" << "1728" << false;
    QTest::newRow("several points part groups") << "1.234.567" << "1234567" << true;
}

// As German schools write numbers: points or blanks between groups of three
// before a decimal comma; a lone point read both ways where it can part
// groups, else a decimal point.
void PracticeTasksTest::germanNumbersAreRead_data()
{
    // An empty last column means that there is no second reading. Where there are two, the decimal
    // one is the main value and the grouped one the alternative.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("value"); // as the table writes it; empty: not a number
    QTest::addColumn<QString>("alsoReadAs");
    QTest::newRow("points between groups before a comma") << "12.345,5" << "12345,5" << "";
    QTest::newRow("blanks between groups before a comma") << "12 345,5" << "12345,5" << "";
    QTest::newRow("one thousand seven hundred and twenty-eight") << "1.728" << "1,728" << "1728";
    QTest::newRow("a point that can part groups after two digits") << "74.589" << "74,589" << "74589";
    QTest::newRow("a decimal point before one digit") << "1.5" << "1,5" << "";
    QTest::newRow("a decimal point before four digits") << "74.5890" << "74,589" << "";
    // Four digits before the point are too many for a first group, so the point can only be a
    // decimal one. In the next row the blanks already part the groups, which settles it in the
    // same way.
    QTest::newRow("a decimal point after four digits") << "1234.5" << "1234,5" << "";
    QTest::newRow("a decimal point after groups of blanks") << "12 345.678" << "12345,678" << "";
    QTest::newRow("several points part groups") << "1.234.567" << "1234567" << "";
    QTest::newRow("negative, grouped by points") << "-12.345,5" << "-12345,5" << "";
    QTest::newRow("negative, read both ways") << QString::fromUtf8("\u22121.000") << "-1" << "-1000";
    // Both readings are zero, yet the second is still expected to be present, unlike in the rows
    // with an empty last column.
    QTest::newRow("zero read both ways") << "0.000" << "0" << "0";
    QTest::newRow("a point at the end") << "12." << "12" << "";
    // With several points, all of them have to part groups, and the "23" in the middle is too
    // short. The rows after it break other rules: mixed separators, a point after the comma, and a
    // first group of four.
    QTest::newRow("a group of two after a point") << "1.23.456" << "" << "";
    QTest::newRow("points and blanks mixed") << "1.234 567,5" << "" << "";
    QTest::newRow("a point after the comma") << "1,234.5" << "" << "";
    QTest::newRow("a first group of four before points") << "1234.567.890" << "" << "";
}

void PracticeTasksTest::germanNumbersAreRead()
{
    QFETCH(QString, answer);
    QFETCH(QString, value);
    QFETCH(QString, alsoReadAs);
    // Turns a reading back into the table's spelling, with a comma and no groups, so that digits,
    // places and sign are compared in one text.
    const auto written = [](const ExactDecimal &decimal) {
        const std::u16string text = writtenAsTheTableWrites(decimal);
        return QString::fromUtf16(text.data(), qsizetype(text.size()));
    };
    const AnswerReading reading =
        readAnswer(std::u16string_view(reinterpret_cast<const char16_t *>(answer.utf16()), std::size_t(answer.size())));
    if (value.isEmpty()) {
        QCOMPARE(int(reading.kind), int(AnswerReading::Kind::NotANumber));
        return;
    }
    QCOMPARE(int(reading.kind), int(AnswerReading::Kind::Number));
    QCOMPARE(written(reading.value), value);
    // A missing second reading becomes a null QString, which compares equal to the empty text in
    // the table.
    QCOMPARE(reading.alsoReadAs ? written(*reading.alsoReadAs) : QString(), alsoReadAs);
}

void PracticeTasksTest::anAnswerCountsOnlyWhenExact()
{
    QFETCH(QString, answer);
    QFETCH(QString, shown);
    QFETCH(bool, right);
    // Gives a view into the text that is passed in, not a copy. Both strings are locals of the
    // test and so outlast the comparison.
    const auto view = [](const QString &text) {
        return std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size()));
    };
    QCOMPARE(answerIsExactly(readAnswer(view(answer)), view(shown)), right);
}

// Supplies a main function that runs the tests without a graphical interface, so no display is
// needed. The generated file is included after it because the class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_GUILESS_MAIN(PracticeTasksTest)
#include "tst_practicetasks.moc"
