// SPDX-License-Identifier: GPL-3.0-or-later
// Algebra practice: tasks to multiply out and to factor, typed answers in
// any notation, the typical errors recognised and answered step by step.

#include <QTest>

#ifndef Q_MOC_RUN
#include "algebra/notation.h"
#include "algebra/reader.h"
#include "algebratasks/algebratask.h"
#include "practice/algebraseries.h"
#include "textbridge/utf16text.h"

#include <boost/multiprecision/cpp_int.hpp>
#endif

#include <map>
#include <optional>
#include <random>
#include <set>

using namespace algebratasks;
using algebra::Expression;
using algebra::Rational;

namespace {

// Throws on text that cannot be read, so a mistyped formula in a test stops that test instead of
// giving it a task built from nothing. The task builders, the value checks and the catalogue test
// read their algebra through here.
Expression readOrFail(std::u16string_view typed)
{
    const algebra::AlgebraReading reading = algebra::readAlgebra(typed);
    if (!reading.isRead())
        throw std::runtime_error("unreadable");
    // The reading is a const local, so the expression is copied out before the reading goes away.
    return *reading.expression;
}

// A task from its formula and summands as a class writes them: ("x", "3").
AlgebraTask taskOf(AlgebraKind kind, BinomialFormula formula, const QString &a, const QString &b, int factor = 1,
                   std::optional<int> middleInstead = std::nullopt)
{
    // The two summands are read as algebra, so "−2x" is as good as "x". The factor stands before
    // the whole formula: ("a", "b", 2) with a square of a sum is 2(a + b)² = 2a² + 4ab + 2b². A
    // product of two brackets is not set here; a test that wants one sets asProduct on the
    // finished task.
    AlgebraTask task;
    task.kind = kind;
    task.item.item = {formula, readOrFail(a.toStdU16String()), readOrFail(b.toStdU16String()), factor};
    // Tests whether a number was given, not whether it is nonzero, because 0 has a meaning here.
    // The number says how many times ab stands in the middle instead of the 2 of the formula: x
    // and 2 with 0 give x² + 4, and 3x and 4 with 1 give 9x² + 12x + 16 where a square would need
    // 24x.
    if (middleInstead)
        task.item.middleInstead = Rational(*middleInstead);
    return task;
}

// x² + px + q as k(x + d)² + e.
AlgebraTask vertexTaskOf(Rational k, Rational d, Rational e)
{
    // The caller gives the finished vertex form, and the quadratic follows from it: the terms are
    // kx² + 2kdx + (kd² + e). With k = 1, d = 3, e = −7 that is x² + 6x + 2, since 9 − 7 = 2.
    AlgebraTask task;
    task.kind = AlgebraKind::CompleteSquare;
    task.vertex = {k, d, e};
    return task;
}

// A formula written out with these parts as gaps: a, b, then the terms.
AlgebraTask gapTaskOf(BinomialFormula formula, const QString &a, const QString &b, std::vector<int> gaps)
{
    // The gaps are indices into the parts, counted from 0: 0 is a, 1 is b, and the written-out
    // terms start at 2. For (2x + 3y)² = 4x² + 12xy + 9y², {0, 3} hides 2x and 12xy. A sum times a
    // difference has two terms, so there 3 is b².
    AlgebraTask task = taskOf(AlgebraKind::Gaps, formula, a, b);
    // The gap item holds its own copy of the formula and summands, so it has to be filled after
    // taskOf has built them.
    task.gapItem.item = task.item.item;
    task.gapItem.gaps = std::move(gaps);
    return task;
}

// The test's own exact value of an expression as written, by Boost's
// rationals, independent of the core's polynomials.
using Exact = boost::multiprecision::cpp_rational;

// Walks the expression tree as it was read, with no simplifying first, so a mistake in the core's
// expanding or collecting of terms cannot hide in both sides of a comparison. Each letter in the
// expression needs a value in the map, and a divisor must not be zero at the chosen point.
Exact valueOf(const Expression &e, const std::map<char16_t, Exact> &at)
{
    using Kind = Expression::Kind;
    switch (e.kind) {
    case Kind::Number:
        // A number may itself be a fraction. Numerator and denominator are converted apart and
        // divided exactly, so 7/2 stays 7/2 and comparisons with == are meaningful.
        return Exact(e.number.numerator()) / Exact(e.number.denominator());
    case Kind::Variable:
        // at() throws for a letter without a value, where operator[] could not be used on a const
        // map and would otherwise slip in a zero.
        return at.at(e.letter);
    case Kind::Sum: {
        // Starting from 0, and the product below from 1, makes the result right for any number of
        // parts.
        Exact sum = 0;
        for (const Expression &part : e.parts)
            sum += valueOf(part, at);
        return sum;
    }
    case Kind::Product: {
        Exact product = 1;
        for (const Expression &part : e.parts)
            product *= valueOf(part, at);
        return product;
    }
    case Kind::Quotient:
        return valueOf(e.parts[0], at) / valueOf(e.parts[1], at);
    case Kind::Power: {
        Exact power = 1;
        // The base is worked out once and multiplied in exponent times, so an exponent of 0 leaves
        // 1.
        const Exact base = valueOf(e.parts[0], at);
        for (unsigned i = 0; i < e.exponent; ++i)
            power *= base;
        return power;
    }
    // Negation leaves the switch for the return behind it, which also gives the function a value
    // on its last path. A new kind needs its own case above, or it would be negated here too.
    case Kind::Negation:
        break;
    }
    return -valueOf(e.parts[0], at);
}

// The full choice handed to the task generator. It includes both cubes, so the checks that lower
// levels bring none rest on the generator's own selection and not on this list.
const BinomialFormula allFormulas[] = {BinomialFormula::SquareOfSum, BinomialFormula::SquareOfDifference,
                                       BinomialFormula::SumTimesDifference, BinomialFormula::CubeOfSum,
                                       BinomialFormula::CubeOfDifference};

} // namespace

// Columns of a data table store their values by metatype, and these declarations make the enums
// and the optional known to it. They must stand at global scope, outside the unnamed namespace,
// and before the first addColumn or QFETCH with these types.
Q_DECLARE_METATYPE(AlgebraKind)
Q_DECLARE_METATYPE(BinomialFormula)
Q_DECLARE_METATYPE(AlgebraVerdict::Kind)
Q_DECLARE_METATYPE(std::optional<TypicalError>)

class AlgebraTasksTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests in the order declared here. A slot ending in _data
    // is not a test of its own: it fills the table for the slot of the same name, which then runs
    // once per row. A new test has to be declared here to be run.
    void answersAreJudged_data();
    void answersAreJudged();
    void everyTaskIsRightAndWorkedOut_data();
    void everyTaskIsRightAndWorkedOut();
    void seriesComeBackFromTheirSeed();
    void formulasOfTheCatalogue();
    void hintsAreGraded();
    void unreadableAnswersNameTheirPlace();
    void notYetInFormIsNoAnswer();
    void mentalArithmeticShowsTheWay();
    void completingTheSquareNamesTheVertex();
    void gapsAreNumberedAndSpoken();
    void bracketsInAnotherOrder();
};

void AlgebraTasksTest::answersAreJudged_data()
{
    // QFETCH finds a column by its name and type, and the values of a row must follow in the order
    // of these columns.
    QTest::addColumn<AlgebraTask>("task");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<AlgebraVerdict::Kind>("verdict");
    QTest::addColumn<std::optional<TypicalError>>("error");
    using F = BinomialFormula;
    using V = AlgebraVerdict::Kind;
    using E = TypicalError;
    // An empty optional of the exact column type. A row's values are checked against the column
    // types, so a bare nullopt or a bare enum value would not do; that is why the named errors
    // below are wrapped in std::optional as well.
    const std::optional<TypicalError> none;
    // Multiplied out this is 4x² − 12xy + 9y². The rows that follow vary order, minus sign, power
    // notation, multiplication sign and blanks, and the verdict must stay the same for all of
    // them.
    const AlgebraTask difference = taskOf(AlgebraKind::Expand, F::SquareOfDifference, "2x", "3y");
    QTest::newRow("right in the book's order") << difference << "4x² − 12xy + 9y²" << V::Right << none;
    QTest::newRow("right in another order") << difference << "9y² − 12xy + 4x²" << V::Right << none;
    QTest::newRow("right with ^ and hyphens") << difference << "4x^2-12xy+9y^2" << V::Right << none;
    QTest::newRow("right with dots") << difference << "4·x²−12·x·y+9·y²" << V::Right << none;
    QTest::newRow("right with stars and blanks") << difference << " 4 * x * x - 12 * x * y + 9 * y * y " << V::Right << none;
    // The value is right, but nothing has been multiplied out yet, so this is neither right nor
    // wrong.
    QTest::newRow("the task typed back") << difference << "(2x − 3y)²" << V::NotInForm << none;
    QTest::newRow("a product, not yet multiplied out") << difference << "(2x-3y)(2x-3y)" << V::NotInForm << none;
    // Here a = 2x, so a² is 4x²; the typed 2x² keeps the 2 unsquared. The next row does the same
    // to both summands, with 3y² for 9y², and must get the same name.
    QTest::newRow("(3x)² as 3x²") << difference << "2x² − 12xy + 9y²" << V::Wrong << std::optional(E::CoefficientNotSquared);
    QTest::newRow("both numbers not squared") << difference << "2x² − 12xy + 3y²" << V::Wrong
                                              << std::optional(E::CoefficientNotSquared);
    // 8 is neither the right 9 nor the unsquared 3, so the answer is wrong without a named error.
    QTest::newRow("an error of no known kind") << difference << "4x² − 12xy + 8y²" << V::Wrong << none;

    const AlgebraTask sum = taskOf(AlgebraKind::Expand, F::SquareOfSum, "a", "b");
    QTest::newRow("the freshman's dream") << sum << "a² + b²" << V::Wrong << std::optional(E::MiddleTermMissing);
    const AlgebraTask plusThree = taskOf(AlgebraKind::Expand, F::SquareOfSum, "x", "3");
    // With a = x and b = 3, ab is 3x, while the formula needs 2ab = 6x.
    QTest::newRow("ab instead of 2ab") << plusThree << "x² + 3x + 9" << V::Wrong << std::optional(E::MiddleTermNotDoubled);
    QTest::newRow("9 written as 6") << plusThree << "x² + 6x + 6" << V::Wrong << none;
    // (x − 5)² = x² − 10x + 25. The rows on this task sit close together: a turned sign in the
    // middle, a turned sign at the end, and two ways of losing the middle term. x² − 25 and x² +
    // 25 differ only in the last sign but must get different names.
    const AlgebraTask minusFive = taskOf(AlgebraKind::Expand, F::SquareOfDifference, "x", "5");
    QTest::newRow("the middle term's sign") << minusFive << "x² + 10x + 25" << V::Wrong << std::optional(E::MiddleTermSign);
    QTest::newRow("−b² in (a − b)²") << minusFive << "x² − 10x − 25" << V::Wrong << std::optional(E::LastTermNegative);
    QTest::newRow("(a − b)² taken for a² − b²") << minusFive << "x² − 25" << V::Wrong
                                                << std::optional(E::DifferenceOfSquares);
    QTest::newRow("a² + b² for (a − b)²") << minusFive << "x² + 25" << V::Wrong << std::optional(E::MiddleTermMissing);
    // The minus belongs to a, so −2ab = −2 · (−2x) · y = +4xy and a² = 4x². The faulty row turns
    // the sign of a² alone.
    const AlgebraTask negative = taskOf(AlgebraKind::Expand, F::SquareOfDifference, "−2x", "y");
    QTest::newRow("(−2x)² as −4x²") << negative << "−4x² + 4xy + y²" << V::Wrong << std::optional(E::NegativeSquared);
    QTest::newRow("(−2x − y)² right") << negative << "4x² + 4xy + y²" << V::Right << none;
    // The right result is x² − 16. In the second row the mixed terms are added instead of
    // cancelling: 4x + 4x = 8x.
    const AlgebraTask product = taskOf(AlgebraKind::Expand, F::SumTimesDifference, "x", "4");
    QTest::newRow("(a + b)(a − b) with +b²") << product << "x² + 16" << V::Wrong
                                             << std::optional(E::SumTimesDifferenceSign);
    QTest::newRow("the mixed terms left") << product << "x² + 8x − 16" << V::Wrong << std::optional(E::MixedTermsLeft);
    const AlgebraTask cube = taskOf(AlgebraKind::Expand, F::CubeOfSum, "a", "b");
    QTest::newRow("(a + b)³ as a³ + b³") << cube << "a³ + b³" << V::Wrong << std::optional(E::OnlyCubes);
    QTest::newRow("the cube without its 3s") << cube << "a³ + a²b + ab² + b³" << V::Wrong
                                             << std::optional(E::CubeWithoutThrees);
    const AlgebraTask cubeOfDifference = taskOf(AlgebraKind::Expand, F::CubeOfDifference, "a", "b");
    QTest::newRow("(a − b)³ with the signs of (a + b)³") << cubeOfDifference << "a³ + 3a²b + 3ab² + b³" << V::Wrong
                                                         << std::optional(E::CubeSigns);
    QTest::newRow("(a − b)³ right") << cubeOfDifference << "a³ − 3a²b + 3ab² − b³" << V::Right << none;
    // Right is 2a² + 4ab + 2b². The typed 2a² + 2ab + b² doubles the first term alone, and a² +
    // 2ab + b² doubles none.
    const AlgebraTask twice = taskOf(AlgebraKind::Expand, F::SquareOfSum, "a", "b", 2);
    QTest::newRow("the factor on the first term only") << twice << "2a² + 2ab + b²" << V::Wrong
                                                       << std::optional(E::FactorNotOnEveryTerm);
    QTest::newRow("the factor forgotten") << twice << "a² + 2ab + b²" << V::Wrong << std::optional(E::FactorForgotten);
    // 2a² + 2b² is 2(a² + b²): the factor is applied properly, so the missing middle term must be
    // named and not the factor.
    QTest::newRow("the factor times a freshman's dream") << twice << "2a² + 2b²" << V::Wrong
                                                         << std::optional(E::MiddleTermMissing);

    // With asProduct the square is given as two brackets with the summands of the second one
    // swapped. The value and the typical errors are those of (7a + 3b)², and the task itself still
    // counts as not multiplied out.
    AlgebraTask swapped = taskOf(AlgebraKind::Expand, F::SquareOfSum, "7a", "3b");
    swapped.item.item.asProduct = true;
    QTest::newRow("(7a + 3b)(3b + 7a) is a square") << swapped << "49a² + 42ab + 9b²" << V::Right << none;
    QTest::newRow("two brackets typed back") << swapped << "(7a+3b)(3b+7a)" << V::NotInForm << none;
    QTest::newRow("two brackets, the middle term missing") << swapped << "49a² + 9b²" << V::Wrong
                                                           << std::optional(E::MiddleTermMissing);
    // Factoring turns the roles round: the written-out x² − 16 is given, and the brackets are the
    // answer, in either order and with the summands of a bracket in either order.
    const AlgebraTask sixteen = taskOf(AlgebraKind::Factor, F::SumTimesDifference, "x", "4");
    QTest::newRow("x² − 16 factored") << sixteen << "(x + 4)(x − 4)" << V::Right << none;
    QTest::newRow("x² − 16 factored the other way round") << sixteen << "(x-4)*(4+x)" << V::Right << none;
    QTest::newRow("x² − 16 as (x − 4)²") << sixteen << "(x − 4)²" << V::Wrong << std::optional(E::DifferenceAsSquare);
    const AlgebraTask square = taskOf(AlgebraKind::Factor, F::SquareOfDifference, "x", "5");
    QTest::newRow("x² − 10x + 25 factored") << square << "(x − 5)²" << V::Right << none;
    // 5 − x is −(x − 5), and the sign vanishes when squared, so this is an equal factoring and
    // must be accepted.
    QTest::newRow("as (5 − x)²") << square << "(5 − x)²" << V::Right << none;
    QTest::newRow("as a product") << square << "(x-5)(x-5)" << V::Right << none;
    QTest::newRow("typed back multiplied out") << square << "x² − 10x + 25" << V::NotInForm << none;
    QTest::newRow("the sign in the bracket") << square << "(x + 5)²" << V::Wrong << std::optional(E::FactorSign);
    QTest::newRow("a square as a difference") << square << "(x + 5)(x − 5)" << V::Wrong
                                              << std::optional(E::SquareAsDifference);
    // The capital letter here and the blanks in the next task show that the phrase is recognised
    // regardless of both. On a task that does factor it is a named error, not unreadable text.
    QTest::newRow("said not to factor") << square << "Nicht faktorisierbar" << V::Wrong
                                        << std::optional(E::ClaimedNotFactorable);
    // The middle term is replaced by 0 · ab, which leaves x² + 4.
    const AlgebraTask sumOfSquares = taskOf(AlgebraKind::Factor, F::SquareOfSum, "x", "2", 1, 0);
    QTest::newRow("x² + 4 cannot be factored") << sumOfSquares << "  nicht faktorisierbar " << V::Right << none;
    QTest::newRow("x² + 4 forced into a square") << sumOfSquares << "(x + 2)²" << V::Wrong
                                                 << std::optional(E::ForcedFactoring);
    // Wrong and not merely unfinished, because no factored form exists that the answer could still
    // be brought into.
    QTest::newRow("x² + 4 typed back") << sumOfSquares << "x² + 4" << V::Wrong << none;
    // The middle is 1 · 3x · 4 = 12x, while (3x + 4)² has 24x.
    const AlgebraTask wrongMiddle = taskOf(AlgebraKind::Factor, F::SquareOfSum, "3x", "4", 1, 1);
    QTest::newRow("9x² + 12x + 16 cannot be factored") << wrongMiddle << "nicht faktorisierbar" << V::Right << none;
    QTest::newRow("9x² + 12x + 16 forced") << wrongMiddle << "(3x + 4)²" << V::Wrong << std::optional(E::ForcedFactoring);
    // 49² = (50 − 1)² = 2500 − 100 + 1 = 2401. The number and the formula's way both count as an
    // answer; the task typed back, or as 49 · 49, has the right value but shows no work.
    const AlgebraTask fortyNine = taskOf(AlgebraKind::Mental, F::SquareOfDifference, "50", "1");
    QTest::newRow("49² as a number") << fortyNine << "2401" << V::Right << none;
    QTest::newRow("49² by its way") << fortyNine << "(50−1)²" << V::Right << none;
    QTest::newRow("49² by the formula") << fortyNine << "50² − 2·50·1 + 1" << V::Right << none;
    QTest::newRow("49² typed back") << fortyNine << "49²" << V::NotInForm << none;
    QTest::newRow("49 · 49 is no way yet") << fortyNine << "49 · 49" << V::NotInForm << none;
    // Each wrong number is told by the slip that leads to it: 2500 − 1 = 2499, 2500 + 1 = 2501 in
    // the next row, and 2500 + 100 + 1 = 2601 after that.
    QTest::newRow("49² as 50² − 1²") << fortyNine << "2499" << V::Wrong << std::optional(E::DifferenceOfSquares);
    QTest::newRow("49² without the middle term") << fortyNine << "2501" << V::Wrong << std::optional(E::MiddleTermMissing);
    QTest::newRow("49² as 51²") << fortyNine << "2601" << V::Wrong << std::optional(E::MiddleTermSign);
    // It can be read as algebra, so it is judged wrong and not unreadable.
    QTest::newRow("a letter in a number") << fortyNine << "2401x" << V::Wrong << none;
    // (20 + 1)(20 − 1) = 400 − 1 = 399; with + 1² it becomes 401.
    const AlgebraTask twentyOne = taskOf(AlgebraKind::Mental, F::SumTimesDifference, "20", "1");
    QTest::newRow("21 · 19") << twentyOne << "399" << V::Right << none;
    QTest::newRow("21 · 19 with + 1²") << twentyOne << "401" << V::Wrong << std::optional(E::SumTimesDifferenceSign);
    // The quadratic is x² + 6x + 2, so p = 6, half of it is 3, and 2 − 9 = −7.
    const AlgebraTask six = vertexTaskOf(1, 3, -7);
    QTest::newRow("x² + 6x + 2 completed") << six << "(x + 3)² − 7" << V::Right << none;
    QTest::newRow("completed, typed with ^") << six << "(x+3)^2-7" << V::Right << none;
    QTest::newRow("completed, the number first") << six << "-7 + (x+3)²" << V::Right << none;
    // (7/2)² = 49/4 is taken away again in full, so the quadratic x² + 7x has no constant term. It
    // checks that fractions are compared exactly.
    QTest::newRow("completed with fractions") << vertexTaskOf(1, Rational(7, 2), Rational(-49, 4)) << "(x+7/2)^2-49/4"
                                              << V::Right << none;
    // −9 + 2 has the right value, but the form asks for a single number behind the square.
    QTest::newRow("not yet worked out") << six << "(x + 3)² − 9 + 2" << V::NotInForm << none;
    QTest::newRow("the quadratic typed back") << six << "x² + 6x + 2" << V::NotInForm << none;
    // The constants give the errors away: 2 is left as it was without taking off 9, and 2 + 9 = 11
    // in the next row has it added.
    QTest::newRow("the square not taken away") << six << "(x + 3)² + 2" << V::Wrong << std::optional(E::SquareNotTakenAway);
    QTest::newRow("the square added") << six << "(x + 3)² + 11" << V::Wrong << std::optional(E::SquareAdded);
    QTest::newRow("the half with the wrong sign") << six << "(x − 3)² − 7" << V::Wrong
                                                  << std::optional(E::HalfWithWrongSign);
    // p = 6 goes into the bracket unhalved, and the rest is carried through consistently: 2 − 36 =
    // −34.
    QTest::newRow("p not halved") << six << "(x + 6)² − 34" << V::Wrong << std::optional(E::NotHalved);
    QTest::newRow("a vertex form of no known error") << six << "(x + 3)² − 6" << V::Wrong << none;
    // 2(x + 3)² − 17 = 2x² + 12x + 1. The 9 inside the bracket counts twice, so 1 − 18 = −17; the
    // error row takes it off once, 1 − 9 = −8.
    const AlgebraTask twoX = vertexTaskOf(2, 3, -17);
    QTest::newRow("with a factor before x²") << twoX << "2(x + 3)² − 17" << V::Right << none;
    QTest::newRow("the square without the factor") << twoX << "2(x + 3)² − 8" << V::Wrong
                                                   << std::optional(E::FactorNotOnSquare);
    QTest::newRow("a negative factor") << vertexTaskOf(-2, -2, 10) << "−2(x − 2)² + 10" << V::Right << none;
    // The hidden parts are 2x and 12xy. One typed line holds the fillings in the order of the
    // gaps, separated by semicolons.
    const AlgebraTask twoGaps = gapTaskOf(F::SquareOfSum, "2x", "3y", {0, 3});
    QTest::newRow("gaps filled") << twoGaps << "2x; 12xy" << V::Right << none;
    // (−2x + 3y)² = 4x² − 12xy + 9y² is also a true line, so the gaps are judged together and not
    // against one fixed solution.
    QTest::newRow("gaps filled with another truth") << twoGaps << "-2x;-12xy" << V::Right << none;
    QTest::newRow("a gap with half the middle term") << twoGaps << "2x; 6xy" << V::Wrong
                                                     << std::optional(E::MiddleTermNotDoubled);
    QTest::newRow("a gap with the middle term's sign") << twoGaps << "2x; −12xy" << V::Wrong
                                                       << std::optional(E::MiddleTermSign);
    // (3x)² would be 9x², but the line shows 4x², so the second filling being right does not help.
    QTest::newRow("a gap of no known error") << twoGaps << "3x; 12xy" << V::Wrong << none;
    QTest::newRow("a gap not read") << twoGaps << "2x; 12xy +" << V::Unreadable << none;
    // One filling for two gaps leaves the second without a term, which is unreadable and not
    // wrong.
    QTest::newRow("a gap left empty") << twoGaps << "2x" << V::Unreadable << none;
    // Squared, so large a number grows beyond the core: no answer, no crash.
    QTest::newRow("a gap too large to square") << twoGaps << "33333333333330x^2/2y; 9y^2" << V::Wrong << none;
    // Index 2 is the first written-out term, here (3x)² = 9x².
    const AlgebraTask squareGap = gapTaskOf(F::SquareOfSum, "3x", "2", {2});
    QTest::newRow("a square gap filled") << squareGap << "9x²" << V::Right << none;
    QTest::newRow("a square gap without its number squared") << squareGap << "3x^2" << V::Wrong
                                                             << std::optional(E::CoefficientNotSquared);
    // The given expression is 2x² + 12x + 18. The 2 belongs to the answer and may stand before or
    // behind the square, but leaving it out halves the value.
    const AlgebraTask common = taskOf(AlgebraKind::Factor, F::SquareOfSum, "x", "3", 2);
    QTest::newRow("2x² + 12x + 18 factored") << common << "2(x + 3)²" << V::Right << none;
    QTest::newRow("with the factor behind") << common << "(x+3)^2*2" << V::Right << none;
    QTest::newRow("the common factor forgotten") << common << "(x + 3)²" << V::Wrong << std::optional(E::FactorForgotten);
}

