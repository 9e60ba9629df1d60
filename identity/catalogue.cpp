// SPDX-License-Identifier: GPL-3.0-or-later
#include "identity/catalogue.h"

#include "identity/colours.h"

#include "algebra/notation.h"
#include "algebra/reader.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

using namespace BoxColours;

// A formula as the catalogue writes it, read by the algebra core; a
// formula it cannot read is a fault of the catalogue.
algebra::Expression formulaOf(std::u16string_view written)
{
    algebra::AlgebraReading reading = algebra::readAlgebra(written);
    if (!reading.isRead())
        throw std::logic_error("the catalogue has a formula the algebra core cannot read");
    return std::move(*reading.expression);
}

// The summand that a letter of the formula names.
std::size_t summandOfLetter(const Identity &identity, std::size_t letter)
{
    const int summand = identity.summandOf(char16_t(u'a' + letter));
    if (summand < 0)
        throw std::logic_error("a formula of the catalogue names a letter that is no summand");
    return std::size_t(summand);
}

std::vector<const algebra::Expression *> partsOf(const algebra::Expression &sum)
{
    if (sum.kind != algebra::Expression::Kind::Sum)
        return {&sum};
    std::vector<const algebra::Expression *> parts;
    for (const algebra::Expression &part : sum.parts)
        parts.push_back(&part);
    return parts;
}

// A factor of the product form: each summand with its sign.
SignedSum signedSumOf(const Identity &identity, const algebra::Expression &sum)
{
    SignedSum signs;
    for (const algebra::Expression *part : partsOf(sum)) {
        const bool negative = part->kind == algebra::Expression::Kind::Negation;
        const algebra::Expression &summand = negative ? part->parts[0] : *part;
        if (summand.kind != algebra::Expression::Kind::Variable)
            throw std::logic_error("a factor of a product form is not a sum of summands");
        signs.signs[summandOfLetter(identity, std::size_t(algebra::variableIndex(summand.letter)))] = negative ? -1 : 1;
    }
    return signs;
}

bool isSumOfSummands(const algebra::Expression &sum)
{
    const auto signedVariable = [](const algebra::Expression *part) {
        const bool negative = part->kind == algebra::Expression::Kind::Negation;
        return (negative ? part->parts[0] : *part).kind == algebra::Expression::Kind::Variable;
    };
    const std::vector<const algebra::Expression *> parts = partsOf(sum);
    return std::all_of(parts.begin(), parts.end(), signedVariable);
}

// Whether the product form is sums of summands multiplied: (a+b)³, (a+b)(a−b).
bool isProductOfSums(const algebra::Expression &product)
{
    const auto factor = [](const algebra::Expression &part) {
        return isSumOfSummands(part.kind == algebra::Expression::Kind::Power ? part.parts[0] : part);
    };
    if (product.kind == algebra::Expression::Kind::Product)
        return std::all_of(product.parts.begin(), product.parts.end(), factor);
    return factor(product);
}

// The product form's factors from the left: (a+b)³ is three factors a+b.
ProductForm productFormOf(const Identity &identity, const algebra::Expression &product)
{
    ProductForm form;
    const auto add = [&](const algebra::Expression &factor) {
        const bool power = factor.kind == algebra::Expression::Kind::Power;
        const unsigned times = power ? factor.exponent : 1;
        for (unsigned i = 0; i < times; ++i) {
            if (form.factorCount == ProductForm::mostFactors)
                throw std::logic_error("a product form of too many factors");
            form.factors[form.factorCount++] = signedSumOf(identity, power ? factor.parts[0] : factor);
        }
    };
    if (product.kind == algebra::Expression::Kind::Product)
        std::for_each(product.parts.begin(), product.parts.end(), add);
    else
        add(product);
    return form;
}

// A term of the expansion as a monomial over the summands, its coefficient whole.
Monomial monomialOf(const Identity &identity, const algebra::Polynomial &term)
{
    if (term.terms().size() != 1 || !term.terms().begin()->second.isWhole())
        throw std::logic_error("a term of an expansion is not one term with a whole coefficient");
    const auto &[powers, coefficient] = *term.terms().begin();
    Monomial monomial{int(coefficient.numerator()), {}};
    for (std::size_t letter = 0; letter < powers.exponents.size(); ++letter)
        if (powers.exponents[letter] > 0)
            monomial.powers[summandOfLetter(identity, letter)] = powers.exponents[letter];
    return monomial;
}

