// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "algebra/expression.h"
#include "formula/polynomial.h"
#include "formula/practicetasks.h"
#include "wording/wording.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One identity the program teaches, (a+b)³, (a−b)² and the others,
// described as data:
// what its window, its table, its check list, its picture and its worksheet
// show. One lesson window, one table and one picture serve every entry of
// the catalogue (catalogue.h).
//
// Texts are UTF-16, as the windows show them. Those in words (names,
// captions, descriptions) are marked for translation, context "Identity",
// and translated where they are shown; formulas are not. What is composed
// of words and formulas is composed when it is shown, in the chosen
// language, by the functions that give it.
struct Summand
{
    std::u16string_view name;      // "a"
    std::u16string_view startText; // what its field shows at the start
};

// A term of the expansion: its value, how the table names it ("3a²b", as
// the algebra core writes the term), and the group of pieces in the picture
// that show it.
struct IdentityTerm
{
    Monomial monomial;
    std::u16string caption;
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
    std::u16string caption; // "Summe", "(a+b+c)³ ="
    RowValue value = RowValue::Term;
    int term = 0; // for a row of a term
    // What the row stands for where practice asks for it and explains it:
    // the first window's "Summe" row shows the product's double (the two
    // are the same number), but it is the sum of the terms. A term row
    // stands for its term.
    RowValue meaning = RowValue::Term;
    // How practice asks for it ("die Summe a³ + 3a²b + 3ab² + b³"): the
    // formula `asked`, put into `askedPattern` where there is one ("die
    // Summe %1", marked for translation). How the sheets of a set name it
    // ("Summe"). The caption where empty.
    const char *askedPattern = nullptr;
    std::u16string asked;
    std::u16string shortName;

    // How practice asks for it in the chosen language; empty where the
    // caption names it.
    std::u16string askedName() const;

    // The row of a term, named by its caption.
    static TableRow ofTerm(std::u16string_view caption, int term)
    {
        return {std::u16string(caption), RowValue::Term, term, RowValue::Term, nullptr, {}, {}};
    }
};

// The pieces of the picture that show one term: their colour (which is also
// the swatch of the term's row), the term on their faces, and the lines that
// tell them apart on a copy in black and white (their directions, in degrees
// from the horizontal).
//
// A piece that the finished picture shows only in part, as the strip ab of
// (a−b)² beside the rest and under the corner, is labelled there by the area
// in view (`inViewLabel`, "b(a−b)"); the build, which brings each piece
// whole, tells its story with `label`. Where `inViewLabel` is empty, both
// pictures say `label`.
struct TermGroup
{
    std::uint32_t colour = 0; // 0xffRRGGBB
    std::u16string_view label;
    std::vector<int> hatching;
    std::u16string_view inViewLabel = {};

    std::u16string_view labelInView() const { return inViewLabel.empty() ? label : inViewLabel; }
};

// How the picture's cube of edge a+b(+c) is cut into its boxes, a piece per
// summand along each edge, and how they are painted: rules an entry picks.
struct CubeCut
{
    // How lattice points and boxes are numbered: by the first window's own
    // tables (whose levels are rounded to doubles before they are centred),
    // or regularly, point (i, j, k) 1 + (n+1)²i + (n+1)j + k and box (i, j, k)
    // 1 + n²i + nj + k for n pieces an edge.
    enum class Numbering { FirstWindow, Regular };
    // Far boxes first: by the depth of their centres in the first window's
    // exchange sort, whose ties its pinned pictures show; or by their rank
    // along the cube's axes, which is right at every angle for any grid.
    enum class Order { CentreDepth, RankAlongAxes };
    // Apart along the direction of each box's centre from the cube's, or
    // along the cube's own axes, so that the boxes stay parted by planes.
    enum class Apart { FromCentre, AlongAxes };

    Numbering numbering = Numbering::Regular;
    Order order = Order::RankAlongAxes;
    Apart apart = Apart::AlongAxes;
    // All six faces of each box, as the first window has always painted
    // them; or only the three nearer ones, which cover its silhouette.
    bool paintsFartherFaces = false;
};

// A length in a flat picture: a linear expression in the summands, its
// coefficient of summand k at index k; a−b is {1, −1}, p/2 {0, 0,5}.
struct Length
{
    std::array<double, mostSummands> of{};

    bool isZero() const
    {
        return std::all_of(of.begin(), of.end(), [](double coefficient) { return coefficient == 0; });
    }
};

