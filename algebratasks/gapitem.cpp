// SPDX-License-Identifier: GPL-3.0-or-later
#include "algebratasks/gapitem.h"

#include "algebra/notation.h"

#include <algorithm>

namespace algebratasks {

using algebra::Expression;
using algebra::Polynomial;
using algebra::Rational;

namespace {

constexpr std::u16string_view box = u"□";
// The digit is the index into this text, which works because each subscript is a single char16_t.
constexpr std::u16string_view subscripts = u"₀₁₂₃₄₅₆₇₈₉";

bool isDifference(BinomialFormula formula)
{
    return formula == BinomialFormula::SquareOfDifference || formula == BinomialFormula::CubeOfDifference;
}

// The formula's signs before its terms (the parts from 2 on): + + +, + − +,
// + −, + + + +, + − + −.
bool termIsNegative(BinomialFormula formula, std::size_t term)
{
    // Part 3 is b² in a sum times a difference. In the squares and cubes of a difference the odd
    // parts, 3 and 5, hold b to an odd power and so take the minus.
    return formula == BinomialFormula::SumTimesDifference ? term == 3 : isDifference(formula) && term % 2 == 1;
}

bool isGap(const GapItem &item, int part)
{
    // The gaps hold part numbers as parts() orders them, not positions in the written line.
    return std::find(item.gaps.begin(), item.gaps.end(), part) != item.gaps.end();
}

// A part as the line writes it, or the box.
std::u16string partText(const GapItem &item, const std::vector<Polynomial> &parts, int part, bool gaps)
{
    if (gaps && isGap(item, part)) {
        std::u16string text(box);
        // A single gap stays a bare box. With several, the number is the place in the list of gaps
        // plus one, so with gaps {0, 3} part 3 is shown as □₂. A formula has six parts at most, so
        // one subscript digit is enough as long as no part is listed twice.
        if (item.gaps.size() > 1) {
            const auto number = std::find(item.gaps.begin(), item.gaps.end(), part) - item.gaps.begin() + 1;
            text += subscripts[std::size_t(number)];
        }
        return text;
    }
    return algebra::written(parts[std::size_t(part)]);
}

std::u16string line(const GapItem &item, bool gaps)
{
    const std::vector<Polynomial> parts = item.parts();
    const BinomialFormula formula = item.item.formula;
    // Both texts are made once and used in each bracket, so a gap at a has the same box and number
    // in both brackets of a sum times a difference.
    const std::u16string a = partText(item, parts, 0, gaps), b = partText(item, parts, 1, gaps);
    const std::u16string minus = u" − ", plus = u" + ";
    std::u16string left;
    switch (formula) {
    case BinomialFormula::SquareOfSum:
        left = u"(" + a + plus + b + u")²";
        break;
    case BinomialFormula::SquareOfDifference:
        left = u"(" + a + minus + b + u")²";
        break;
    case BinomialFormula::SumTimesDifference:
        left = u"(" + a + plus + b + u")(" + a + minus + b + u")";
        break;
    case BinomialFormula::CubeOfSum:
        left = u"(" + a + plus + b + u")³";
        break;
    case BinomialFormula::CubeOfDifference:
        left = u"(" + a + minus + b + u")³";
        break;
    }
    std::u16string right;
    for (std::size_t term = 2; term < parts.size(); ++term) {
        // The first term has no sign before it. The later signs come from the formula alone, as
        // the parts are sizes; a negated a or b would put a second minus into the line.
        if (term > 2)
            right += termIsNegative(formula, term) ? minus : plus;
        right += partText(item, parts, int(term), gaps);
    }
    return left + u" = " + right;
}

Polynomial power(const Polynomial &base, int exponent)
{
    Polynomial result = Rational(1);
    for (int i = 0; i < exponent; ++i)
        result = result * base;
    return result;
}

} // namespace

// The order is a contract: 0 is a, 1 is b, and the expansion starts at 2. line(), holdsWith() and
// gapError() rely on these numbers. For (2x + 3y)² the parts are 2x, 3y, 4x², 12xy, 9y². Squares
// have five parts, a sum times a difference four, cubes six, and each entry in gaps must lie below
// that count.
std::vector<Polynomial> GapItem::parts() const
{
    const Polynomial a = item.first.polynomial(), b = item.second.polynomial();
    std::vector<Polynomial> all{a, b};
    switch (item.formula) {
    case BinomialFormula::SquareOfSum:
    case BinomialFormula::SquareOfDifference:
        all.insert(all.end(), {a * a, Polynomial(2) * a * b, b * b});
        break;
    case BinomialFormula::SumTimesDifference:
        all.insert(all.end(), {a * a, b * b});
        break;
    case BinomialFormula::CubeOfSum:
    case BinomialFormula::CubeOfDifference:
        all.insert(all.end(), {power(a, 3), Polynomial(3) * a * a * b, Polynomial(3) * a * b * b, power(b, 3)});
        break;
    }
    return all;
}

std::u16string GapItem::withGaps() const
{
    return line(*this, true);
}

std::u16string GapItem::whole() const
{
    return line(*this, false);
}

std::vector<std::u16string> GapItem::filled() const
{
    const std::vector<Polynomial> all = parts();
    std::vector<std::u16string> texts;
    for (int gap : gaps)
        texts.push_back(algebra::written(all[std::size_t(gap)]));
    return texts;
}

bool GapItem::holdsWith(const std::vector<Polynomial> &typed) const
{
    // The right parts are the start and the typed ones replace them, so a gap with no typed entry
    // keeps its right value and surplus entries are ignored.
    std::vector<Polynomial> filled = parts();
    for (std::size_t gap = 0; gap < gaps.size() && gap < typed.size(); ++gap)
        filled[std::size_t(gaps[gap])] = typed[gap];
    // Read only after the filling, so that a typed a or b changes the left side as well. In (□₁ +
    // 3y)² = 4x² + □₂ + 9y², −2x with −12xy holds just as 2x with 12xy does, while −2x with 12xy
    // does not.
    const Polynomial a = filled[0], b = filled[1];
    Polynomial left;
    switch (item.formula) {
    case BinomialFormula::SquareOfSum:
        left = (a + b) * (a + b);
        break;
    case BinomialFormula::SquareOfDifference:
        left = (a - b) * (a - b);
        break;
    case BinomialFormula::SumTimesDifference:
        left = (a + b) * (a - b);
        break;
    case BinomialFormula::CubeOfSum:
        left = power(a + b, 3);
        break;
    case BinomialFormula::CubeOfDifference:
        left = power(a - b, 3);
        break;
    }
    Polynomial right;
    for (std::size_t term = 2; term < filled.size(); ++term)
        right = termIsNegative(item.formula, term) ? right - filled[term] : right + filled[term];
    return left == right;
}

std::optional<TypicalError> gapError(const GapItem &item, std::size_t gap, const Polynomial &typed)
{
    const int part = item.gaps[gap];
    // This is the solution's own filling. Another filling that makes the line true is not
    // recognised here; holdsWith() has to be asked for that.
    const Polynomial right = item.parts()[std::size_t(part)];
    if (typed == right)
        return std::nullopt;
    // Part 3 is 2ab only in the two squares; in a sum times a difference the same number stands
    // for b².
    const bool middle = (item.item.formula == BinomialFormula::SquareOfSum
                         || item.item.formula == BinomialFormula::SquareOfDifference)
                        && part == 3;
    // Doubling what was typed avoids a division: 6xy for 12xy is caught as 2 · 6xy = 12xy.
    if (middle && Polynomial(2) * typed == right)
        return TypicalError::MiddleTermNotDoubled;
    const bool lastOfSquare = (item.item.formula == BinomialFormula::SquareOfSum
                               || item.item.formula == BinomialFormula::SquareOfDifference)
                              && part == 4;
    // The parts are sizes without signs, so a typed −12xy or −9y² is the negative of the right
    // part.
    if (typed == -right && (middle || lastOfSquare))
        return middle ? TypicalError::MiddleTermSign : TypicalError::LastTermNegative;
    // (3x)² as 3x²: a square of the bracket's term with its number not squared.
    const bool square = part >= 2 && item.item.formula != BinomialFormula::CubeOfSum
                        && item.item.formula != BinomialFormula::CubeOfDifference && !middle;
    if (square) {
        // The base has to be held by value: parts() returns a temporary vector, and a reference
        // into it would dangle. Part 2 is a², the other square is b².
        const Polynomial base = part == 2 ? item.parts()[0] : item.parts()[1];
        if (base.terms().size() == 1) {
            const auto &[powers, coefficient] = *base.terms().begin();
            // A plain number has no variable whose square could stand beside it, and a coefficient
            // of 1 would give the right answer again. With base 3x the error is 3 · x² = 3x² in
            // place of 9x².
            if (!powers.isOne() && coefficient.abs() != Rational(1)
                && typed == Polynomial(coefficient) * power(Polynomial::term(1, powers), 2))
                return TypicalError::CoefficientNotSquared;
        }
    }
    return std::nullopt;
}

} // namespace algebratasks