// Each answer as the class types it: right in any order and notation, the
// form counted where the task asks for one, each typical error by name.
void AlgebraTasksTest::answersAreJudged()
{
    QFETCH(AlgebraTask, task);
    QFETCH(QString, typed);
    QFETCH(AlgebraVerdict::Kind, verdict);
    QFETCH(std::optional<TypicalError>, error);
    const AlgebraVerdict judged = checkAnswer(task, typed.toStdU16String());
    QCOMPARE(judged.kind, verdict);
    // The presence of an error is compared first. A failed QCOMPARE leaves the function, so below
    // both sides hold an error whenever one is expected, and an unexpected error fails already
    // here.
    QCOMPARE(judged.error.has_value(), error.has_value());
    if (error)
        QCOMPARE(int(*judged.error), int(*error));
}

void AlgebraTasksTest::everyTaskIsRightAndWorkedOut_data()
{
    QTest::addColumn<AlgebraKind>("kind");
    QTest::addColumn<int>("level");
    // The names go into the row titles through addRow's format, so a failure says which kind and
    // level it belongs to.
    const std::pair<AlgebraKind, const char *> kinds[] = {
        {AlgebraKind::Expand, "expand"},
        {AlgebraKind::Factor, "factor"},
        {AlgebraKind::Mental, "in the head"},
        {AlgebraKind::CompleteSquare, "complete the square"},
        {AlgebraKind::Gaps, "gaps"}};
    for (const auto &[kind, name] : kinds)
        for (int level = 1; level <= levelCount; ++level)
            QTest::addRow("%s, level %d", name, level) << kind << level;
}

