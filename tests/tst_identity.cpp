// SPDX-License-Identifier: GPL-3.0-or-later
// The identities as data: each entry of the catalogue agrees with itself
// (captions with their arithmetic, pieces with their coefficients, the
// terms with the product form) and with what its window has always shown.

#include "identity/catalogue.h"
#include "identity/colours.h"
#include "identity/tablevalues.h"
#include "algebra/reader.h"
#include "textbridge/utf16text.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>

Q_DECLARE_METATYPE(const Identity *)

namespace {

// A monomial written as the table writes it: 3a²b, a³, 6abc.
QString written(const Monomial &term, const Identity &identity)
{
    static const QString superscripts[] = {QString(), QString(), QStringLiteral("²"), QStringLiteral("³")};
    // A negative term with the minus sign the formulas are written with.
    const int magnitude = std::abs(term.coefficient);
    QString text = term.coefficient < 0 ? QStringLiteral("−") : QString();
    if (magnitude != 1)
        text += QString::number(magnitude);
    // The letters in the order of the alphabet, as school writes them: px.
    std::map<QString, int> powers;
    for (std::size_t summand = 0; summand < identity.summands.size(); ++summand)
        if (term.powers[summand] > 0)
            powers[qStringOf(identity.summands[summand].name)] = term.powers[summand];
    for (const auto &[letter, power] : powers)
        text += letter + superscripts[power];
    return text;
}

} // namespace

class IdentityTest : public QObject
{
    Q_OBJECT

private slots:
    void entries_data();
    void captionsSayWhatIsComputed();
    void captionsSayWhatIsComputed_data() { entries_data(); }
    void groupsHoldAsManyPiecesAsTheCoefficient();
    void groupsHoldAsManyPiecesAsTheCoefficient_data();
    void termsAddUpToTheProductForm();
    void termsAddUpToTheProductForm_data() { entries_data(); }
    void groupsAreToldApart();
    void groupsAreToldApart_data() { entries_data(); }
    void checkListCoversEveryPiece();
    void checkListCoversEveryPiece_data() { entries_data(); }

    void buildStepsMarkRowsAndBringEveryPiece();
    void buildStepsMarkRowsAndBringEveryPiece_data() { entries_data(); }
    void flatPiecesCoverTheProductForm();
    void differencesLeaveTheirRest();
    void cubeOfDifferenceVolumesAddUp();
    void formulasAsTyped_data();
    void formulasAsTyped();

    void binomialAsTheFirstWindowShowsIt();
    void textsWrittenFromTheFormula_data();
    void textsWrittenFromTheFormula();
    void trinomialAsItsWindowShowsIt();
};

void IdentityTest::entries_data()
{
    QTest::addColumn<const Identity *>("identity");
    for (const Identity *identity : catalogue())
        QTest::newRow(qStringOf(identity->title).toUtf8().constData()) << identity;
}

// The caption of a term row is the term the row computes; a group's label
// is its term without the coefficient, or the part of it that each of its
// pieces shows: px/2 for the halves of the strip px.
void IdentityTest::captionsSayWhatIsComputed()
{
    QFETCH(const Identity *, identity);
    for (const IdentityTerm &term : identity->terms) {
        QCOMPARE(qStringOf(term.caption), written(term.monomial, *identity));
        Monomial bare = term.monomial;
        bare.coefficient = 1;
        const QString label = qStringOf(identity->groups[std::size_t(term.group)].label);
        if (label != written(bare, *identity)) {
            const algebra::AlgebraReading part = algebra::readAlgebra(label.toStdU16String());
            const algebra::AlgebraReading whole = algebra::readAlgebra(written(bare, *identity).toStdU16String());
            QVERIFY2(part.isRead() && whole.isRead() && part.polynomial.terms().size() == 1, qPrintable(label));
            QCOMPARE(part.polynomial.terms().begin()->first, whole.polynomial.terms().begin()->first);
        }
    }
    for (const TableRow &row : identity->rows)
        if (row.value == RowValue::Term)
            QCOMPARE(qStringOf(row.caption), qStringOf(identity->terms[std::size_t(row.term)].caption));
    QVERIFY(identity->sumRow() >= 0);
}

