// SPDX-License-Identifier: GPL-3.0-or-later
#include "identity/catalogue.h"

#include "identity/colours.h"

#include <algorithm>

namespace {

using namespace BoxColours;

Monomial term(int coefficient, int a, int b, int c = 0)
{
    return {coefficient, {a, b, c, 0}};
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
    cube.title = u"(a+b)³";
    cube.expansion = u"(a+b)³ = a³ + 3a²b + 3ab² + b³";
    cube.viewName = u"Würfel (a+b)³";
    cube.summands = {{u"a", u"3"}, {u"b", u"4"}};
    cube.terms = {
        {term(1, 3, 0), u"a³", 0},
        {term(3, 2, 1), u"3a²b", 1},
        {term(3, 1, 2), u"3ab²", 2},
        {term(1, 0, 3), u"b³", 3},
    };
    cube.groups = {
        {cubeA, u"a³", {90}},
        {boxA2B, u"a²b", {45}},
        {boxAB2, u"ab²", {-45}},
        {cubeB, u"b³", {45, -45}},
    };
    cube.rows = {
        TableRow::ofTerm(u"a³", 0),
        TableRow::ofTerm(u"3a²b", 1),
        TableRow::ofTerm(u"3ab²", 2),
        TableRow::ofTerm(u"b³", 3),
        // The sum of the four terms is the cube of a+b: the table shows that
        // double, and below the identity the same text again.
        {u"Summe", RowValue::ProductForm, 0, RowValue::SumOfTerms, u"die Summe a³ + 3a²b + 3ab² + b³", u"Summe"},
        {u"a³+3a²b+3ab²+b³ =", RowValue::SameAsAbove, 0, RowValue::ProductForm, u"(a+b)³", u"(a+b)³"},
    };
    cube.productForm.factors = {SignedSum{{1, 1}}, SignedSum{{1, 1}}, SignedSum{{1, 1}}};
    cube.productForm.factorCount = 3;
    cube.cut = {CubeCut::Numbering::FirstWindow, CubeCut::Order::CentreDepth, CubeCut::Apart::FromCentre, true};
    cube.groupOfBox = binomialGroups();
    // A check mark a box.
    cube.checkItemOfBox = {0, 1, 2, 3, 4, 5, 6, 7};
    cube.checkItems = {u"Würfel a³",    u"1.Quader a²b", u"2.Quader a²b", u"3.Quader a²b",
                       u"1.Quader ab²", u"2.Quader ab²", u"3.Quader ab²", u"Würfel b³"};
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
    cube.title = u"(a+b+c)³";
    // Broken before a plus: a page would break it anywhere, also inside a term.
    cube.expansion = u"(a+b+c)³ = a³ + b³ + c³ + 3a²b + 3ab²\n+ 3a²c + 3ac² + 3b²c + 3bc² + 6abc";
    cube.viewName = u"Würfel (a+b+c)³";
    cube.summands = {{u"a", u"3"}, {u"b", u"4"}, {u"c", u"2"}};
    cube.terms = {
        {term(1, 3, 0, 0), u"a³", 0},   {term(1, 0, 3, 0), u"b³", 1},   {term(1, 0, 0, 3), u"c³", 2},
        {term(3, 2, 1, 0), u"3a²b", 3}, {term(3, 1, 2, 0), u"3ab²", 4}, {term(3, 2, 0, 1), u"3a²c", 5},
        {term(3, 1, 0, 2), u"3ac²", 6}, {term(3, 0, 2, 1), u"3b²c", 7}, {term(3, 0, 1, 2), u"3bc²", 8},
        {term(6, 1, 1, 1), u"6abc", 9},
    };
    cube.groups = {
        {cubeA, u"a³", {90}},   {cubeB, u"b³", {45, -45}}, {cubeC, u"c³", {0, 90}},  {boxA2B, u"a²b", {45}},
        {boxAB2, u"ab²", {-45}}, {boxA2C, u"a²c", {0}},      {boxAC2, u"ac²", {60}}, {boxB2C, u"b²c", {-60}},
        {boxBC2, u"bc²", {30}}, {boxABC, u"abc", {-30}},
    };
    for (int term = 0; term < int(cube.terms.size()); ++term)
        cube.rows.push_back(TableRow::ofTerm(cube.terms[std::size_t(term)].caption, term));
    cube.rows.push_back({u"Summe", RowValue::SumOfTerms, 0, RowValue::SumOfTerms,
                         u"die Summe a³ + b³ + c³ + 3a²b + 3ab² + 3a²c + 3ac² + 3b²c + 3bc² + 6abc", u"Summe"});
    cube.rows.push_back({u"(a+b+c)³ =", RowValue::ProductForm, 0, RowValue::ProductForm, u"(a+b+c)³", u"(a+b+c)³"});
    cube.productForm.factors = {SignedSum{{1, 1, 1}}, SignedSum{{1, 1, 1}}, SignedSum{{1, 1, 1}}};
    cube.productForm.factorCount = 3;
    // 27 boxes: only their nearer faces, half the fills.
    cube.cut = {CubeCut::Numbering::Regular, CubeCut::Order::RankAlongAxes, CubeCut::Apart::AlongAxes, false};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                cube.groupOfBox.push_back(trinomialGroupOfPieces(i, j, k));
    // A check mark a group.
    cube.checkItemOfBox = cube.groupOfBox;
    cube.checkItems = {u"Würfel a³",   u"Würfel b³",   u"Würfel c³",   u"Quader a²b", u"Quader ab²",
                       u"Quader a²c", u"Quader ac²", u"Quader b²c", u"Quader bc²", u"Quader abc"};
    return cube;
}

} // namespace

int Identity::sumRow() const
{
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (rows[row].caption == u"Summe")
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

std::span<const Identity *const> catalogue()
{
    static const Identity *const entries[] = {&binomialCube(), &trinomialCube()};
    return entries;
}

std::vector<int> hatchingOfColour(std::uint32_t colour)
{
    for (const Identity *identity : catalogue())
        for (const TermGroup &group : identity->groups)
            if (group.colour == colour)
                return group.hatching;
    return {0};
}