// The entry's formula: its product form and its expansion in the order of
// the table, each term shown by the group given for it. Title, terms,
// captions and the written identity come from the algebra core. A line
// break before the term `breakBefore` where a page needs one.
enum class Title { ByProduct, ByExpansion };

void setFormula(Identity &identity, std::u16string_view product, std::u16string_view expansion,
                std::initializer_list<int> groups, int breakBefore = -1, Title titled = Title::ByProduct)
{
    identity.product = formulaOf(product);
    identity.expanded = formulaOf(expansion);
    if (!(identity.product.polynomial() == identity.expanded.polynomial()))
        throw std::logic_error("an entry's product form and expansion are not the same polynomial");
    identity.titledByExpansion = titled == Title::ByExpansion;
    identity.title = identity.titledByExpansion ? algebra::written(identity.expanded)
                                                : algebra::written(identity.product, algebra::Notation::compact());
    identity.productOfSums = isProductOfSums(identity.product);
    if (identity.productOfSums)
        identity.productForm = productFormOf(identity, identity.product);
    const std::vector<const algebra::Expression *> terms = partsOf(identity.expanded);
    if (terms.size() != groups.size())
        throw std::logic_error("a group for each term");
    for (std::size_t term = 0; term < terms.size(); ++term) {
        const algebra::Polynomial value = terms[term]->polynomial();
        identity.terms.push_back({monomialOf(identity, value), algebra::written(value), groups.begin()[term]});
    }
    std::u16string written = algebra::written(identity.expanded);
    if (breakBefore > 0) {
        std::size_t at = 0;
        for (int sign = 0; sign < breakBefore; ++sign)
            at = written.find_first_of(u"+−", at + 1);
        written[at - 1] = u'\n';
    }
    identity.expansion = identity.titledByExpansion ? written + u" = " + algebra::written(identity.product)
                                                    : identity.title + u" = " + written;
}

// The product form as the table's last row names it: "(a+b)² =".
std::u16string productCaption(const Identity &identity)
{
    return algebra::written(identity.product, algebra::Notation::compact());
}

// The check list's items, a word each for what it shows and after it the
// area its pieces show in the finished picture: the label of the first of
// them that has one ("Quader" and a²b, "Streifen" and b(a−b)).
void setCheckItems(Identity &identity, std::initializer_list<const char *> words)
{
    int item = 0;
    for (const char *word : words) {
        std::u16string_view area;
        for (const Piece &piece : identity.pieces)
            if (piece.checkItem == item && area.empty())
                area = identity.groups[std::size_t(piece.group)].labelInView();
        if (area.empty())
            throw std::logic_error("an item of the check list shows nothing labelled");
        identity.checkItems.push_back({word, std::u16string(area)});
        ++item;
    }
}

// The row "Summe", shown as `value`: practice asks for it as "die Summe
// a² − 2ab + b²".
TableRow sumOfTermsRow(const Identity &identity, RowValue value)
{
    return {TR16_NOOP("Identity", "Summe"), value, 0, RowValue::SumOfTerms,
            QT_TRANSLATE_NOOP("Identity", "die Summe %1"), algebra::written(identity.expanded),
            TR16_NOOP("Identity", "Summe")};
}

// Box k of the binomial's cube (numbered as its lattice does): a³ is box 1,
// the three a²b boxes 2..4, the three ab² boxes 5..7, b³ box 8.
std::vector<int> binomialGroups()
{
    return {0, 1, 1, 1, 2, 2, 2, 3};
}

