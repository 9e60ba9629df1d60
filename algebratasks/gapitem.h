// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "algebratasks/binomialitem.h"
#include "algebratasks/typicalerrors.h"

#include <optional>
#include <string>
#include <vector>

namespace algebratasks {

// A binomial formula written out with gaps: "(□ + 3y)² = 4x² + □ + 9y²";
// where there are several, each is numbered, "(□₁ + 3y)² = 4x² + □₂ + 9y²",
// the same number where a gap stands twice ((□₁ + 7)(□₁ − 7)).
// Its parts are a and b in the bracket, then the terms of the expansion
// without their signs (4x², 12xy, 9y²); the gaps are some of them, in the
// order they stand in the line.
struct GapItem
{
    BinomialItem item; // a and b never negated, no factor before it
    std::vector<int> gaps;

    // The parts of the line: a, b, then each term's size.
    std::vector<algebra::Polynomial> parts() const;
    // The line with "□" for each gap.
    std::u16string withGaps() const;
    // The line whole: "(2x + 3y)² = 4x² + 12xy + 9y²".
    std::u16string whole() const;
    // What belongs into each gap, as the solution writes it: "2x", "12xy".
    std::vector<std::u16string> filled() const;
    // Whether the line holds with these in its gaps, in their order: any
    // filling that makes it true is right ((−9p − 9)² as well as (9p + 9)²).
    bool holdsWith(const std::vector<algebra::Polynomial> &typed) const;
};

// The typical error that makes `typed` of the gap `gap` (an index into
// gaps), if one does: half the middle term, its sign, a number not squared.
std::optional<TypicalError> gapError(const GapItem &item, std::size_t gap, const algebra::Polynomial &typed);

} // namespace algebratasks
