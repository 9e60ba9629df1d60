// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formula/polynomial.h"
#include "identity/identity.h"
#include "identity/writtenvalue.h"

#include <span>

// The value of row `row` of the identity's table for these summands, worked
// out as formula/polynomial.h says. Throws FloatingPointError where it
// overflows or is an invalid operation.
//
// Inline, so that it is built with whichever extended type the caller links.
inline double tableValue(const Identity &identity, std::size_t row, std::span<const double> summands)
{
    const TableRow &tableRow = identity.rows[row];
    switch (tableRow.value) {
    case RowValue::Term:
        return monomialValue(identity.terms[std::size_t(tableRow.term)].monomial, summands);
    case RowValue::SumOfTerms: {
        const std::vector<Monomial> terms = identity.monomials();
        return sumOfTermsValue(terms, summands);
    }
    case RowValue::ProductForm:
        if (identity.productOfSums)
            return productValue(identity.productForm, summands);
        return writtenValue(identity, identity.product, summands);
    case RowValue::SameAsAbove:
        break;
    }
    return row > 0 ? tableValue(identity, row - 1, summands) : 0;
}