Identity makeBinomialCube()
{
    Identity cube;
    cube.summands = {{u"a", u"3"}, {u"b", u"4"}};
    setFormula(cube, u"(a+b)³", u"a³ + 3a²b + 3ab² + b³", {0, 1, 2, 3});
    cube.sides = {formulaOf(u"a+b")};
    cube.viewNamePattern = QT_TRANSLATE_NOOP("Identity", "Würfel %1");
    cube.ofFirstWindow = true;
    cube.groups = {
        {cubeA, u"a³", {90}},
        {boxA2B, u"a²b", {45}},
        {boxAB2, u"ab²", {-45}},
        {cubeB, u"b³", {45, -45}},
    };
    for (int term = 0; term < int(cube.terms.size()); ++term)
        cube.rows.push_back(TableRow::ofTerm(cube.terms[std::size_t(term)].caption, term));
    // The sum of the four terms is the cube of a+b: the table shows that
    // double, and below the identity, written without blanks, the same text
    // again.
    cube.rows.push_back(sumOfTermsRow(cube, RowValue::ProductForm));
    cube.rows.push_back({algebra::written(cube.expanded, algebra::Notation::compact()) + u" =", RowValue::SameAsAbove, 0,
                         RowValue::ProductForm, nullptr, cube.title, cube.title});
    cube.cut = {CubeCut::Numbering::FirstWindow, CubeCut::Order::CentreDepth, CubeCut::Apart::FromCentre, true};
    // A check mark a box.
    for (const int group : binomialGroups())
        cube.pieces.push_back({group, int(cube.pieces.size())});
    setCheckItems(cube, {QT_TRANSLATE_NOOP("Identity", "Würfel %1"), QT_TRANSLATE_NOOP("Identity", "1.Quader %1"),
                         QT_TRANSLATE_NOOP("Identity", "2.Quader %1"), QT_TRANSLATE_NOOP("Identity", "3.Quader %1"),
                         QT_TRANSLATE_NOOP("Identity", "1.Quader %1"), QT_TRANSLATE_NOOP("Identity", "2.Quader %1"),
                         QT_TRANSLATE_NOOP("Identity", "3.Quader %1"), QT_TRANSLATE_NOOP("Identity", "Würfel %1")});
    cube.practised = true;
    return cube;
}

// Box (i, j, k) of the trinomial's cube, each 0..2 for the piece a, b or c
// along x, y and z, is box 1 + 9i + 3j + k. Its group is its term: the box
// of the pieces a, a, b is one of the three a²b boxes whatever their order.
int trinomialGroupOfPieces(int i, int j, int k)
{
    int count[3] = {0, 0, 0};
    ++count[i];
    ++count[j];
    ++count[k];
    const auto [a, b, c] = count;
    if (a == 3)
        return 0;
    if (b == 3)
        return 1;
    if (c == 3)
        return 2;
    if (a == 2)
        return b == 1 ? 3 : 5; // a²b, a²c
    if (b == 2)
        return a == 1 ? 4 : 7; // ab², b²c
    if (c == 2)
        return a == 1 ? 6 : 8; // ac², bc²
    return 9;                  // abc
}