// Where the pieces are the terms, (a+b)³ and (a+b)² say: not for a
// difference, whose picture takes away and gives back, nor for the
// completed square, which halves its strip px.
void IdentityTest::groupsHoldAsManyPiecesAsTheCoefficient_data()
{
    QTest::addColumn<const Identity *>("identity");
    for (const Identity *identity : catalogue())
        if (identity->pictureNeeds == PictureNeeds::AllAboveZero && identity->productOfSums)
            QTest::newRow(qStringOf(identity->title).toUtf8().constData()) << identity;
}

void IdentityTest::groupsHoldAsManyPiecesAsTheCoefficient()
{
    QFETCH(const Identity *, identity);
    std::map<int, int> pieces;
    for (int box = 1; box <= identity->boxCount(); ++box)
        ++pieces[identity->groupOf(box)];
    QCOMPARE(pieces.size(), identity->groups.size());
    for (const IdentityTerm &term : identity->terms)
        QCOMPARE(pieces[term.group], term.monomial.coefficient);
}

// Small whole numbers, whose terms a double holds exactly: the terms add up
// to the product form to the last digit, and the "Summe" row shows it.
void IdentityTest::termsAddUpToTheProductForm()
{
    QFETCH(const Identity *, identity);
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> number(-40, 40);
    for (int sample = 0; sample < 2000; ++sample) {
        std::vector<double> summands;
        for (std::size_t s = 0; s < identity->summands.size(); ++s)
            summands.push_back(number(random));
        double sum = 0;
        for (const IdentityTerm &term : identity->terms)
            sum += monomialValue(term.monomial, summands);
        QCOMPARE(tableValue(*identity, identity->rows.size() - 1, summands), sum);
        if (identity->productOfSums)
            QCOMPARE(productValue(identity->productForm, summands), sum);
        QCOMPARE(tableValue(*identity, std::size_t(identity->sumRow()), summands), sum);
    }
}

// No two groups of one picture share a colour or, on a copy in black and
// white, their lines.
void IdentityTest::groupsAreToldApart()
{
    QFETCH(const Identity *, identity);
    std::set<std::uint32_t> colours;
    std::set<std::vector<int>> lines;
    for (const TermGroup &group : identity->groups) {
        colours.insert(group.colour);
        lines.insert(group.hatching);
        // A colour has the same lines in every window that shows it.
        for (const Identity *other : catalogue())
            for (const TermGroup &otherGroup : other->groups)
                if (otherGroup.colour == group.colour)
                    QCOMPARE(otherGroup.hatching, group.hatching);
    }
    QCOMPARE(colours.size(), identity->groups.size());
    QCOMPARE(lines.size(), identity->groups.size());
}

void IdentityTest::checkListCoversEveryPiece()
{
    QFETCH(const Identity *, identity);
    std::set<int> items;
    for (const Piece &piece : identity->pieces)
        items.insert(piece.checkItem);
    QCOMPARE(items.size(), identity->checkItems.size());
    QCOMPARE(*items.begin(), 0);
    QCOMPARE(*items.rbegin(), int(identity->checkItems.size()) - 1);
}

// Each step of the build marks a row of the table and brings at least one
// piece; every piece comes in a step; the steps mark rows top down.
void IdentityTest::buildStepsMarkRowsAndBringEveryPiece()
{
    QFETCH(const Identity *, identity);
    const int steps = identity->buildSteps();
    QVERIFY(steps > 0);
    // A step brings a piece or, where the build recolours, changes one.
    std::set<int> stepsThatShow;
    for (int box = 1; box <= identity->boxCount(); ++box) {
        QVERIFY(identity->stepOf(box) >= 0 && identity->stepOf(box) < steps);
        stepsThatShow.insert(identity->stepOf(box));
    }
    for (const Piece &piece : identity->pieces) {
        if (piece.groupAtStep.empty())
            continue;
        QCOMPARE(int(piece.groupAtStep.size()), steps);
        for (int step = 1; step < steps; ++step)
            if (piece.groupAtStep[std::size_t(step)] != piece.groupAtStep[std::size_t(step - 1)])
                stepsThatShow.insert(step);
        // The last step leaves the picture as it is without a build.
        QCOMPARE(piece.groupAtStep.back(), piece.group);
    }
    QCOMPARE(int(stepsThatShow.size()), steps);
    int lastRow = -1;
    for (int step = 0; step < steps; ++step) {
        const int row = identity->rowOf(step);
        QVERIFY(row >= lastRow && row < int(identity->rows.size()));
        lastRow = row;
    }
}