// A rectangle of a flat picture, x to the right and y downwards from the
// figure's top-left corner.
struct FlatArea
{
    Length left, top, right, bottom;

    // No area given: a piece's label area or origin that it does not have.
    bool isEmpty() const { return left.isZero() && top.isZero() && right.isZero() && bottom.isZero(); }
};

// A piece of the picture, box n of a cube or rectangle n of a flat figure:
// its group, the item of the check list that shows or hides it, and the step
// of the build that brings it (where −1, the step of its group: a step a
// term). Where the build recolours it as it goes (the cube of a difference:
// taken, taken twice, given back), its group after each step; where empty,
// it keeps its group.
//
// A flat figure's piece is a rectangle painted over those before it: a
// formula that takes something away shows it as a piece laid over what it is
// taken from. Its label sits in the middle of `labelArea`, the part that
// stays in view (the whole piece where that is empty). The build brings a
// piece in from outside, or, where `comesFrom` is given, moves it from there
// to its place (the strip of (a+b)(a−b) turns beside).
struct Piece
{
    int group = 0;
    int checkItem = 0;
    int step = -1;
    std::vector<int> groupAtStep = {};
    FlatArea area = {};
    FlatArea labelArea = {};
    FlatArea comesFrom = {};
};

// What an entry's picture is: the model that draws it, whether anything
// turns it, and how a screen reader hears it described. The description is
// one sentence with the edge (%1) and the summands' values (%2); a picture
// that turns has the three angles next (%3, %4, %5); then what is shown and
// whether with labels.
struct PictureKind
{
    // A cube of boxes turned in space, or a figure of rectangles face-on.
    enum class Model { Cube, Flat };
    Model model = Model::Cube;
    // The angle fields, the simulation, a drag and the arrow keys turn it.
    bool turns = true;
    std::u16string_view name = TR16_NOOP("Identity", "Würfel");
    std::u16string_view description = TR16_NOOP("Identity",
                                                "Würfel mit der Kantenlänge %1 (%2), gedreht um die x-Achse um %3°, "
                                                "um die y-Achse um %4°, um die z-Achse um %5°. Gezeigt: %6, %7.");
    // The picture in the texts of the commands: "Baut den Würfel …",
    // "die ganze Beschreibung des Würfels", the worksheets' "Mit Würfelbild".
    std::u16string_view accusative = TR16_NOOP("Identity", "den Würfel");
    std::u16string_view genitive = TR16_NOOP("Identity", "des Würfels");
    std::u16string_view withPicture = TR16_NOOP("Identity", "Mit &Würfelbild");
};
inline constexpr PictureKind turnedCube{};
inline constexpr PictureKind flatSquare{PictureKind::Model::Flat,
                                        false,
                                        TR16_NOOP("Identity", "Quadrat"),
                                        TR16_NOOP("Identity", "Quadrat mit der Seitenlänge %1 (%2). Gezeigt: %3, %4."),
                                        TR16_NOOP("Identity", "das Quadrat"),
                                        TR16_NOOP("Identity", "des Quadrats"),
                                        TR16_NOOP("Identity", "Mit &Bild des Quadrats")};
inline constexpr PictureKind flatRectangle{PictureKind::Model::Flat,
                                           false,
                                           TR16_NOOP("Identity", "Rechteck"),
                                           TR16_NOOP("Identity",
                                                     "Rechteck mit den Seitenlängen %1 (%2). Gezeigt: %3, %4."),
                                           TR16_NOOP("Identity", "das Rechteck"),
                                           TR16_NOOP("Identity", "des Rechtecks"),
                                           TR16_NOOP("Identity", "Mit &Bild des Rechtecks")};

// What the picture needs of the summands, and what the view says where they
// do not have it.
enum class PictureNeeds {
    AllAboveZero,         // every summand above 0
    FirstAboveSecondAboveZero, // a > b > 0: the differences
};

// An item of the check list: a word for its pieces with the area they show
// in the finished picture as %1 ("1.Quader %1" and a²b), the word marked for
// translation.
struct CheckItem
{
    const char *pattern = nullptr;
    std::u16string area;

    // As the check list shows it in the chosen language: "1.Quader a²b".
    std::u16string text() const;
};