Identity makeTrinomialCube()
{
    Identity cube;
    cube.summands = {{u"a", u"3"}, {u"b", u"4"}, {u"c", u"2"}};
    // Broken before a plus: a page would break it anywhere, also inside a term.
    setFormula(cube, u"(a+b+c)³", u"a³ + b³ + c³ + 3a²b + 3ab² + 3a²c + 3ac² + 3b²c + 3bc² + 6abc",
               {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 5);
    cube.sides = {formulaOf(u"a+b+c")};
    cube.viewNamePattern = QT_TRANSLATE_NOOP("Identity", "Würfel %1");
    cube.groups = {
        {cubeA, u"a³", {90}},   {cubeB, u"b³", {45, -45}}, {cubeC, u"c³", {0, 90}},  {boxA2B, u"a²b", {45}},
        {boxAB2, u"ab²", {-45}}, {boxA2C, u"a²c", {0}},      {boxAC2, u"ac²", {60}}, {boxB2C, u"b²c", {-60}},
        {boxBC2, u"bc²", {30}}, {boxABC, u"abc", {-30}},
    };
    for (int term = 0; term < int(cube.terms.size()); ++term)
        cube.rows.push_back(TableRow::ofTerm(cube.terms[std::size_t(term)].caption, term));
    cube.rows.push_back(sumOfTermsRow(cube, RowValue::SumOfTerms));
    cube.rows.push_back(
        {cube.title + u" =", RowValue::ProductForm, 0, RowValue::ProductForm, nullptr, cube.title, cube.title});
    // 27 boxes: only their nearer faces, half the fills.
    cube.cut = {CubeCut::Numbering::Regular, CubeCut::Order::RankAlongAxes, CubeCut::Apart::AlongAxes, false};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                // A check mark a group.
                cube.pieces.push_back({trinomialGroupOfPieces(i, j, k), trinomialGroupOfPieces(i, j, k)});
    const char *const cubeItem = QT_TRANSLATE_NOOP("Identity", "Würfel %1");
    const char *const boxItem = QT_TRANSLATE_NOOP("Identity", "Quader %1");
    setCheckItems(cube, {cubeItem, cubeItem, cubeItem, boxItem, boxItem, boxItem, boxItem, boxItem, boxItem, boxItem});
    cube.practised = true;
    return cube;
}

// Lengths of the flat pictures: a, b, a+b, a−b and nothing.
constexpr Length zero{};
constexpr Length lengthA{{1, 0}};
constexpr Length lengthB{{0, 1}};
constexpr Length aPlusB{{1, 1}};
constexpr Length aMinusB{{1, -1}};

FlatArea area(Length left, Length top, Length right, Length bottom)
{
    return {left, top, right, bottom};
}

// A rectangle of a flat picture, its group, check item and step.
Piece flat(FlatArea area, int group, int checkItem, int step, FlatArea labelArea = {}, FlatArea comesFrom = {})
{
    return {group, checkItem, step, {}, area, labelArea, comesFrom};
}

// The rows of a formula of a and b: a row a term, "Summe" and the product.
void addRows(Identity &identity)
{
    for (int term = 0; term < int(identity.terms.size()); ++term)
        identity.rows.push_back(TableRow::ofTerm(identity.terms[std::size_t(term)].caption, term));
    identity.rows.push_back(sumOfTermsRow(identity, RowValue::SumOfTerms));
    identity.rows.push_back({productCaption(identity) + u" =", RowValue::ProductForm, 0, RowValue::ProductForm, nullptr,
                             productCaption(identity), productCaption(identity)});
}

constexpr std::u16string_view needsBothAboveZero =
    TR16_NOOP("Identity", "Für das Bild müssen a und b größer als 0 sein.");
constexpr std::u16string_view needsALargerThanB =
    TR16_NOOP("Identity", "Für das Bild muss a größer als b und b größer als 0 sein.");

// (a+b)²: the square of side a+b, a² and b² in opposite corners, the two
// rectangles ab between them.
Identity makeSquareOfSum()
{
    Identity square;
    square.summands = {{u"a", u"3"}, {u"b", u"4"}};
    setFormula(square, u"(a+b)²", u"a² + 2ab + b²", {0, 1, 2});
    square.sides = {formulaOf(u"a+b")};
    square.viewNamePattern = QT_TRANSLATE_NOOP("Identity", "Quadrat %1");
    square.groups = {{cubeA, u"a²", {90}}, {boxA2B, u"ab", {45}}, {cubeB, u"b²", {45, -45}}};
    addRows(square);
    square.picture = flatSquare;
    square.pictureNeedsText = needsBothAboveZero;
    square.pieces = {
        flat(area(zero, zero, lengthA, lengthA), 0, 0, 0),
        flat(area(lengthA, zero, aPlusB, lengthA), 1, 1, 1),
        flat(area(zero, lengthA, lengthA, aPlusB), 1, 2, 1),
        flat(area(lengthA, lengthA, aPlusB, aPlusB), 2, 3, 2),
    };
    const char *const squareItem = QT_TRANSLATE_NOOP("Identity", "Quadrat %1");
    setCheckItems(square, {squareItem, QT_TRANSLATE_NOOP("Identity", "1.Rechteck %1"),
                           QT_TRANSLATE_NOOP("Identity", "2.Rechteck %1"), squareItem});
    square.rowOfStep = {0, 1, 2};
    square.practised = true;
    return square;
}

// (a−b)²: the square of side a; the strip a × b at its right taken away,
// then the strip b × a at its bottom, which takes the corner b × b a second
// time; the corner given back; what remains is the square of side a−b.
Identity makeSquareOfDifference()
{
    Identity square;
    square.summands = {{u"a", u"5"}, {u"b", u"2"}};
    setFormula(square, u"(a−b)²", u"a² − 2ab + b²", {0, 1, 2});
    // Cut from the square of side a.
    square.sides = {formulaOf(u"a")};
    square.viewNamePattern = QT_TRANSLATE_NOOP("Identity", "Quadrat %1");
    // Beside the rest and under the corner, a strip ab shows b(a−b).
    square.groups = {{cubeA, u"a²", {90}},
                     {boxA2B, u"ab", {45}, u"b(a−b)"},
                     {cubeB, u"b²", {45, -45}},
                     {takenTwice, u"2×", {0, -45}},
                     {rest, u"(a−b)²", {0, 45}}};
    addRows(square);
    square.picture = flatSquare;
    square.pictureNeeds = PictureNeeds::FirstAboveSecondAboveZero;
    square.pictureNeedsText = needsALargerThanB;
    const FlatArea corner = area(aMinusB, aMinusB, lengthA, lengthA);
    square.pieces = {
        flat(area(zero, zero, lengthA, lengthA), 0, 0, 0),
        flat(area(aMinusB, zero, lengthA, lengthA), 1, 1, 1, area(aMinusB, zero, lengthA, aMinusB)),
        flat(area(zero, aMinusB, lengthA, lengthA), 1, 2, 2, area(zero, aMinusB, aMinusB, lengthA)),
        flat(corner, 3, 2, 2),
        flat(corner, 2, 3, 3),
        // What remains was there all along: it shows where it is.
        flat(area(zero, zero, aMinusB, aMinusB), 4, 4, 4, {}, area(zero, zero, aMinusB, aMinusB)),
    };
    setCheckItems(square, {QT_TRANSLATE_NOOP("Identity", "Quadrat %1"), QT_TRANSLATE_NOOP("Identity", "1.Streifen %1"),
                           QT_TRANSLATE_NOOP("Identity", "2.Streifen %1"), QT_TRANSLATE_NOOP("Identity", "Quadrat %1"),
                           QT_TRANSLATE_NOOP("Identity", "Rest %1")});
    // Both strips are the row −2ab; what remains is the row of the product.
    square.rowOfStep = {0, 1, 1, 2, 4};
    square.practised = true;
    return square;
}

// (a+b)(a−b): the square a² loses its corner b², and the strip (a−b) × b
// left beside that corner moves, turned, to the side of the rest: the
// rectangle (a+b) × (a−b) appears.
Identity makeProductOfSumAndDifference()
{
    Identity figure;
    figure.summands = {{u"a", u"5"}, {u"b", u"2"}};
    setFormula(figure, u"(a+b)(a−b)", u"a² − b²", {0, 1});
    figure.sides = {formulaOf(u"a")};
    figure.viewNamePattern = QT_TRANSLATE_NOOP("Identity", "Fläche %1");
    figure.groups = {{cubeA, u"a²", {90}},
                     {takenAway, u"b²", {}},
                     {rest, u"a(a−b)", {0, 45}},
                     {restMoved, u"b(a−b)", {60, -60}},
                     {leftEmpty, u"", {0, 90, 45}}};
    addRows(figure);
    figure.picture = flatSquare;
    figure.pictureNeeds = PictureNeeds::FirstAboveSecondAboveZero;
    figure.pictureNeedsText = needsALargerThanB;
    // The corner taken, the place left and the rest show where they are;
    // only the strip moves.
    const FlatArea corner = area(aMinusB, zero, lengthA, lengthB);
    const FlatArea stripBesideCorner = area(zero, zero, aMinusB, lengthB);
    const FlatArea restOfSquare = area(zero, lengthB, lengthA, lengthA);
    figure.pieces = {
        flat(area(zero, zero, lengthA, lengthA), 0, 0, 0),
        flat(corner, 1, 1, 1, {}, corner),
        flat(stripBesideCorner, 4, 3, 2, {}, stripBesideCorner),
        flat(restOfSquare, 2, 2, 2, {}, restOfSquare),
        // From its place beside the corner, turned, to the side of the rest.
        flat(area(lengthA, lengthB, aPlusB, lengthA), 3, 3, 2, {}, stripBesideCorner),
    };
    setCheckItems(figure, {QT_TRANSLATE_NOOP("Identity", "Quadrat %1"), QT_TRANSLATE_NOOP("Identity", "Ecke %1"),
                           QT_TRANSLATE_NOOP("Identity", "Rechteck %1"), QT_TRANSLATE_NOOP("Identity", "Streifen %1")});
    figure.rowOfStep = {0, 1, 3};
    figure.practised = true;
    return figure;
}

// A length of a flat picture as the catalogue writes it, "a+b" or "p/2":
// linear in the entry's summands.
Length lengthOf(const Identity &identity, std::u16string_view written)
{
    Length length;
    const algebra::Polynomial linear = formulaOf(written).polynomial();
    for (const auto &[powers, coefficient] : linear.terms()) {
        if (powers.degree() != 1)
            throw std::logic_error("a length of a flat picture is not linear in the summands");
        const auto letter = std::find(powers.exponents.begin(), powers.exponents.end(), 1) - powers.exponents.begin();
        length.of[summandOfLetter(identity, std::size_t(letter))] =
            double(coefficient.numerator()) / double(coefficient.denominator());
    }
    return length;
}

// (a+b)(c+d): the rectangle of sides a+b and c+d in its four pieces, a
// term each: ac, ad, bc, bd.
Identity makeProductOfSums()
{
    Identity figure;
    figure.summands = {{u"a", u"3"}, {u"b", u"2"}, {u"c", u"4"}, {u"d", u"1"}};
    setFormula(figure, u"(a+b)(c+d)", u"ac + ad + bc + bd", {0, 1, 2, 3});
    figure.viewNamePattern = QT_TRANSLATE_NOOP("Identity", "Rechteck %1");
    figure.groups = {{cubeA, u"ac", {90}}, {boxA2B, u"ad", {45}}, {boxAB2, u"bc", {-45}}, {cubeB, u"bd", {45, -45}}};
    addRows(figure);
    figure.picture = flatRectangle;
    figure.sides = {formulaOf(u"a+b"), formulaOf(u"c+d")};
    figure.pictureNeedsText = TR16_NOOP("Identity", "Für das Bild müssen a, b, c und d größer als 0 sein.");
    // a and b across, c and d down.
    const Length a = lengthOf(figure, u"a"), aPlusB = lengthOf(figure, u"a+b");
    const Length c = lengthOf(figure, u"c"), cPlusD = lengthOf(figure, u"c+d");
    figure.pieces = {
        flat(area(zero, zero, a, c), 0, 0, 0),
        flat(area(zero, c, a, cPlusD), 1, 1, 1),
        flat(area(a, zero, aPlusB, c), 2, 2, 2),
        flat(area(a, c, aPlusB, cPlusD), 3, 3, 3),
    };
    const char *const rectangleItem = QT_TRANSLATE_NOOP("Identity", "Rechteck %1");
    setCheckItems(figure, {rectangleItem, rectangleItem, rectangleItem, rectangleItem});
    figure.practised = true;
    return figure;
}

// x² + px = (x + p/2)² − (p/2)²: the square x² and the strip px beside
// it, halved; one half moves, turned, to the square's other side, and the
// corner (p/2)² that is missing completes the square of side x + p/2.
Identity makeCompletedSquare()
{
    Identity square;
    square.summands = {{u"x", u"3"}, {u"p", u"4"}};
    setFormula(square, u"(x + p/2)² − (p/2)²", u"x² + px", {0, 1}, -1, Title::ByExpansion);
    square.viewNamePattern = QT_TRANSLATE_NOOP("Identity", "Quadrat %1");
    // Each half of the strip px is px/2, in the build too.
    square.groups = {{cubeA, u"x²", {90}}, {boxA2B, u"px/2", {45}}, {takenAway, u"(p/2)²", {}}};
    addRows(square);
    square.picture = flatSquare;
    square.sides = {formulaOf(u"x + p/2")};
    square.pictureNeedsText = TR16_NOOP("Identity", "Für das Bild müssen x und p größer als 0 sein.");
    const Length x = lengthOf(square, u"x"), xAndHalf = lengthOf(square, u"x + p/2"), xAndP = lengthOf(square, u"x + p");
    const FlatArea outerHalf = area(xAndHalf, zero, xAndP, x);
    square.pieces = {
        flat(area(zero, zero, x, x), 0, 0, 0),
        // The strip px in two halves: one stays beside the square, the other
        // comes from beside it, turned, to the square's other side.
        flat(area(x, zero, xAndHalf, x), 1, 1, 1),
        flat(area(zero, x, x, xAndHalf), 1, 2, 2, {}, outerHalf),
        flat(area(x, x, xAndHalf, xAndHalf), 2, 3, 3),
    };
    setCheckItems(square, {QT_TRANSLATE_NOOP("Identity", "Quadrat %1"), QT_TRANSLATE_NOOP("Identity", "1.Hälfte %1"),
                           QT_TRANSLATE_NOOP("Identity", "2.Hälfte %1"), QT_TRANSLATE_NOOP("Identity", "Ecke %1")});
    // Both halves are the row px; the corner that completes the square is
    // taken away again in the last row.
    square.rowOfStep = {0, 1, 1, 3};
    square.practised = true;
    return square;
}

// (a−b)³: the cube of edge a cut into a−b and b along each edge. A box
// with k pieces b lies in k of the slabs a × a × b that are taken away, in
// k(k−1)/2 of the bars a × b × b that are given back, and for k = 3 in the
// corner b³ taken at the end: taken once in all where k > 0. The box
// without a piece b is what remains, the cube of edge a−b. The build shows
// it box by box: the whole cube a³; the slabs taken (their bars twice,
// the corner three times); the bars given back; the corner taken; the rest.
Identity makeCubeOfDifference()
{
    Identity cube;
    cube.summands = {{u"a", u"5"}, {u"b", u"2"}};
    setFormula(cube, u"(a−b)³", u"a³ − 3a²b + 3ab² − b³", {0, 1, 2, 3});
    cube.sides = {formulaOf(u"a")};
    cube.viewNamePattern = QT_TRANSLATE_NOOP("Identity", "Würfel %1");
    enum Group { whole, slab, bar, corner, remains, twice, thrice };
    // A box of the slabs a²b and of the bars ab² in the finished cube is
    // (a−b)²b or (a−b)b², as its check item says.
    cube.groups = {{cubeA, u"a³", {90}},        {boxA2B, u"a²b", {45}, u"(a−b)²b"}, {boxAB2, u"ab²", {-45}, u"(a−b)b²"},
                   {cubeB, u"b³", {45, -45}},   {rest, u"(a−b)³", {0, 45}}, {takenTwice, u"2×", {0, -45}},
                   {takenThrice, u"3×", {30, -30}}};
    addRows(cube);
    cube.edgePieces = Identity::EdgePieces::DifferenceAndSubtrahend;
    cube.pictureNeeds = PictureNeeds::FirstAboveSecondAboveZero;
    cube.pictureNeedsText = needsALargerThanB;
    cube.cut = {CubeCut::Numbering::Regular, CubeCut::Order::RankAlongAxes, CubeCut::Apart::AlongAxes, false};
    // By the number of pieces b in a box, 0..3: its group after each step.
    static constexpr int groupAfterStep[5][4] = {
        {whole, whole, whole, whole},        // a³
        {whole, slab, twice, thrice},        // − the three slabs
        {whole, slab, bar, bar},             // + the three bars
        {whole, slab, bar, corner},          // − the corner
        {remains, slab, bar, corner},        // what remains
    };
    // Box (i, j, k) is 1 + 4i + 2j + k, piece 1 being b.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            for (int k = 0; k < 2; ++k) {
                const int piecesB = i + j + k;
                Piece box{groupAfterStep[4][piecesB], piecesB, 0};
                for (const auto &groups : groupAfterStep)
                    box.groupAtStep.push_back(groups[piecesB]);
                cube.pieces.push_back(box);
            }
    setCheckItems(cube, {QT_TRANSLATE_NOOP("Identity", "Würfel %1"), QT_TRANSLATE_NOOP("Identity", "Quader %1"),
                         QT_TRANSLATE_NOOP("Identity", "Quader %1"), QT_TRANSLATE_NOOP("Identity", "Würfel %1")});
    cube.rowOfStep = {0, 1, 2, 3, 5};
    cube.practised = true;
    return cube;
}

} // namespace