namespace {

// Area of the union of rectangles on a fine grid of the figure: the flat
// pictures' lengths are whole multiples of a and b, so a grid at every
// a and b level is exact.
double areaWhereLast(const Identity &identity, std::array<double, mostSummands> summands, std::set<int> groups)
{
    std::set<double> xs, ys;
    const auto length = [&](Length l) {
        double sum = 0;
        for (std::size_t summand = 0; summand < summands.size(); ++summand)
            sum += l.of[summand] * summands[summand];
        return sum;
    };
    for (const Piece &piece : identity.pieces) {
        xs.insert({length(piece.area.left), length(piece.area.right)});
        ys.insert({length(piece.area.top), length(piece.area.bottom)});
    }
    const std::vector<double> x(xs.begin(), xs.end()), y(ys.begin(), ys.end());
    double area = 0;
    for (std::size_t i = 0; i + 1 < x.size(); ++i)
        for (std::size_t j = 0; j + 1 < y.size(); ++j) {
            const double cx = (x[i] + x[i + 1]) / 2, cy = (y[j] + y[j + 1]) / 2;
            int top = -1; // the group of the last piece over this cell
            for (const Piece &piece : identity.pieces)
                if (length(piece.area.left) < cx && cx < length(piece.area.right) && length(piece.area.top) < cy
                    && cy < length(piece.area.bottom))
                    top = piece.group;
            if (groups.count(top))
                area += (x[i + 1] - x[i]) * (y[j + 1] - y[j]);
        }
    return area;
}

} // namespace

// What the flat pictures finally show: (a+b)² is its four pieces, side
// a+b all over; (a−b)² leaves the square (a−b)² in its colour; of
// (a+b)(a−b) the rectangle (a+b)(a−b) remains; (a+b)(c+d) is its four
// products. Random a > b > 0, c and d.
void IdentityTest::flatPiecesCoverTheProductForm()
{
    std::mt19937 random(34);
    std::uniform_real_distribution<double> number(0.5, 20);
    for (int sample = 0; sample < 300; ++sample) {
        double a = number(random), b = number(random);
        if (a < b)
            std::swap(a, b);
        if (a == b)
            continue;
        QVERIFY(qAbs(areaWhereLast(squareOfSum(), {a, b}, {0, 1, 2}) - (a + b) * (a + b)) < 1e-9 * (a + b) * (a + b));
        // The pieces of a², ab and b² have the terms' areas.
        QVERIFY(qAbs(areaWhereLast(squareOfSum(), {a, b}, {1}) - 2 * a * b) < 1e-9 * a * b);
        QVERIFY(qAbs(areaWhereLast(squareOfDifference(), {a, b}, {4}) - (a - b) * (a - b)) < 1e-9 * a * a);
        QVERIFY(qAbs(areaWhereLast(productOfSumAndDifference(), {a, b}, {2, 3}) - (a + b) * (a - b)) < 1e-9 * a * a);
        // (a+b)(c+d): the rectangle whole, and each piece its term's area.
        const double c = number(random), d = number(random);
        const Identity &product = productOfSums();
        QVERIFY(qAbs(areaWhereLast(product, {a, b, c, d}, {0, 1, 2, 3}) - (a + b) * (c + d)) < 1e-9 * (a + b) * (c + d));
        const double terms[] = {a * c, a * d, b * c, b * d};
        for (int group = 0; group < 4; ++group)
            QVERIFY(qAbs(areaWhereLast(product, {a, b, c, d}, {group}) - terms[group]) < 1e-9 * terms[group]);
    }
}