// Random tasks of every kind and level: the given expression and the
// answer are the same value at random rational points, worked out by the
// test's own arithmetic; so is every line of the working; the answer is
// right in its form and the given expression is not yet an answer.
void AlgebraTasksTest::everyTaskIsRightAndWorkedOut()
{
    QFETCH(AlgebraKind, kind);
    QFETCH(int, level);
    // The seed is fixed and the generator is made anew for each row, so a row that fails can be
    // run alone with the same points.
    std::mt19937 random(20270101);
    // Denominators start at 1, so no value has a zero below the line. Negative numerators matter,
    // since sign errors could stay hidden with positive values alone.
    std::uniform_int_distribution<int> numerator(-40, 40), denominator(1, 9);
    // Counts the tasks without a factored form. One in five of 400 would be 80, and the limits
    // checked at the end, 31 to 129, leave room for chance.
    int notFactorable = 0;
    int tasks = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed)
        for (const AlgebraTask &task : algebraTasks(kind, TaskLevel(level), 10, seed, allFormulas)) {
            // Counted before any branch can continue, so the total at the end covers the gap tasks
            // and those that cannot be factored as well.
            ++tasks;
            // The given text serves as the failure message, so a failing random task names itself.
            const std::string name = qStringOf(task.given()).toStdString();
            if (kind == AlgebraKind::Gaps) {
                // Its gaps filled as the solution fills them make the line true.
                QVERIFY2(checkAnswer(task, task.answer()).kind == AlgebraVerdict::Kind::Right, name.c_str());
                // An empty answer must not pass as a filled line.
                QVERIFY2(checkAnswer(task, u"").kind == AlgebraVerdict::Kind::Unreadable, name.c_str());
                QVERIFY2(task.given().find(u'□') != std::u16string::npos, name.c_str());
                // (a + b)(a − b) = a² − b² has four parts, a, b and two terms, one fewer than a
                // square with its three terms.
                const bool fourParts = task.gapItem.item.formula == BinomialFormula::SumTimesDifference;
                // One gap at level 1, two in between, and three at level 4, except that the line
                // with four parts stays at two.
                QCOMPARE(int(task.gapItem.gaps.size()), level == 1 ? 1 : level == 4 && !fourParts ? 3 : 2);
                // The line of a gap task holds placeholders and an equals sign, so it is not one
                // expression that could be evaluated below.
                continue;
            }
            const Expression given = readOrFail(task.given());
            // This has to come before the answer is read, because such a task has an empty answer;
            // its solution is the phrase.
            if (kind == AlgebraKind::Factor && !task.item.factorable()) {
                ++notFactorable;
                QCOMPARE(checkAnswer(task, notFactorableText).kind, AlgebraVerdict::Kind::Right);
                QVERIFY2(task.answer().empty(), name.c_str());
                continue;
            }
            const Expression answer = readOrFail(task.answer());
            QVERIFY2(checkAnswer(task, task.answer()).kind == AlgebraVerdict::Kind::Right, name.c_str());
            // The given text has the right value, so this shows that the form is checked as well
            // as the value.
            QVERIFY2(checkAnswer(task, task.given()).kind == AlgebraVerdict::Kind::NotInForm, name.c_str());
            std::vector<Expression> sides;
            for (const std::u16string &line : task.working()) {
                // Lines after the first may begin with "= ". That sign is cut off, or it would be
                // read as part of the expression.
                std::u16string rest = line.starts_with(u"= ") ? line.substr(2) : line;
                // Splits a line at its equals signs. "(2x − 3y)² = (2x)² − 2 · 2x · 3y + (3y)²"
                // gives two sides, and the line "= 4x² − 12xy + 9y²" below it a third. The step of
                // 3 passes over the sign with its two blanks. A side that is not plain algebra
                // makes readOrFail throw.
                for (std::size_t equals; (equals = rest.find(u" = ")) != std::u16string::npos;) {
                    sides.push_back(readOrFail(rest.substr(0, equals)));
                    rest = rest.substr(equals + 3);
                }
                sides.push_back(readOrFail(rest));
            }
            // At least a start, a step and a result. Without this an empty working would pass the
            // loop below, as it would have nothing to compare.
            QVERIFY2(sides.size() >= 3, name.c_str());
            // Two different expressions can agree at one point by chance, but hardly at three
            // random ones.
            for (int point = 0; point < 3; ++point) {
                std::map<char16_t, Exact> at;
                // All letters from a to z get a value, whichever of them a task uses, so valueOf
                // finds each one it asks for.
                for (char16_t letter = u'a'; letter <= u'z'; ++letter)
                    at[letter] = Exact(numerator(random)) / Exact(denominator(random));
                const Exact expected = valueOf(given, at);
                QVERIFY2(valueOf(answer, at) == expected, name.c_str());
                for (const Expression &side : sides)
                    QVERIFY2(valueOf(side, at) == expected, name.c_str());
            }
        }
    // 40 seeds with 10 tasks each. A generator that returned a shorter series would otherwise pass
    // with fewer tasks checked.
    QCOMPARE(tasks, 400);
    // About one factoring task in five cannot be factored.
    if (kind == AlgebraKind::Factor && level < 4)
        QVERIFY2(notFactorable > 30 && notFactorable < 130, QByteArray::number(notFactorable).constData());
}