std::u16string TableRow::askedName() const
{
    if (!askedPattern)
        return asked;
    return wording::filled(wording::translate("Identity", askedPattern), {asked});
}

std::u16string CheckItem::text() const
{
    return wording::filled(wording::translate("Identity", pattern), {area});
}

std::u16string Identity::viewName() const
{
    if (!viewNamePattern)
        return title;
    return wording::filled(wording::translate("Identity", viewNamePattern), {title});
}

int Identity::buildSteps() const
{
    if (!rowOfStep.empty())
        return int(rowOfStep.size());
    return int(std::count_if(rows.begin(), rows.end(), [](const TableRow &row) { return row.value == RowValue::Term; }));
}

int Identity::stepOf(int box) const
{
    return piece(box).step >= 0 ? piece(box).step : groupOf(box);
}

int Identity::rowOf(int step) const
{
    if (!rowOfStep.empty())
        return rowOfStep[std::size_t(step)];
    int termRows = 0;
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (rows[row].value == RowValue::Term && termRows++ == step)
            return int(row);
    return -1;
}

std::vector<double> Identity::edgePiecesOf(std::span<const double> numbers) const
{
    if (numbers.size() < summands.size())
        return {};
    const std::span<const double> own = numbers.first(summands.size());
    const bool allAboveZero = std::all_of(own.begin(), own.end(), [](double number) { return number > 0; });
    if (!allAboveZero || (pictureNeeds == PictureNeeds::FirstAboveSecondAboveZero && !(own[0] > own[1])))
        return {};
    if (edgePieces == EdgePieces::DifferenceAndSubtrahend)
        return {own[0] - own[1], own[1]};
    return {own.begin(), own.end()};
}

