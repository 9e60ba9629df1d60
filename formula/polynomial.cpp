// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/polynomial.h"

#include "formula/floatingpoint.h"

namespace {

// Evaluates an identity's single terms, its product form and the sum of its terms for given
// summands. The two helpers here work in Extended and leave rounding to the public functions, so a
// product's factors are multiplied unrounded. Powers and signs are indexed by summand, so the
// summands must not outnumber those arrays' four entries.
Extended extendedMonomial(const Monomial &term, std::span<const double> summands)
{
    // A coefficient of 1 is no factor: a³ is (a·a)·a, not ((1·a)·a)·a.
    bool started = term.coefficient != 1;
    Extended value = term.coefficient;
    for (std::size_t summand = 0; summand < summands.size(); ++summand)
        for (int power = 0; power < term.powers[summand]; ++power) {
            const Extended factor = summands[summand];
            value = started ? checked::multiply(value, factor) : factor;
            started = true;
        }
    return value;
}

// Summands with sign 0 are skipped, so with signs 1, 0, −1 the result is a+(−c). The first one
// used is taken over as it is, not added to 0; with no sign set the result is 0.
Extended extendedSignedSum(const SignedSum &sum, std::span<const double> summands)
{
    bool started = false;
    Extended value = 0;
    for (std::size_t summand = 0; summand < summands.size(); ++summand) {
        const int sign = sum.signs[summand];
        if (sign == 0)
            continue;
        const Extended term = sign < 0 ? -Extended(summands[summand]) : Extended(summands[summand]);
        value = started ? checked::add(value, term) : term;
        started = true;
    }
    return value;
}

} // namespace

double monomialValue(const Monomial &term, std::span<const double> summands)
{
    return checked::toDouble(extendedMonomial(term, summands));
}

double productValue(const ProductForm &product, std::span<const double> summands)
{
    // The empty product is 1; the return also keeps factors[0] from being read when no factor was
    // set.
    if (product.factorCount == 0)
        return 1;
    Extended value = extendedSignedSum(product.factors[0], summands);
    for (std::size_t factor = 1; factor < product.factorCount; ++factor)
        value = checked::multiply(value, extendedSignedSum(product.factors[factor], summands));
    return checked::toDouble(value);
}

double sumOfTermsValue(std::span<const Monomial> terms, std::span<const double> summands)
{
    Extended sum = 0;
    // Each term is already rounded to a double here, so the sum matches the values shown singly.
    for (const Monomial &term : terms)
        sum = checked::add(sum, monomialValue(term, summands));
    return checked::toDouble(sum);
}