void AlgebraTasksTest::seriesComeBackFromTheirSeed()
{
    // Series are compared by the text the class sees, so two tasks that look alike count as the
    // same.
    const auto texts = [](const std::vector<AlgebraTask> &tasks) {
        std::vector<std::u16string> given;
        for (const AlgebraTask &task : tasks)
            given.push_back(task.given());
        return given;
    };
    for (int level = 1; level <= levelCount; ++level) {
        // The same arguments must give the same series twice, and the neighbouring seed another
        // one. The set then drops duplicates, so equal sizes mean that no task comes twice within
        // a series.
        const auto series = texts(algebraTasks(AlgebraKind::Expand, TaskLevel(level), 10, 4711, allFormulas));
        QCOMPARE(texts(algebraTasks(AlgebraKind::Expand, TaskLevel(level), 10, 4711, allFormulas)), series);
        QVERIFY(texts(algebraTasks(AlgebraKind::Expand, TaskLevel(level), 10, 4712, allFormulas)) != series);
        QCOMPARE(std::set<std::u16string>(series.begin(), series.end()).size(), series.size());
    }
    // The cubes come at the highest level only, unless a cube is all there is.
    const BinomialFormula squares[] = {BinomialFormula::SquareOfSum, BinomialFormula::SquareOfDifference};
    for (const AlgebraTask &task : algebraTasks(AlgebraKind::Expand, TaskLevel::WholeToTen, 30, 1, allFormulas))
        QVERIFY(!isCube(task.item.item.formula));
    // Even the level that may bring cubes must keep to the formulas it was given, and these two
    // are squares.
    for (const AlgebraTask &task : algebraTasks(AlgebraKind::Expand, TaskLevel::Mixed, 30, 1, squares))
        QVERIFY(!isCube(task.item.item.formula));
    const BinomialFormula cube[] = {BinomialFormula::CubeOfDifference};
    // The opposite case: with a cube as the sole choice, the lowest level gives cubes too instead
    // of nothing.
    for (const AlgebraTask &task : algebraTasks(AlgebraKind::Expand, TaskLevel::WholeToTen, 5, 1, cube))
        QCOMPARE(task.item.item.formula, BinomialFormula::CubeOfDifference);
    // No formula to choose from means an empty series.
    QVERIFY(algebraTasks(AlgebraKind::Expand, TaskLevel::WholeToTen, 5, 1, {}).empty());
    // In the head: a number near a round one, its way in the working.
    for (int level = 1; level <= levelCount; ++level)
        for (const AlgebraTask &task : algebraTasks(AlgebraKind::Mental, TaskLevel(level), 20, 7, allFormulas)) {
            // A number task must hold no letter, so expanded it is a constant.
            QVERIFY(task.item.item.expanded().isConstant());
            // Compares two truths: below level 4 a cube formula fails, and at level 4 a cube
            // formula and a given text ending in ³ must come together.
            QVERIFY(isCube(task.item.item.formula) == (level == 4 && task.given().ends_with(u"³")));
        }
}

