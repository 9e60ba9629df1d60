// SPDX-License-Identifier: GPL-3.0-or-later
// The identities as data: each entry of the catalogue agrees with itself
// (captions with their arithmetic, pieces with their coefficients, the
// terms with the product form) and with what its window has always shown.

#include "identity/catalogue.h"
#include "identity/colours.h"
#include "identity/tablevalues.h"
#include "toolkit/utf16text.h"

#include <QTest>

#include <map>
#include <random>
#include <set>

Q_DECLARE_METATYPE(const Identity *)

namespace {

// A monomial written as the table writes it: 3a²b, a³, 6abc.
QString written(const Monomial &term, const Identity &identity)
{
    static const QString superscripts[] = {QString(), QString(), QStringLiteral("²"), QStringLiteral("³")};
    QString text = term.coefficient == 1 ? QString() : QString::number(term.coefficient);
    for (std::size_t summand = 0; summand < identity.summands.size(); ++summand)
        if (term.powers[summand] > 0)
            text += qStringOf(identity.summands[summand].name) + superscripts[term.powers[summand]];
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
    void groupsHoldAsManyPiecesAsTheCoefficient_data() { entries_data(); }
    void termsAddUpToTheProductForm();
    void termsAddUpToTheProductForm_data() { entries_data(); }
    void groupsAreToldApart();
    void groupsAreToldApart_data() { entries_data(); }
    void checkListCoversEveryPiece();
    void checkListCoversEveryPiece_data() { entries_data(); }

    void binomialAsTheFirstWindowShowsIt();
    void trinomialAsItsWindowShowsIt();
};

void IdentityTest::entries_data()
{
    QTest::addColumn<const Identity *>("identity");
    for (const Identity *identity : catalogue())
        QTest::newRow(qStringOf(identity->title).toUtf8().constData()) << identity;
}

// The caption of a term row is the term the row computes; a group's label
// is its term without the coefficient.
void IdentityTest::captionsSayWhatIsComputed()
{
    QFETCH(const Identity *, identity);
    for (const IdentityTerm &term : identity->terms) {
        QCOMPARE(qStringOf(term.caption), written(term.monomial, *identity));
        Monomial bare = term.monomial;
        bare.coefficient = 1;
        QCOMPARE(qStringOf(identity->groups[std::size_t(term.group)].label), written(bare, *identity));
    }
    for (const TableRow &row : identity->rows)
        if (row.value == RowValue::Term)
            QCOMPARE(qStringOf(row.caption), qStringOf(identity->terms[std::size_t(row.term)].caption));
    QVERIFY(identity->sumRow() >= 0);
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
        QCOMPARE(sum, productValue(identity->productForm, summands));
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
        QCOMPARE(hatchingOfColour(group.colour), group.hatching);
    }
    QCOMPARE(colours.size(), identity->groups.size());
    QCOMPARE(lines.size(), identity->groups.size());
}

void IdentityTest::checkListCoversEveryPiece()
{
    QFETCH(const Identity *, identity);
    QCOMPARE(identity->checkItemOfBox.size(), identity->groupOfBox.size());
    std::set<int> items(identity->checkItemOfBox.begin(), identity->checkItemOfBox.end());
    QCOMPARE(items.size(), identity->checkItems.size());
    QCOMPARE(*items.begin(), 0);
    QCOMPARE(*items.rbegin(), int(identity->checkItems.size()) - 1);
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
        QCOMPARE(cube.checkItemOfBox[std::size_t(box - 1)], box - 1);
    }
    QCOMPARE(qStringOf(cube.checkItems[1]), QStringLiteral("1.Quader a²b"));
    // "Summe" is the cube of a+b, rounded once, and the last row repeats it.
    QCOMPARE(cube.rows[4].value, RowValue::ProductForm);
    QCOMPARE(cube.rows[5].value, RowValue::SameAsAbove);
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
    QCOMPARE(qStringOf(cube.checkItems[9]), QStringLiteral("Quader abc"));
    QCOMPARE(cube.boxCount(), 27);
    // The box of the pieces b, a, a is one of the a²b boxes; c, b, a is abc.
    QCOMPARE(cube.groupOf(1 + 9 * 1), 3);
    QCOMPARE(cube.groupOf(1 + 9 * 2 + 3 * 1), 9);
}

QTEST_GUILESS_MAIN(IdentityTest)
#include "tst_identity.moc"
