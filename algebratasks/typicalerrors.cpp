// SPDX-License-Identifier: GPL-3.0-or-later
#include "algebratasks/typicalerrors.h"

#include <utility>
#include <vector>

namespace algebratasks {

using algebra::Expression;
using algebra::Polynomial;
using algebra::Rational;

namespace {

using Candidates = std::vector<std::pair<TypicalError, Polynomial>>;

Polynomial power(const Polynomial &base, int exponent)
{
    Polynomial result = Rational(1);
    for (int i = 0; i < exponent; ++i)
        result = result * base;
    return result;
}

bool isDifference(BinomialFormula formula)
{
    return formula == BinomialFormula::SquareOfDifference || formula == BinomialFormula::CubeOfDifference;
}

// The term's power as a pupil writes it who forgets to raise its number:
// (3x)² as 3x², (−2x)² as −2x². None where there is no number to forget.
std::optional<Polynomial> numberNotRaised(const Expression &term, int exponent)
{
    const Polynomial value = term.polynomial();
    // Only a single term has one number that can be left unraised; a sum gives no candidate.
    if (value.terms().size() != 1)
        return std::nullopt;
    const auto &[powers, coefficient] = *value.terms().begin();
    // Plain numbers are left out, and so are coefficients of 1 and −1. For 1 the result would be
    // the right power itself.
    if (powers.isOne() || coefficient.abs() == Rational(1))
        return std::nullopt;
    Polynomial unit = Polynomial::term(1, powers);
    // The coefficient stays as it is and only the variables are raised: 2x with exponent 3 gives
    // 2x³, not 8x³.
    return Polynomial(coefficient) * power(unit, exponent);
}

// The correct expansion with the first or the second summand's power (a²,
// b², a³, b³) replaced: the rest of the formula stays right.
void addWithPowerReplaced(Candidates &candidates, TypicalError error, const Polynomial &correct,
                          const Polynomial &rightPower, const std::optional<Polynomial> &wrongPower, int sign = 1)
{
    // The right power is taken out and the wrong one put in with the same sign. For (5x + 2y)(5x −
    // 2y) = 25x² − 4y² the sign of b² is −1, and 2y² for 4y² gives 25x² − 2y².
    if (wrongPower)
        candidates.push_back({error, correct - Polynomial(sign) * rightPower + Polynomial(sign) * *wrongPower});
}

// What the typical errors make of the formula itself, before a factor
// before it is applied.
Candidates innerCandidates(const BinomialItem &item)
{
    const Polynomial a = item.first.polynomial(), b = item.second.polynomial();
    const Polynomial s = isDifference(item.formula) ? Rational(-1) : Rational(1);
    const Polynomial two = Rational(2), three = Rational(3);
    BinomialItem inner = item;
    // The copy loses its factor so that the candidates built from the right expansion fit those
    // built from a and b. typicalExpansions() multiplies them all by the factor afterwards.
    inner.factor = 1;
    const Polynomial correct = inner.expanded();
    // This looks at how the summand is built, not at the sign of its value: the outermost node
    // must be a negation.
    const bool firstNegated = item.first.kind == Expression::Kind::Negation;
    Candidates candidates;
    switch (item.formula) {
    case BinomialFormula::SquareOfSum:
    case BinomialFormula::SquareOfDifference: {
        const Polynomial a2 = a * a, b2 = b * b, ab = a * b;
        // The order of the candidates matters, since firstMatch() returns the first that fits.
        // Where two errors make the same polynomial, the one added earlier is named.
        candidates.push_back({TypicalError::MiddleTermMissing, a2 + b2});
        if (isDifference(item.formula))
            candidates.push_back({TypicalError::DifferenceOfSquares, a2 - b2});
        candidates.push_back({TypicalError::MiddleTermNotDoubled, a2 + s * ab + b2});
        // Subtracting the signed middle term turns its sign round for both squares: (x − 3)²
        // becomes x² + 6x + 9 and (x + 3)² becomes x² − 6x + 9.
        candidates.push_back({TypicalError::MiddleTermSign, a2 - s * two * ab + b2});
        candidates.push_back({TypicalError::LastTermNegative, a2 + s * two * ab - b2});
        addWithPowerReplaced(candidates, TypicalError::CoefficientNotSquared, correct, a2, numberNotRaised(item.first, 2));
        addWithPowerReplaced(candidates, TypicalError::CoefficientNotSquared, correct, b2, numberNotRaised(item.second, 2));
        // The two calls above cover one number left unsquared; this covers both at once. (2x +
        // 3y)² then gives 2x² + 12xy + 3y². It needs a number to forget in each summand.
        if (const auto wrongA = numberNotRaised(item.first, 2), wrongB = numberNotRaised(item.second, 2); wrongA && wrongB)
            candidates.push_back({TypicalError::CoefficientNotSquared, correct - a2 - b2 + *wrongA + *wrongB});
        // Taking a² away twice turns +a² into −a² and leaves the rest. For (−2x − y)² = 4x² + 4xy
        // + y² the result is −4x² + 4xy + y².
        if (firstNegated)
            candidates.push_back({TypicalError::NegativeSquared, correct - two * a2});
        break;
    }
    case BinomialFormula::SumTimesDifference: {
        const Polynomial a2 = a * a, b2 = b * b, ab = a * b;
        candidates.push_back({TypicalError::SumTimesDifferenceSign, a2 + b2});
        // Both signs are listed because the middle terms should cancel, so either one may be left
        // over: (x + 4)(x − 4) gives x² + 8x − 16 or x² − 8x − 16.
        candidates.push_back({TypicalError::MixedTermsLeft, a2 + two * ab - b2});
        candidates.push_back({TypicalError::MixedTermsLeft, a2 - two * ab - b2});
        addWithPowerReplaced(candidates, TypicalError::CoefficientNotSquared, correct, a2, numberNotRaised(item.first, 2));
        addWithPowerReplaced(candidates, TypicalError::CoefficientNotSquared, correct, b2, numberNotRaised(item.second, 2),
                             -1);
        if (firstNegated)
            candidates.push_back({TypicalError::NegativeSquared, correct - two * a2});
        break;
    }
    case BinomialFormula::CubeOfSum:
    case BinomialFormula::CubeOfDifference: {
        // There is no case for a negated first summand here, as its cube is negative anyway:
        // (−2x)³ = −8x³.
        const Polynomial a3 = power(a, 3), b3 = power(b, 3), a2b = a * a * b, ab2 = a * b * b;
        candidates.push_back({TypicalError::OnlyCubes, a3 + s * b3});
        candidates.push_back({TypicalError::CubeWithoutThrees, a3 + s * a2b + ab2 + s * b3});
        if (isDifference(item.formula)) {
            // The right signs alternate, as in (x − 2)³ = x³ − 6x² + 12x − 8. The first candidate
            // has only plus signs, the second a minus before each term after the first. A cube of
            // a sum has no such pair.
            candidates.push_back({TypicalError::CubeSigns, a3 + three * a2b + three * ab2 + b3});
            candidates.push_back({TypicalError::CubeSigns, a3 - three * a2b - three * ab2 - b3});
        }
        addWithPowerReplaced(candidates, TypicalError::CoefficientNotSquared, correct, a3, numberNotRaised(item.first, 3));
        addWithPowerReplaced(candidates, TypicalError::CoefficientNotSquared, correct, b3, numberNotRaised(item.second, 3),
                             isDifference(item.formula) ? -1 : 1);
        break;
    }
    }
    return candidates;
}

// The first summand's highest power, the term a factor before the bracket
// is most often put on alone: a², a³.
Polynomial leadingPower(const BinomialItem &item)
{
    return power(item.first.polynomial(), isCube(item.formula) ? 3 : 2);
}

std::optional<TypicalError> firstMatch(const Candidates &candidates, const Polynomial &answer, const Polynomial &correct)
{
    // A candidate equal to the right result names no error, so it is passed over even if it equals
    // the answer.
    for (const auto &[error, wrong] : candidates)
        if (wrong != correct && wrong == answer)
            return error;
    return std::nullopt;
}

} // namespace

std::vector<std::pair<TypicalError, Polynomial>> typicalExpansions(const BinomialItem &item)
{
    const Polynomial factor = item.factor;
    Candidates candidates;
    // The errors inside the bracket are carried through the factor, so an answer with a right
    // factor and one slip in the formula is still matched. The list is not checked against the
    // right expansion; firstMatch() does that.
    for (auto &[error, wrong] : innerCandidates(item))
        candidates.push_back({error, factor * wrong});
    // With a factor of 1 both errors below would give the right expansion, so they are added only
    // for another factor.
    if (item.factor != Rational(1)) {
        BinomialItem inner = item;
        inner.factor = 1;
        const Polynomial withoutFactor = inner.expanded();
        candidates.push_back({TypicalError::FactorForgotten, withoutFactor});
        // Adding (factor − 1) times the leading power puts the factor on that term alone. For 2(a
        // + 3)² it is a² + 6a + 9 + 1 · a² = 2a² + 6a + 9.
        candidates.push_back({TypicalError::FactorNotOnEveryTerm,
                              withoutFactor + (factor - Polynomial(Rational(1))) * leadingPower(item)});
    }
    return candidates;
}

std::optional<TypicalError> expandingError(const BinomialItem &item, const Polynomial &answer)
{
    const Polynomial correct = item.expanded();
    // Polynomials are compared, so a right answer passes whatever the order of its terms. None is
    // returned both for a right answer and for an error not in the list; the caller has to tell
    // them apart.
    if (answer == correct)
        return std::nullopt;
    return firstMatch(typicalExpansions(item), answer, correct);
}

Polynomial FactoringItem::polynomial() const
{
    if (!middleInstead)
        return item.expanded();
    // a² + m·ab + b², its factor before it.
    const Polynomial a = item.first.polynomial(), b = item.second.polynomial();
    // The number replaces the 2 in 2ab, and the item's formula is not looked at. With a = 3x, b =
    // 4 and 1 it gives 9x² + 12x + 16. It must not be 2 or −2, which would make a true square
    // while factorable() says no.
    return Polynomial(item.factor) * (a * a + Polynomial(*middleInstead) * a * b + b * b);
}

std::optional<TypicalError> factoringError(const FactoringItem &item, const std::optional<Polynomial> &answer)
{
    // No answer stands for the claim that the polynomial cannot be factored. This has to come
    // first, as the code below reads the answer's value.
    if (!answer)
        return item.factorable() ? std::optional(TypicalError::ClaimedNotFactorable) : std::nullopt;
    // Any polynomial given for such an item counts as forced, without a look at its value. Below
    // this point middleInstead is empty, so the polynomial is the item's expansion.
    if (!item.factorable())
        return TypicalError::ForcedFactoring;
    const Polynomial correct = item.polynomial();
    if (*answer == correct)
        return std::nullopt;
    const Polynomial factor = item.item.factor;
    const Polynomial a = item.item.first.polynomial(), b = item.item.second.polynomial();
    Candidates candidates;
    switch (item.item.formula) {
    case BinomialFormula::SumTimesDifference:
        // The answer is compared multiplied out, so the candidates are too: for x² − 16, (x − 4)²
        // is matched as x² − 8x + 16. Both signs are tried, as either square may be given.
        candidates.push_back({TypicalError::DifferenceAsSquare, factor * (a - b) * (a - b)});
        candidates.push_back({TypicalError::DifferenceAsSquare, factor * (a + b) * (a + b)});
        break;
    case BinomialFormula::SquareOfSum:
    case BinomialFormula::SquareOfDifference: {
        // This is the bracket with the opposite sign: for x² − 10x + 25 it is x + 5, whose square
        // has +10x.
        const Polynomial other = isDifference(item.item.formula) ? a + b : a - b;
        candidates.push_back({TypicalError::FactorSign, factor * other * other});
        candidates.push_back({TypicalError::SquareAsDifference, factor * (a + b) * (a - b)});
        break;
    }
    case BinomialFormula::CubeOfSum:
    case BinomialFormula::CubeOfDifference: {
        const Polynomial other = isDifference(item.item.formula) ? a + b : a - b;
        candidates.push_back({TypicalError::FactorSign, factor * power(other, 3)});
        break;
    }
    }
    if (item.item.factor != Rational(1)) {
        BinomialItem inner = item.item;
        inner.factor = 1;
        // The bracket is right here and only its factor is lost, as when 2x² + 12x + 18 is
        // answered by (x + 3)².
        candidates.push_back({TypicalError::FactorForgotten, inner.expanded()});
    }
    return firstMatch(candidates, *answer, correct);
}

} // namespace algebratasks