void AlgebraTasksTest::formulasOfTheCatalogue()
{
    // The last three show what must not be taken for a formula: brackets with different letters, a
    // square with a further term behind it, and a cube of three summands.
    const std::pair<const char16_t *, std::optional<BinomialFormula>> products[] = {
        {u"(a+b)²", BinomialFormula::SquareOfSum},        {u"(a−b)²", BinomialFormula::SquareOfDifference},
        {u"(a+b)(a−b)", BinomialFormula::SumTimesDifference}, {u"(a+b)³", BinomialFormula::CubeOfSum},
        {u"(a−b)³", BinomialFormula::CubeOfDifference},   {u"(a+b)(c+d)", std::nullopt},
        {u"(x + p/2)² − (p/2)²", std::nullopt},           {u"(a+b+c)³", std::nullopt},
    };
    for (const auto &[product, formula] : products)
        QCOMPARE(binomialFormulaOf(readOrFail(product)), formula);
}

// A wrong answer is answered in three steps: the kind of error, then the
// formula with this task's a and b, then the answer and its working.
void AlgebraTasksTest::hintsAreGraded()
{
    // The second task is 9x² + 12x + 16, which has no factored form, so one run covers both the
    // graded hints and the phrase for such a task.
    AlgebraSeries series({taskOf(AlgebraKind::Expand, BinomialFormula::SquareOfDifference, "2x", "3y"),
                          taskOf(AlgebraKind::Factor, BinomialFormula::SquareOfSum, "3x", "4", 1, 1)});
    QCOMPARE(series.question(), QStringLiteral("Aufgabe 1 von 2: Multipliziere aus: (2x − 3y)²"));
    AlgebraSeries::Reply reply = series.answer(QStringLiteral("4x² + 9y²"));
    QCOMPARE(reply.outcome, AlgebraSeries::Outcome::Hint);
    QCOMPARE(reply.text, QStringLiteral("Falsch. Der Mittelterm −2ab fehlt: (a − b)² ist nicht a² + b²."));
    // The second error is of another kind than the first, yet the reply moves on to the formula:
    // the steps follow the number of wrong tries on the task, not the repeats of one error.
    reply = series.answer(QStringLiteral("4x² + 12xy + 9y²"));
    QCOMPARE(reply.outcome, AlgebraSeries::Outcome::Hint);
    QCOMPARE(reply.text, QStringLiteral("Falsch. Das Vorzeichen des Mittelterms stimmt nicht. Tipp: (a − b)² = a² − 2ab "
                                        "+ b² mit a = 2x und b = 3y."));
    // Two wrong answers leave the task open; the third shows the solution and closes it.
    QVERIFY(!series.taskDone());
    reply = series.answer(QStringLiteral("4x² − 6xy + 9y²"));
    QCOMPARE(reply.outcome, AlgebraSeries::Outcome::Shown);
    QCOMPARE(reply.text, QStringLiteral("Falsch. Richtig ist 4x² − 12xy + 9y²:\n(2x − 3y)² = (2x)² − 2 · 2x · 3y + "
                                        "(3y)²\n= 4x² − 12xy + 9y²"));
    QVERIFY(series.taskDone());
    series.next();

    QCOMPARE(series.question(), QStringLiteral("Aufgabe 2 von 2: Faktorisiere: 9x² + 12x + 16"));
    reply = series.answer(QStringLiteral("(3x + 4)²"));
    QCOMPARE(reply.text, QStringLiteral("Falsch. Für ein Quadrat müsste der Mittelterm 24x sein: Das ist keine "
                                        "binomische Formel."));
    // Says "cannot be factored" without typing the phrase, and must be judged like it.
    reply = series.notFactorable();
    QCOMPARE(reply.outcome, AlgebraSeries::Outcome::Right);
    QCOMPARE(reply.text, QStringLiteral("Richtig! 9x² + 12x + 16 lässt sich nicht faktorisieren."));
    series.next();
    QVERIFY(series.isOver());
    // Both tasks had a wrong try, so none counts as right at first try. The second is listed for
    // practice although it was solved in the end.
    QCOMPARE(series.summary(), QStringLiteral("Geschafft: 2 Aufgaben. Beim ersten Versuch richtig: 0. Noch einmal üben: "
                                              "(2x − 3y)²; 9x² + 12x + 16."));
}