// The pieces a difference takes away and gives back, counted over the
// square or cube of side a: every part of the rest is taken never, every
// other part as often as it is given back, plus once.
void IdentityTest::differencesLeaveTheirRest()
{
    // (a−b)²: after the strips the corner is taken twice, and marked so.
    const Identity &square = squareOfDifference();
    QCOMPARE(square.groups[std::size_t(square.pieces[3].group)].colour, BoxColours::takenTwice);
    QCOMPARE(square.pieces[3].step, square.pieces[2].step);
    QCOMPARE(square.groups[std::size_t(square.pieces.back().group)].colour, BoxColours::rest);
    QCOMPARE(square.rowOf(square.pieces.back().step), int(square.rows.size()) - 1);
    // (a−b)³: a box of the cube of side a is cut by a−b and b along each
    // axis; with k pieces b it lies in k slabs, k(k−1)/2 bars and, for k = 3,
    // the corner: taken k − k(k−1)/2 + [k = 3] times, which is 1 for k > 0.
    // Step by step the build shows how often a box is taken so far: after
    // the slabs once, twice or three times by its pieces b, after the bars
    // once, and after the corner once for every box but the rest.
    const Identity &cube = cubeOfDifference();
    QCOMPARE(cube.boxCount(), 8);
    using namespace BoxColours;
    const std::uint32_t expected[5][4] = {
        {cubeA, cubeA, cubeA, cubeA},
        {cubeA, boxA2B, takenTwice, takenThrice},
        {cubeA, boxA2B, boxAB2, boxAB2},
        {cubeA, boxA2B, boxAB2, cubeB},
        {rest, boxA2B, boxAB2, cubeB},
    };
    for (int box = 1; box <= 8; ++box) {
        const int i = (box - 1) / 4, j = (box - 1) / 2 % 2, k = (box - 1) % 2;
        const int pieces = i + j + k;
        const int slabs = pieces, bars = pieces * (pieces - 1) / 2, corners = pieces == 3 ? 1 : 0;
        QCOMPARE(slabs - bars + corners, pieces == 0 ? 0 : 1);
        for (std::size_t step = 0; step < 5; ++step)
            QCOMPARE(cube.groups[std::size_t(cube.piece(box).groupAtStep[step])].colour,
                     expected[step][pieces]);
        QCOMPARE(cube.groups[std::size_t(cube.groupOf(box))].colour, expected[4][pieces]);
    }
    const double summands[] = {5, 2};
    QCOMPARE(cube.edgePiecesOf(summands), (std::vector<double>{3, 2}));
    const double equal[] = {2, 2}, below[] = {2, 5}, negative[] = {5, -2};
    QVERIFY(cube.edgePiecesOf(equal).empty());
    QVERIFY(cube.edgePiecesOf(below).empty());
    QVERIFY(cube.edgePiecesOf(negative).empty());
    QVERIFY(squareOfSum().edgePiecesOf(below) == (std::vector<double>{2, 5}));
}

// The boxes of (a−b)³ for random a > b > 0: the three slabs hold a²b each,
// the three bars ab² each, the corner b³, and what the formula leaves,
// a³ − 3a²b + 3ab² − b³, is the volume of the rest's box, (a−b)³.
void IdentityTest::cubeOfDifferenceVolumesAddUp()
{
    const Identity &cube = cubeOfDifference();
    std::mt19937 random(3);
    std::uniform_real_distribution<double> number(0.1, 30);
    for (int sample = 0; sample < 500; ++sample) {
        double a = number(random), b = number(random);
        if (a < b)
            std::swap(a, b);
        const double summands[] = {a, b};
        const std::vector<double> pieces = cube.edgePiecesOf(summands);
        QCOMPARE(pieces.size(), std::size_t(2));
        double slabX = 0, barXY = 0, corner = 0, rest = 0, whole = 0;
        for (int box = 1; box <= 8; ++box) {
            const int i = (box - 1) / 4, j = (box - 1) / 2 % 2, k = (box - 1) % 2;
            const double volume = pieces[std::size_t(i)] * pieces[std::size_t(j)] * pieces[std::size_t(k)];
            whole += volume;
            slabX += i == 1 ? volume : 0;
            barXY += i == 1 && j == 1 ? volume : 0;
            corner += i + j + k == 3 ? volume : 0;
            rest += cube.groups[std::size_t(cube.groupOf(box))].colour == BoxColours::rest ? volume : 0;
        }
        const double scale = a * a * a;
        QVERIFY(qAbs(whole - a * a * a) < 1e-12 * scale);
        QVERIFY(qAbs(slabX - a * a * b) < 1e-12 * scale);
        QVERIFY(qAbs(barXY - a * b * b) < 1e-12 * scale);
        QVERIFY(qAbs(corner - b * b * b) < 1e-12 * scale);
        QVERIFY(qAbs(whole - 3 * slabX + 3 * barXY - corner - rest) < 1e-11 * scale);
        QVERIFY(qAbs(rest - (a - b) * (a - b) * (a - b)) < 1e-11 * scale);
    }
}