struct Identity
{
    // Written by the algebra core from the entry's formula: the title
    // "(a+b)³" and the identity written out with a line break where a page
    // needs one.
    std::u16string title;
    std::u16string expansion;
    // The picture's name for screen readers with the title as %1 ("Würfel
    // %1", marked for translation).
    const char *viewNamePattern = nullptr;
    // That name in the chosen language: "Würfel (a+b)³"; the title alone
    // where the entry has no pattern.
    std::u16string viewName() const;
    // The formula as the algebra core reads the entry: its product form,
    // "(a−b)²", and its expansion in the table's order, "a² − 2ab + b²";
    // the same polynomial.
    algebra::Expression product;
    algebra::Expression expanded;
    // The entry of the program's first window: it needs no window of its
    // own, its sheets are titled "Tessaron" alone, and its window offers
    // the practice and the sets of every formula practice serves.
    bool ofFirstWindow = false;
    std::vector<Summand> summands;
    std::vector<IdentityTerm> terms;
    std::vector<TermGroup> groups;
    // The whole table, top to bottom: a row per term, then the sum rows.
    std::vector<TableRow> rows;
    // The product form's factors where it is a product of sums, (a−b)², as
    // the first window has always worked it out; otherwise the written form
    // is worked out as written, from the left (identity/writtenvalue.h).
    ProductForm productForm;
    bool productOfSums = true;
    // Whether the window is titled by the expansion, "x² + px", rather than
    // by the product form.
    bool titledByExpansion = false;

    PictureKind picture = turnedCube;
    // The sides the description names with their lengths: the edge a+b of
    // the first window's cube, the side a of the square that (a−b)² cuts,
    // the sides a+b and c+d of the rectangle (a+b)(c+d).
    std::vector<algebra::Expression> sides;
    // The cube's edge cut into a piece a summand (a, b), or, for a
    // difference, the edge a into a−b and b.
    enum class EdgePieces { Summands, DifferenceAndSubtrahend };
    EdgePieces edgePieces = EdgePieces::Summands;
    PictureNeeds pictureNeeds = PictureNeeds::AllAboveZero;
    // What the view says, also to screen readers, where the summands do not
    // allow the picture (marked for translation); nothing where empty (the
    // first window shows a white view, as it always has).
    std::u16string_view pictureNeedsText;

    CubeCut cut;
    // Piece 1..n of the picture at index n − 1; a square's in the order they
    // are painted.
    std::vector<Piece> pieces;
    // The check list's items for the pieces; "Beschriftung" follows them.
    // Each is a word for its pieces and the area they show, as the finished
    // picture labels them ("1.Quader a²b", "1.Streifen b(a−b)").
    std::vector<CheckItem> checkItems;
    // Whether practice and worksheet sets ask for this identity's terms.
    bool practised = false;
    // The build, step by step: the row of the table each step marks. Where
    // empty, a step a term row, which brings the term's group.
    std::vector<int> rowOfStep;

    int boxCount() const { return int(pieces.size()); }
    const Piece &piece(int box) const { return pieces[std::size_t(box - 1)]; }
    bool isFlat() const { return picture.model == PictureKind::Model::Flat; }
    // The build's steps and the step of box 1..n.
    int buildSteps() const;
    int stepOf(int box) const;
    int rowOf(int step) const;
    // The lengths of the edge's pieces for these summands (a and b, or
    // a−b and b); empty where the picture cannot be drawn.
    std::vector<double> edgePiecesOf(std::span<const double> summands) const;
    int groupOf(int box) const { return piece(box).group; }
    // The summand that a letter of the formula names, −1 for none: x is
    // summand 0 of x² + px.
    int summandOf(char16_t letter) const
    {
        for (std::size_t summand = 0; summand < summands.size(); ++summand)
            if (summands[summand].name.size() == 1 && summands[summand].name.front() == letter)
                return int(summand);
        return -1;
    }
    int checkItemOf(int box) const { return piece(box).checkItem; }
    // How practice and worksheet sets order their numbers, so that every
    // task and every sheet shows the picture.
    PairOrder pairOrder() const
    {
        return pictureNeeds == PictureNeeds::FirstAboveSecondAboveZero ? PairOrder::FirstLarger : PairOrder::Any;
    }
    // The numbers a task or a sheet of this identity is given.
    NumbersWanted numbersWanted() const { return {int(summands.size()), pairOrder()}; }
    // The row that stands for the sum of the terms ("Summe").
    int sumRow() const;
    // The terms' monomials in the table's order.
    std::vector<Monomial> monomials() const;
};