void AlgebraTasksTest::unreadableAnswersNameTheirPlace()
{
    AlgebraSeries series({taskOf(AlgebraKind::Expand, BinomialFormula::SquareOfSum, "x", "3")});
    AlgebraSeries::Reply reply = series.answer(QStringLiteral("x² + 6x +"));
    QCOMPARE(reply.outcome, AlgebraSeries::Outcome::NoAnswer);
    QCOMPARE(reply.text, QStringLiteral("Nach „x² + 6x +“ fehlt ein Term."));
    // The text has 9 characters, so counted from 0 the fault lies just behind the last one, where
    // the next term would go.
    QCOMPARE(reply.faultAt, 9);
    reply = series.answer(QStringLiteral("   "));
    QCOMPARE(reply.text, QStringLiteral("Bitte einen Term eingeben."));
    // Neither counts as a try: the first wrong answer still gets the first hint.
    reply = series.answer(QStringLiteral("x² + 9"));
    QCOMPARE(reply.text, QStringLiteral("Falsch. Der Mittelterm 2ab fehlt: (a + b)² ist nicht a² + b²."));
}

void AlgebraTasksTest::notYetInFormIsNoAnswer()
{
    AlgebraSeries series({taskOf(AlgebraKind::Expand, BinomialFormula::SquareOfSum, "x", "3"),
                          taskOf(AlgebraKind::Factor, BinomialFormula::SquareOfSum, "x", "3")});
    AlgebraSeries::Reply reply = series.answer(QStringLiteral("(x+3)(x+3)"));
    QCOMPARE(reply.outcome, AlgebraSeries::Outcome::NoAnswer);
    QVERIFY(reply.text.startsWith(QStringLiteral("Noch nicht ausmultipliziert")));
    // The unfinished answer before did not use up the first try, as the count at the end of this
    // test shows.
    QCOMPARE(series.answer(QStringLiteral("x²+6x+9")).outcome, AlgebraSeries::Outcome::Right);
    series.next();
    // The text that was right for the task before is unfinished here, since this task starts from
    // it.
    reply = series.answer(QStringLiteral("x² + 6x + 9"));
    QVERIFY(reply.text.startsWith(QStringLiteral("Noch nicht faktorisiert")));
    QCOMPARE(series.answer(QStringLiteral("(x+3)^2")).outcome, AlgebraSeries::Outcome::Right);
    series.next();
    QCOMPARE(series.rightAtFirstTry(), 2);
}

void AlgebraTasksTest::mentalArithmeticShowsTheWay()
{
    AlgebraSeries series({taskOf(AlgebraKind::Mental, BinomialFormula::SquareOfDifference, "50", "1")});
    QCOMPARE(series.question(), QStringLiteral("Aufgabe 1 von 1: Rechne im Kopf: 49²"));
    // Gets advice on the form and uses up no try: the three wrong numbers that follow still run
    // through all three steps.
    QCOMPARE(series.answer(QStringLiteral("49*49")).text,
             QStringLiteral("Noch nicht gerechnet: Schreibe die Zahl oder den Weg mit einer binomischen Formel."));
    QCOMPARE(series.answer(QStringLiteral("2499")).text,
             QStringLiteral("Falsch. (a − b)² ist nicht a² − b²: Der Mittelterm −2ab fehlt, und b² kommt mit Plus."));
    // 2400 matches no known slip, so general advice on splitting the number takes the place of a
    // named error, with the formula behind it as on any second try.
    QCOMPARE(series.answer(QStringLiteral("2400")).text,
             QStringLiteral("Falsch. Zerlege die Zahl in eine runde Zahl und einen kleinen Rest. Tipp: (a − b)² = a² − "
                            "2ab + b² mit a = 50 und b = 1."));
    QCOMPARE(series.answer(QStringLiteral("2500")).text,
             QStringLiteral("Falsch. Richtig ist 2401:\n49² = (50 − 1)² = 50² − 2 · 50 · 1 + 1²\n= 2500 − 100 + 1\n= "
                            "2401"));
}