void IdentityTest::formulasAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title"); // empty: none

    QTest::newRow("as titled") << "(a−b)²" << "(a−b)²";
    QTest::newRow("keyboard") << "(a-b)^2" << "(a−b)²";
    QTest::newRow("blanks") << " ( a + b ) ^ 2 " << "(a+b)²";
    QTest::newRow("cube") << "(a-b)^3" << "(a−b)³";
    QTest::newRow("product sign") << "(a+b)*(a-b)" << "(a+b)(a−b)";
    QTest::newRow("trinomial") << "(a+b+c)³" << "(a+b+c)³";
    QTest::newRow("product of two sums") << "(a + b)·(c + d)" << "(a+b)(c+d)";
    QTest::newRow("the sums in another order") << "(c+d)(a+b)" << "";
    QTest::newRow("titled by its expansion") << "x^2+px" << "x² + px";
    QTest::newRow("its expansion with a product sign") << "x² + p·x" << "x² + px";
    QTest::newRow("the first window's") << "(a+b)^3" << "(a+b)³";
    QTest::newRow("unknown") << "(a-b)^4" << "";
    QTest::newRow("caret alone") << "(a-b)^" << "";
    QTest::newRow("empty") << "" << "";
}

void IdentityTest::formulasAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, title);
    const Identity *identity =
        identityOfFormula(std::u16string_view(reinterpret_cast<const char16_t *>(typed.utf16()), std::size_t(typed.size())));
    QCOMPARE(identity ? qStringOf(identity->title) : QString(), title);
}

void IdentityTest::binomialAsTheFirstWindowShowsIt()
{
    const Identity &cube = binomialCube();
    QStringList rows;
    for (const TableRow &row : cube.rows)
        rows << qStringOf(row.caption);
    QCOMPARE(rows, (QStringList{"a³", "3a²b", "3ab²", "b³", "Summe", "a³+3a²b+3ab²+b³ ="}));
    // The box colours: a³ yellow, a²b red, ab² pale yellow, b³ blue.
    const std::uint32_t colours[] = {0xffffff00, 0xffff0000, 0xffffff70, 0xff0000ff};
    for (std::size_t group = 0; group < std::size(colours); ++group)
        QCOMPARE(cube.groups[group].colour, colours[group]);
    // Box 1 is a³, boxes 2..4 a²b, 5..7 ab², 8 b³; a check mark each.
    const int groups[8] = {0, 1, 1, 1, 2, 2, 2, 3};
    for (int box = 1; box <= 8; ++box) {
        QCOMPARE(cube.groupOf(box), groups[box - 1]);
        QCOMPARE(cube.checkItemOf(box), box - 1);
    }
    QCOMPARE(qStringOf(cube.checkItems[1].text()), QStringLiteral("1.Quader a²b"));
    // "Summe" is the cube of a+b, rounded once, and the last row repeats it.
    QCOMPARE(cube.rows[4].value, RowValue::ProductForm);
    QCOMPARE(cube.rows[5].value, RowValue::SameAsAbove);
    QCOMPARE(cube.sumRow(), 4);
    // The first window's entry is the catalogue's first and its only one.
    QCOMPARE(catalogue().front(), &cube);
    QCOMPARE(std::count_if(catalogue().begin(), catalogue().end(), [](const Identity *entry) { return entry->ofFirstWindow; }),
             1);
}

