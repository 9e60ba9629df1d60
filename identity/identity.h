// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formula/polynomial.h"

#include <cstdint>
#include <string_view>
#include <vector>

// One identity the program teaches, (a+b)³ or (a+b+c)³, described as data:
// what its window, its table, its check list, its picture and its worksheet
// show. One lesson window, one table and one picture serve every entry of
// the catalogue (catalogue.h).
//
// Texts are UTF-16, as the windows show them.
struct Summand
{
    std::u16string_view name;      // "a"
    std::u16string_view startText; // what its field shows at the start
};

// A term of the expansion: its value, how the table names it ("3a²b"), and
// the group of pieces in the picture that show it.
struct IdentityTerm
{
    Monomial monomial;
    std::u16string_view caption;
    int group = 0;
};

// What a row of the table shows.
enum class RowValue {
    Term,        // the value of one term
    SumOfTerms,  // the terms' values added as the table shows them
    ProductForm, // (a+b)³ worked out as the product
    SameAsAbove, // the text of the row above, not computed again
};

struct TableRow
{
    std::u16string_view caption; // "Summe", "(a+b+c)³ ="
    RowValue value = RowValue::Term;
    int term = 0; // for a row of a term
};

// The pieces of the picture that show one term: their colour (which is also
// the swatch of the term's row), the term on their faces, and the lines that
// tell them apart on a copy in black and white (their directions, in degrees
// from the horizontal).
struct TermGroup
{
    std::uint32_t colour = 0; // 0xffRRGGBB
    std::u16string_view label;
    std::vector<int> hatching;
};

// How the picture is made: which cube, and how its boxes are painted.
enum class PictureKind {
    BinomialCube,  // 8 boxes on a 3 × 3 × 3 lattice
    TrinomialCube, // 27 boxes on a 4 × 4 × 4 lattice
};

struct Identity
{
    std::u16string_view title;     // "(a+b)³"
    std::u16string_view expansion; // the identity written out, with a line break where a page needs one
    std::u16string_view viewName;  // the picture's name for screen readers
    std::vector<Summand> summands;
    std::vector<IdentityTerm> terms;
    std::vector<TermGroup> groups;
    // The whole table, top to bottom: a row per term, then the sum rows.
    std::vector<TableRow> rows;
    ProductForm productForm;

    PictureKind picture = PictureKind::BinomialCube;
    // Box 1..n of the picture: its group, and the item of the check list
    // that shows or hides it (index box − 1).
    std::vector<int> groupOfBox;
    std::vector<int> checkItemOfBox;
    // The check list's items for the pieces; "Beschriftung" follows them.
    std::vector<std::u16string_view> checkItems;
    // Whether practice and worksheet sets ask for this identity's terms.
    bool practised = false;

    int boxCount() const { return int(groupOfBox.size()); }
    int groupOf(int box) const { return groupOfBox[std::size_t(box - 1)]; }
    // The row of the table called "Summe".
    int sumRow() const;
    // The terms' monomials in the table's order.
    std::vector<Monomial> monomials() const;
};