void AlgebraTasksTest::completingTheSquareNamesTheVertex()
{
    // ½(x + 2)² − 4 = ½x² + 2x + 2 − 4, which is 0,5x² + 2x − 2. The factor ½ also shows that
    // replies write decimals with a comma.
    AlgebraSeries series({vertexTaskOf(Rational(1, 2), 2, -4), vertexTaskOf(1, 3, -7)});
    QCOMPARE(series.question(), QStringLiteral("Aufgabe 1 von 2: Schreibe in Scheitelpunktform: 0,5x² + 2x − 2"));
    QCOMPARE(series.answer(QStringLiteral("0,5(x + 2)² − 2 − 2")).text,
             QStringLiteral("Noch nicht in Scheitelpunktform: Schreibe den Term als a(x + d)² + e."));
    // The completion is 2² = 4, and with the factor before the bracket it counts 0,5 · 4 = 2.
    // Taking off the full 4 gives −2 − 4 = −6 instead of −4.
    QCOMPARE(series.answer(QStringLiteral("0,5(x + 2)² − 6")).text,
             QStringLiteral("Falsch. Die Ergänzung steht in der Klammer mit dem Faktor 0,5: Sie wird mal 0,5 abgezogen."));
    // No known error leads to −5, so the reply multiplies the answer out: 2 − 5 = −3 against the
    // −2 that was asked for. The p of the tip is taken after the factor is out, 2 / 0,5 = 4.
    QCOMPARE(series.answer(QStringLiteral("0,5(x + 2)² − 5")).text,
             QStringLiteral("Falsch. Zur Probe ausmultipliziert ergibt deine Antwort 0,5x² + 2x − 3. Tipp: Klammere "
                            "zuerst 0,5 aus, dann x² + px = (x + p/2)² − (p/2)² mit p = 4."));
    // The vertex has the sign of d turned, since the bracket is zero at x = −2.
    QCOMPARE(series.answer(QStringLiteral("(x + 2)²")).text,
             QStringLiteral("Falsch. Richtig ist 0,5(x + 2)² − 4:\n0,5x² + 2x − 2 = 0,5(x² + 4x) − 2\n= 0,5(x² + 4x + "
                            "2² − 2²) − 2\n= 0,5(x + 2)² − 2 − 2\n= 0,5(x + 2)² − 4\nScheitelpunkt S(−2 | −4)"));
    series.next();
    QCOMPARE(series.answer(QStringLiteral("(x+3)^2-7")).text,
             QStringLiteral("Richtig! x² + 6x + 2 = (x + 3)² − 7, Scheitelpunkt S(−3 | −7)"));
}

// Two brackets in another order: the working says first which formula they are.
void AlgebraTasksTest::bracketsInAnotherOrder()
{
    AlgebraTask swapped = taskOf(AlgebraKind::Expand, BinomialFormula::SumTimesDifference, "9x", "5y");
    // Given as two brackets, the difference comes first and the summands of the other bracket are
    // swapped.
    swapped.item.item.asProduct = true;
    QCOMPARE(qStringOf(swapped.given()), QStringLiteral("(9x − 5y)(5y + 9x)"));
    QCOMPARE(qStringOf(swapped.working().front()),
             QStringLiteral("(9x − 5y)(5y + 9x) = (9x + 5y)(9x − 5y) = (9x)² − (5y)²"));
}

void AlgebraTasksTest::gapsAreNumberedAndSpoken()
{

    const AlgebraTask two = gapTaskOf(BinomialFormula::SquareOfSum, "2x", "3y", {0, 3});
    QCOMPARE(qStringOf(two.given()), QStringLiteral("(□₁ + 3y)² = 4x² + □₂ + 9y²"));
    // Spoken, the subscripts become "Lücke 1" and "Lücke 2", so the gaps can be told apart by ear.
    QCOMPARE(qStringOf(algebra::spokenGerman(two.given())),
             QStringLiteral("Klammer auf Lücke 1 plus 3y Klammer zu hoch 2 = 4x hoch 2 plus Lücke 2 plus 9y hoch 2"));
    QCOMPARE(qStringOf(two.answer()), QStringLiteral("2x; 12xy"));
    // A gap that stands twice keeps its number; one gap alone has none.
    const AlgebraTask twice = gapTaskOf(BinomialFormula::SumTimesDifference, "x", "7", {0, 3});
    // a stands in both brackets, so its gap appears twice under number 1, and b² = 49 is number 2.
    QCOMPARE(qStringOf(twice.given()), QStringLiteral("(□₁ + 7)(□₁ − 7) = x² − □₂"));
    const AlgebraTask one = gapTaskOf(BinomialFormula::SquareOfDifference, "x", "5", {3});
    // The minus stays in the line, so the gap stands for 10x and not −10x.
    QCOMPARE(qStringOf(one.given()), QStringLiteral("(x − 5)² = x² − □ + 25"));

    AlgebraSeries series({two});
    QCOMPARE(series.question(), QStringLiteral("Aufgabe 1 von 1: Fülle die Lücken: (□₁ + 3y)² = 4x² + □₂ + 9y²"));
    AlgebraSeries::Reply reply = series.answerGaps({QStringLiteral("2x"), QStringLiteral("12xy +")});
    QCOMPARE(reply.outcome, AlgebraSeries::Outcome::NoAnswer);
    QCOMPARE(reply.text, QStringLiteral("Lücke 2: Nach „12xy +“ fehlt ein Term."));
    // The gap is counted from 0 in the reply but from 1 in its text, so 1 here is "Lücke 2".
    QCOMPARE(reply.gap, 1);
    // The unreadable try before did not count, so this gets the first hint, and the gap at fault
    // is named although the fillings are judged together.
    reply = series.answerGaps({QStringLiteral("2x"), QStringLiteral("6xy")});
    QCOMPARE(reply.text, QStringLiteral("Falsch. Der Mittelterm ist 2ab, nicht ab: Im Bild sind es zwei Streifen ab."));
    QCOMPARE(reply.gap, 1);
    reply = series.answerGaps({QStringLiteral("2x"), QStringLiteral("12xy")});
    QCOMPARE(reply.text, QStringLiteral("Richtig! (2x + 3y)² = 4x² + 12xy + 9y²"));
}

// Makes the main function that runs the slots. The class with Q_OBJECT is defined in a .cpp file,
// so the generated moc code has to be included after it.
QTEST_MAIN(AlgebraTasksTest)
#include "tst_algebratasks.moc"