void IdentityTest::textsWrittenFromTheFormula_data()
{
    QTest::addColumn<const Identity *>("identity");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("expansion");
    QTest::addColumn<QString>("viewName");
    QTest::addColumn<QString>("sumAsked");
    QTest::newRow("(a+b)³") << &binomialCube() << "(a+b)³" << "(a+b)³ = a³ + 3a²b + 3ab² + b³" << "Würfel (a+b)³"
                            << "die Summe a³ + 3a²b + 3ab² + b³";
    QTest::newRow("(a+b+c)³") << &trinomialCube() << "(a+b+c)³"
                              << "(a+b+c)³ = a³ + b³ + c³ + 3a²b + 3ab²\n+ 3a²c + 3ac² + 3b²c + 3bc² + 6abc"
                              << "Würfel (a+b+c)³"
                              << "die Summe a³ + b³ + c³ + 3a²b + 3ab² + 3a²c + 3ac² + 3b²c + 3bc² + 6abc";
    QTest::newRow("(a+b)²") << &squareOfSum() << "(a+b)²" << "(a+b)² = a² + 2ab + b²" << "Quadrat (a+b)²"
                            << "die Summe a² + 2ab + b²";
    QTest::newRow("(a−b)²") << &squareOfDifference() << "(a−b)²" << "(a−b)² = a² − 2ab + b²" << "Quadrat (a−b)²"
                            << "die Summe a² − 2ab + b²";
    QTest::newRow("(a+b)(a−b)") << &productOfSumAndDifference() << "(a+b)(a−b)" << "(a+b)(a−b) = a² − b²"
                                << "Fläche (a+b)(a−b)" << "die Summe a² − b²";
    QTest::newRow("(a−b)³") << &cubeOfDifference() << "(a−b)³" << "(a−b)³ = a³ − 3a²b + 3ab² − b³" << "Würfel (a−b)³"
                            << "die Summe a³ − 3a²b + 3ab² − b³";
    QTest::newRow("(a+b)(c+d)") << &productOfSums() << "(a+b)(c+d)" << "(a+b)(c+d) = ac + ad + bc + bd"
                                << "Rechteck (a+b)(c+d)" << "die Summe ac + ad + bc + bd";
    QTest::newRow("x² + px") << &completedSquare() << "x² + px" << "x² + px = (x + p/2)² − (p/2)²" << "Quadrat x² + px"
                             << "die Summe x² + px";
}

// Title, identity and names are written by the algebra core from each
// entry's formula: as the windows, sheets and screen readers have always
// had them.
void IdentityTest::textsWrittenFromTheFormula()
{
    QFETCH(const Identity *, identity);
    QFETCH(QString, title);
    QFETCH(QString, expansion);
    QFETCH(QString, viewName);
    QFETCH(QString, sumAsked);
    QCOMPARE(qStringOf(identity->title), title);
    QCOMPARE(qStringOf(identity->expansion), expansion);
    QCOMPARE(qStringOf(identity->viewName()), viewName);
    QCOMPARE(qStringOf(identity->rows[std::size_t(identity->sumRow())].askedName()), sumAsked);
    QVERIFY(identity->product.polynomial() == identity->expanded.polynomial());
}

void IdentityTest::trinomialAsItsWindowShowsIt()
{
    const Identity &cube = trinomialCube();
    QStringList rows;
    for (const TableRow &row : cube.rows)
        rows << qStringOf(row.caption);
    QCOMPARE(rows, (QStringList{"a³", "b³", "c³", "3a²b", "3ab²", "3a²c", "3ac²", "3b²c", "3bc²", "6abc", "Summe",
                                "(a+b+c)³ ="}));
    QCOMPARE(cube.rows[10].value, RowValue::SumOfTerms);
    QCOMPARE(cube.groups[2].colour, BoxColours::cubeC);
    QCOMPARE(qStringOf(cube.checkItems[9].text()), QStringLiteral("Quader abc"));
    QCOMPARE(cube.boxCount(), 27);
    // The box of the pieces b, a, a is one of the a²b boxes; c, b, a is abc.
    QCOMPARE(cube.groupOf(1 + 9 * 1), 3);
    QCOMPARE(cube.groupOf(1 + 9 * 2 + 3 * 1), 9);
}

QTEST_GUILESS_MAIN(IdentityTest)
#include "tst_identity.moc"