int Identity::sumRow() const
{
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (rows[row].meaning == RowValue::SumOfTerms)
            return int(row);
    return -1;
}

std::vector<Monomial> Identity::monomials() const
{
    std::vector<Monomial> all;
    all.reserve(terms.size());
    for (const IdentityTerm &term : terms)
        all.push_back(term.monomial);
    return all;
}

const Identity &binomialCube()
{
    static const Identity cube = makeBinomialCube();
    return cube;
}

const Identity &trinomialCube()
{
    static const Identity cube = makeTrinomialCube();
    return cube;
}

const Identity &squareOfSum()
{
    static const Identity square = makeSquareOfSum();
    return square;
}

const Identity &squareOfDifference()
{
    static const Identity square = makeSquareOfDifference();
    return square;
}

const Identity &productOfSumAndDifference()
{
    static const Identity figure = makeProductOfSumAndDifference();
    return figure;
}

const Identity &productOfSums()
{
    static const Identity figure = makeProductOfSums();
    return figure;
}

const Identity &completedSquare()
{
    static const Identity square = makeCompletedSquare();
    return square;
}

const Identity &cubeOfDifference()
{
    static const Identity cube = makeCubeOfDifference();
    return cube;
}

std::span<const Identity *const> catalogue()
{
    static const Identity *const entries[] = {&binomialCube(),          &squareOfSum(),  &squareOfDifference(),
                                              &productOfSumAndDifference(), &cubeOfDifference(), &productOfSums(),
                                              &completedSquare(), &trinomialCube()};
    return entries;
}

const Identity *identityOfFormula(std::u16string_view formula)
{
    // Read as the algebra core reads what pupils type: "-" for the minus
    // sign, "^2" and "^3" for the powers, a product sign or blanks anywhere.
    const algebra::AlgebraReading reading = algebra::readAlgebra(formula);
    if (!reading.isRead())
        return nullptr;
    for (const Identity *identity : catalogue())
        if ((identity->titledByExpansion ? identity->expanded : identity->product) == *reading.expression)
            return identity;
    return nullptr;
}
