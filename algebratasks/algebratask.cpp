// SPDX-License-Identifier: GPL-3.0-or-later
#include "algebratasks/algebratask.h"

#include "algebra/notation.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace algebratasks {

using algebra::Expression;
using algebra::Polynomial;
using algebra::Rational;

namespace {

struct LetterPair
{
    char16_t first;
    char16_t second;
};
constexpr std::array<LetterPair, 4> letterPairs{{{u'x', u'y'}, {u'a', u'b'}, {u'm', u'n'}, {u'p', u'q'}}};

// Coefficients of level 3 that a class computes with by hand.
const std::array<Rational, 9> &brokenCoefficients()
{
    static const std::array<Rational, 9> coefficients{Rational(1, 2), Rational(1, 4), Rational(3, 2),
                                                      Rational(1, 5), Rational(3, 10), Rational(1, 3),
                                                      Rational(2, 3), Rational(3, 4), Rational(1, 10)};
    return coefficients;
}

constexpr char16_t noLetter = 0;

// A number as the class writes it: a decimal as one number, "0,25"; a
// third as a fraction, "2/3".
Expression numberOf(Rational value)
{
    std::int64_t denominator = value.denominator();
    while (denominator % 2 == 0)
        denominator /= 2;
    while (denominator % 5 == 0)
        denominator /= 5;
    if (denominator == 1)
        return Expression::ofNumber(value);
    return Expression::quotient(Expression::ofNumber(value.numerator()), Expression::ofNumber(value.denominator()));
}

// c·x, or x alone for c = 1; a number alone where there is no letter.
Expression termOf(Rational coefficient, char16_t letter)
{
    if (letter == noLetter)
        return numberOf(coefficient);
    if (coefficient == Rational(1))
        return Expression::ofVariable(letter);
    return Expression::product({numberOf(coefficient), Expression::ofVariable(letter)});
}

// The two summands of a task of the level: a with its letter, b with
// another letter or a number.
std::int64_t gcd(std::int64_t x, std::int64_t y)
{
    return std::gcd(x < 0 ? -x : x, y < 0 ? -y : y);
}

// Two coefficients without a common whole number: (4m + 4)² is 16(m + 1)²,
// which a task to factor should not hide.
bool coprime(const Rational &a, const Rational &b)
{
    return !a.isWhole() || !b.isWhole() || gcd(a.numerator(), b.numerator()) == 1;
}

// Small numbers where they grow fast: in a cube, or times a factor.
std::pair<Expression, Expression> summandsOf(TaskLevel level, bool small, bool toFactor, TaskDice &dice)
{
    const LetterPair letters = letterPairs[std::size_t(dice.below(int(letterPairs.size())))];
    const bool secondIsNumber = dice.below(2) == 0;
    const char16_t secondLetter = secondIsNumber ? noLetter : letters.second;
    const int largestCoefficient = small ? 3 : 9;
    const int largestNumber = small ? 5 : 12;
    Rational a = 1, b = 1;
    switch (level) {
    case TaskLevel::WholeToTen:
        b = secondIsNumber ? Rational(1 + dice.below(small ? 5 : 9)) : Rational(1);
        break;
    case TaskLevel::WholeToTwenty:
    case TaskLevel::Mixed:
        // At least one coefficient that is not 1.
        do {
            a = 1 + dice.below(largestCoefficient);
            b = secondIsNumber ? Rational(1 + dice.below(largestNumber)) : Rational(1 + dice.below(largestCoefficient));
        } while ((a == Rational(1) && (b == Rational(1) || secondIsNumber)) || (toFactor && !coprime(a, b)));
        break;
    case TaskLevel::OneDecimal: {
        const Rational broken = brokenCoefficients()[std::size_t(dice.below(int(brokenCoefficients().size())))];
        const Rational whole = 1 + dice.below(small ? 3 : 9);
        if (dice.below(2) == 0) {
            a = broken;
            b = whole;
        } else {
            a = whole;
            b = broken;
        }
        break;
    }
    }
    return {termOf(a, letters.first), termOf(b, secondLetter)};
}

BinomialFormula formulaOf(std::span<const BinomialFormula> formulas, TaskLevel level, AlgebraKind kind, TaskDice &dice)
{
    std::vector<BinomialFormula> offered;
    const bool onlyCubes = std::all_of(formulas.begin(), formulas.end(), isCube);
    for (BinomialFormula formula : formulas) {
        // The cubes come at the highest level, where squares are known;
        // factoring asks for them only where the formula is a cube's own.
        if (isCube(formula) && !onlyCubes && (level != TaskLevel::Mixed || kind == AlgebraKind::Factor))
            continue;
        offered.push_back(formula);
    }
    return offered[std::size_t(dice.below(int(offered.size())))];
}

// A sum of squares or a wrong middle term can be factored by nothing but
// a common whole number: only whole coefficients without one make an
// honest item (4x² + 16 is 4(x² + 4)). Decimals and fractions are no
// whole numbers to take out.
bool withoutCommonNumber(const Polynomial &polynomial)
{
    std::int64_t common = 0;
    for (const auto &[powers, coefficient] : polynomial.terms()) {
        if (!coefficient.isWhole())
            return true;
        common = gcd(common, coefficient.numerator());
    }
    return common == 1;
}

// A number near one that is easy to square: 49 is 50 − 1, 2,9 is 3 − 0,1.
AlgebraTask mentalTask(TaskLevel level, std::span<const BinomialFormula> formulas, TaskDice &dice)
{
    AlgebraTask task;
    task.kind = AlgebraKind::Mental;
    BinomialItem &item = task.item.item;
    const bool onlyCubes = std::all_of(formulas.begin(), formulas.end(), isCube);
    std::vector<BinomialFormula> offered;
    for (BinomialFormula formula : formulas)
        if (!isCube(formula) || onlyCubes || level == TaskLevel::Mixed)
            offered.push_back(formula);
    item.formula = offered[std::size_t(dice.below(int(offered.size())))];
    Rational round = 10, step = 1;
    switch (level) {
    case TaskLevel::WholeToTen:
        round = 10 * (1 + dice.below(9));
        break;
    case TaskLevel::WholeToTwenty:
        round = 10 * (2 + dice.below(8));
        step = 1 + dice.below(3);
        break;
    case TaskLevel::OneDecimal:
        round = dice.below(4) == 0 ? 1000 : 100;
        step = 1 + dice.below(5);
        break;
    case TaskLevel::Mixed:
        round = 1 + dice.below(9);
        step = Rational(1, 10);
        break;
    }
    if (isCube(item.formula)) {
        // 11³ and 9³, 21³, 101³, 1,1³: a cube stays one a class can work out.
        static constexpr std::array<int, 4> cubeRounds{10, 20, 100, 1};
        round = cubeRounds[std::size_t(int(level) - 1)];
        step = level == TaskLevel::Mixed ? Rational(1, 10) : Rational(1);
    }
    // 10 − 1 and 10 + 1 at level 1; the ones at least 1 below the round number.
    if (item.formula == BinomialFormula::SquareOfDifference && round == Rational(10) && level != TaskLevel::WholeToTen)
        round = 20;
    item.first = Expression::ofNumber(round);
    item.second = Expression::ofNumber(step);
    return task;
}

// x² + px + q with p and q of the level, or k·x² + … at level 4.
AlgebraTask vertexTask(TaskLevel level, TaskDice &dice)
{
    AlgebraTask task;
    task.kind = AlgebraKind::CompleteSquare;
    VertexItem &vertex = task.vertex;
    const auto sign = [&dice] { return dice.below(2) == 0 ? Rational(1) : Rational(-1); };
    Rational p = 2, q = 0;
    switch (level) {
    case TaskLevel::WholeToTen:
        p = sign() * Rational(2 * (1 + dice.below(6)));
        q = Rational(dice.below(19) - 9);
        break;
    case TaskLevel::WholeToTwenty:
        p = sign() * Rational(2 * dice.below(6) + 1);
        q = Rational(dice.below(19) - 9);
        break;
    case TaskLevel::OneDecimal: {
        static const std::array<Rational, 4> halves{Rational(1, 2), Rational(3, 2), Rational(1, 5), Rational(3, 5)};
        p = sign() * halves[std::size_t(dice.below(int(halves.size())))];
        q = Rational(dice.below(19) - 9, 10);
        break;
    }
    case TaskLevel::Mixed: {
        static const std::array<Rational, 5> factors{Rational(2), Rational(3), Rational(-1), Rational(-2),
                                                     Rational(1, 2)};
        vertex.factor = factors[std::size_t(dice.below(int(factors.size())))];
        p = sign() * Rational(2 * (1 + dice.below(4)));
        q = Rational(dice.below(19) - 9);
        break;
    }
    }
    // x² + px + q = (x + p/2)² + q − (p/2)², times the factor.
    vertex.shift = p / 2;
    vertex.lowest = q - vertex.factor * vertex.shift * vertex.shift;
    return task;
}

AlgebraTask drawTask(AlgebraKind kind, TaskLevel level, std::span<const BinomialFormula> formulas, TaskDice &dice);

// Gaps that the rest of the line fills in one way only: never a summand
// together with its own power.
bool gapsSolvable(const GapItem &item)
{
    const std::vector<Polynomial> parts = item.parts();
    const int lastOfB = int(parts.size()) - 1;
    const auto has = [&](int part) { return std::find(item.gaps.begin(), item.gaps.end(), part) != item.gaps.end(); };
    return !(has(0) && has(2)) && !(has(1) && has(lastOfB));
}

AlgebraTask gapTask(TaskLevel level, std::span<const BinomialFormula> formulas, TaskDice &dice)
{
    const int count = level == TaskLevel::WholeToTen ? 1 : level == TaskLevel::Mixed ? 3 : 2;
    AlgebraTask task = drawTask(AlgebraKind::Expand, level == TaskLevel::Mixed ? TaskLevel::WholeToTwenty : level,
                                formulas, dice);
    task.kind = AlgebraKind::Gaps;
    BinomialItem item = task.item.item;
    if (level == TaskLevel::Mixed && dice.below(2) == 0) {
        // The highest level: the cubes where the formulas have them.
        const auto cube = std::find_if(formulas.begin(), formulas.end(), isCube);
        if (cube != formulas.end()) {
            item.formula = *cube;
            std::tie(item.first, item.second) = summandsOf(TaskLevel::WholeToTen, true, false, dice);
        }
    }
    item.factor = 1;
    item.asProduct = false;
    if (item.first.kind == Expression::Kind::Negation)
        item.first = item.first.parts[0];
    task.gapItem.item = item;
    const int parts = int(task.gapItem.parts().size());
    // (a + b)(a − b) has four parts: two gaps at most leave it solvable.
    const int gaps = std::min(count, parts - 2);
    do {
        task.gapItem.gaps.clear();
        // At level 1 a term of the expansion only.
        while (int(task.gapItem.gaps.size()) < gaps) {
            const int part = level == TaskLevel::WholeToTen ? 2 + dice.below(parts - 2) : dice.below(parts);
            if (std::find(task.gapItem.gaps.begin(), task.gapItem.gaps.end(), part) == task.gapItem.gaps.end())
                task.gapItem.gaps.push_back(part);
        }
        std::sort(task.gapItem.gaps.begin(), task.gapItem.gaps.end());
    } while (!gapsSolvable(task.gapItem));
    task.item.item = item;
    return task;
}

AlgebraTask drawTask(AlgebraKind kind, TaskLevel level, std::span<const BinomialFormula> formulas, TaskDice &dice)
{
    if (kind == AlgebraKind::Gaps)
        return gapTask(level, formulas, dice);
    if (kind == AlgebraKind::Mental)
        return mentalTask(level, formulas, dice);
    if (kind == AlgebraKind::CompleteSquare)
        return vertexTask(level, dice);
    if (level == TaskLevel::Mixed && dice.below(2) == 0) {
        // Level 4: half of its tasks are those of levels 2 and 3 ...
        level = TaskLevel(2 + dice.below(2));
    }
    AlgebraTask task;
    task.kind = kind;
    BinomialItem &item = task.item.item;
    item.formula = formulaOf(formulas, level, kind, dice);
    // ... the others a number before the bracket.
    const bool withFactor = level == TaskLevel::Mixed && !isCube(item.formula);
    std::tie(item.first, item.second) =
        summandsOf(level, isCube(item.formula) || withFactor, kind == AlgebraKind::Factor, dice);
    if (withFactor)
        item.factor = 2 + dice.below(4);
    // From level 2 on, now and then a square or a sum times a difference
    // written as two brackets in another order: which formula is it?
    if (kind == AlgebraKind::Expand && level != TaskLevel::WholeToTen && item.factor == Rational(1)
        && (item.formula == BinomialFormula::SquareOfSum || item.formula == BinomialFormula::SumTimesDifference)
        && dice.below(5) == 0)
        item.asProduct = true;
    // A negative first summand at level 3: (−2x − y)². Factored, a class
    // writes the first summand positive.
    if (level == TaskLevel::OneDecimal && kind == AlgebraKind::Expand && !isCube(item.formula) && dice.below(4) == 0)
        item.first = Expression::negated(item.first);
    if (kind == AlgebraKind::Factor && item.factor == Rational(1) && !isCube(item.formula) && dice.below(5) == 0) {
        // x² + 4, 9x² + 12x + 16, x² − 3xy + y²: no binomial formula.
        static constexpr std::array<int, 4> middles{0, 1, -1, 3};
        FactoringItem none{item, Rational(middles[std::size_t(dice.below(int(middles.size())))])};
        none.item.formula = BinomialFormula::SquareOfSum;
        if (withoutCommonNumber(none.polynomial()))
            task.item = none;
    }
    return task;
}

// "nicht faktorisierbar" typed, in any case, blanks around it; or the
// words of the chosen language, as its pupils type them.
bool saysNotFactorable(std::u16string_view typed)
{
    const auto first = typed.find_first_not_of(u' ');
    if (first == std::u16string_view::npos)
        return false;
    const auto last = typed.find_last_not_of(u' ');
    const std::u16string_view word = typed.substr(first, last - first + 1);
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; };
    const auto says = [&](std::u16string_view words) {
        return word.size() == words.size()
               && std::equal(word.begin(), word.end(), words.begin(),
                             [&](char16_t x, char16_t y) { return lower(x) == lower(y); });
    };
    return says(notFactorableText) || says(wording::translate("AlgebraTask", "nicht faktorisierbar"));
}

bool isMultipliedOut(algebra::Form form)
{
    return form == algebra::Form::Number || form == algebra::Form::Term || form == algebra::Form::SumOfTerms;
}

bool isFactored(algebra::Form form)
{
    return form == algebra::Form::PowerOfSum || form == algebra::Form::ProductOfSums;
}

} // namespace

// The number the formula's bracket is: 49 for (50 − 1).
Rational bracketValue(const BinomialItem &item, bool difference)
{
    const Rational first = item.first.polynomial().constantTerm(), second = item.second.polynomial().constantTerm();
    return difference ? first - second : first + second;
}

std::u16string AlgebraTask::given() const
{
    const BinomialItem &binomial = item.item;
    switch (kind) {
    case AlgebraKind::Expand:
        return algebra::written(binomial.product());
    case AlgebraKind::Factor:
        return algebra::written(item.polynomial());
    case AlgebraKind::CompleteSquare:
        return algebra::written(vertex.polynomial());
    case AlgebraKind::Gaps:
        return gapItem.withGaps();
    case AlgebraKind::Mental:
        break;
    }
    // "49²", "21 · 19", "11³".
    switch (binomial.formula) {
    case BinomialFormula::SumTimesDifference:
        return algebra::written(bracketValue(binomial, false)) + u" · " + algebra::written(bracketValue(binomial, true));
    case BinomialFormula::SquareOfSum:
    case BinomialFormula::CubeOfSum:
        return algebra::written(Expression::powerOf(Expression::ofNumber(bracketValue(binomial, false)),
                                                    isCube(binomial.formula) ? 3 : 2));
    case BinomialFormula::SquareOfDifference:
    case BinomialFormula::CubeOfDifference:
        break;
    }
    return algebra::written(
        Expression::powerOf(Expression::ofNumber(bracketValue(binomial, true)), isCube(binomial.formula) ? 3 : 2));
}

std::u16string AlgebraTask::answer() const
{
    if (kind == AlgebraKind::CompleteSquare)
        return algebra::written(vertex.vertexForm());
    if (kind == AlgebraKind::Gaps) {
        std::u16string filled;
        for (const std::u16string &gap : gapItem.filled())
            filled += (filled.empty() ? u"" : u"; ") + gap;
        return filled;
    }
    if (kind == AlgebraKind::Expand || kind == AlgebraKind::Mental)
        return algebra::written(item.item.expanded());
    if (!item.factorable())
        return {};
    return algebra::written(item.item.product());
}

std::vector<std::u16string> AlgebraTask::working() const
{
    if (kind == AlgebraKind::CompleteSquare)
        return vertex.working();
    if (kind == AlgebraKind::Gaps) {
        // The line whole, and how its terms come about.
        AlgebraTask expand = *this;
        expand.kind = AlgebraKind::Expand;
        std::vector<std::u16string> lines{gapItem.whole()};
        const std::vector<std::u16string> worked = expand.working();
        lines.insert(lines.end(), worked.begin(), worked.end());
        return lines;
    }
    const BinomialItem &binomial = item.item;
    const bool factored = binomial.factor != Rational(1);
    const std::u16string factorText = algebra::written(binomial.factor);
    BinomialItem inner = binomial;
    inner.factor = 1;
    const std::u16string applied =
        factored ? factorText + u" · (" + binomial.appliedFormula() + u")" : binomial.appliedFormula();
    std::vector<std::u16string> lines;
    if (kind == AlgebraKind::Mental) {
        // 49² = (50 − 1)² = 50² − 2 · 50 · 1 + 1² = 2500 − 100 + 1 = 2401
        lines.push_back(given() + u" = " + algebra::written(binomial.product()) + u" = " + applied);
        std::u16string terms;
        for (const Polynomial &term : formulaTerms(binomial)) {
            const Rational value = term.constantTerm();
            if (terms.empty())
                terms = algebra::written(value);
            else
                terms += (value.isNegative() ? u" − " : u" + ") + algebra::written(value.abs());
        }
        lines.push_back(u"= " + terms);
        lines.push_back(u"= " + answer());
        return lines;
    }
    if (kind == AlgebraKind::Expand) {
        // Two brackets in another order: first the formula they are.
        BinomialItem plain = binomial;
        plain.asProduct = false;
        const std::u16string recognised =
            binomial.asProduct ? algebra::written(plain.product()) + u" = " : std::u16string();
        lines.push_back(given() + u" = " + recognised + applied);
        if (factored)
            lines.push_back(u"= " + factorText + u" · (" + algebra::written(inner.expanded()) + u")");
        lines.push_back(u"= " + answer());
        return lines;
    }
    if (!item.factorable())
        return {given()};
    lines.push_back(given() + u" = " + applied);
    lines.push_back(u"= " + answer());
    return lines;
}

std::vector<AlgebraTask> algebraTasks(AlgebraKind kind, TaskLevel level, int count, std::uint64_t seed,
                                      std::span<const BinomialFormula> formulas)
{
    std::vector<AlgebraTask> tasks;
    // Completing the square needs no formula; every other kind one at least.
    if (formulas.empty() && kind != AlgebraKind::CompleteSquare)
        return tasks;
    TaskDice dice(seed);
    std::vector<std::u16string> given;
    for (int attempt = 0; int(tasks.size()) < count; ++attempt) {
        AlgebraTask task = drawTask(kind, level, formulas, dice);
        const std::u16string text = task.given();
        // No task twice, as long as the level has others to give.
        if (std::find(given.begin(), given.end(), text) != given.end() && attempt < 50 * count)
            continue;
        given.push_back(text);
        tasks.push_back(std::move(task));
    }
    return tasks;
}

namespace {

bool hasSum(const Expression &expression)
{
    if (expression.kind == Expression::Kind::Sum)
        return true;
    return std::any_of(expression.parts.begin(), expression.parts.end(), hasSum);
}

AlgebraVerdict checkVertexForm(const AlgebraTask &task, std::u16string_view typed)
{
    const algebra::AlgebraReading reading = algebra::readAlgebra(typed);
    if (!reading.isRead())
        return {AlgebraVerdict::Kind::Unreadable, reading.error, std::nullopt};
    if (reading.polynomial == task.vertex.polynomial())
        return {isVertexForm(*reading.expression) ? AlgebraVerdict::Kind::Right : AlgebraVerdict::Kind::NotInForm,
                std::nullopt, std::nullopt};
    return {AlgebraVerdict::Kind::Wrong, std::nullopt, completingError(task.vertex, reading.polynomial)};
}

AlgebraVerdict checkMental(const AlgebraTask &task, std::u16string_view typed)
{
    const algebra::AlgebraReading reading = algebra::readAlgebra(typed);
    if (!reading.isRead())
        return {AlgebraVerdict::Kind::Unreadable, reading.error, std::nullopt};
    if (reading.polynomial == task.item.item.expanded()) {
        // The number, or a way by a formula; "49²" or "49 · 49" again is no answer yet.
        const Expression &typedExpression = *reading.expression;
        const bool number = typedExpression.kind == Expression::Kind::Number
                            || (typedExpression.kind == Expression::Kind::Negation
                                && typedExpression.parts[0].kind == Expression::Kind::Number);
        return {number || hasSum(*reading.expression) ? AlgebraVerdict::Kind::Right : AlgebraVerdict::Kind::NotInForm,
                std::nullopt, std::nullopt};
    }
    if (!reading.polynomial.isConstant())
        return {AlgebraVerdict::Kind::Wrong, std::nullopt, std::nullopt};
    return {AlgebraVerdict::Kind::Wrong, std::nullopt, expandingError(task.item.item, reading.polynomial)};
}

} // namespace

AlgebraVerdict checkGaps(const AlgebraTask &task, const std::vector<std::u16string> &typed)
{
    const std::vector<Polynomial> parts = task.gapItem.parts();
    std::vector<Polynomial> read;
    for (std::size_t gap = 0; gap < task.gapItem.gaps.size(); ++gap) {
        const std::u16string_view text = gap < typed.size() ? std::u16string_view(typed[gap]) : std::u16string_view();
        const algebra::AlgebraReading reading = algebra::readAlgebra(text);
        if (!reading.isRead())
            return {AlgebraVerdict::Kind::Unreadable, reading.error, std::nullopt, int(gap)};
        read.push_back(reading.polynomial);
    }
    // Typed numbers may be as large as the reader allows: squared or doubled
    // they may grow beyond what the core holds, and then they are no answer
    // that makes the line true, nor one of its typical errors.
    const auto orNone = [](const auto &work) -> decltype(work()) {
        try {
            return work();
        } catch (const Rational::TooLarge &) {
        } catch (const Polynomial::TooLarge &) {
        }
        return {};
    };
    if (orNone([&] { return task.gapItem.holdsWith(read); }))
        return {AlgebraVerdict::Kind::Right, std::nullopt, std::nullopt};
    // The first gap that is not what the line asks, and its error.
    for (std::size_t gap = 0; gap < read.size(); ++gap)
        if (read[gap] != parts[std::size_t(task.gapItem.gaps[gap])])
            return {AlgebraVerdict::Kind::Wrong, std::nullopt,
                    orNone([&] { return gapError(task.gapItem, gap, read[gap]); }), int(gap)};
    return {AlgebraVerdict::Kind::Wrong, std::nullopt, std::nullopt};
}

AlgebraVerdict checkNotFactorable(const AlgebraTask &task)
{
    if (task.kind != AlgebraKind::Factor)
        return {AlgebraVerdict::Kind::Wrong, std::nullopt, std::nullopt};
    if (!task.item.factorable())
        return {AlgebraVerdict::Kind::Right, std::nullopt, std::nullopt};
    return {AlgebraVerdict::Kind::Wrong, std::nullopt, factoringError(task.item, std::nullopt)};
}

AlgebraVerdict checkAnswer(const AlgebraTask &task, std::u16string_view typed)
{
    if (task.kind == AlgebraKind::Mental)
        return checkMental(task, typed);
    if (task.kind == AlgebraKind::CompleteSquare)
        return checkVertexForm(task, typed);
    if (task.kind == AlgebraKind::Gaps) {
        // The gaps' answers one after the other, parted by ";".
        std::vector<std::u16string> gaps(1);
        for (const char16_t c : typed) {
            if (c == gapSeparator)
                gaps.emplace_back();
            else
                gaps.back() += c;
        }
        return checkGaps(task, gaps);
    }
    if (task.kind == AlgebraKind::Factor && saysNotFactorable(typed))
        return checkNotFactorable(task);
    const algebra::AlgebraReading reading = algebra::readAlgebra(typed);
    if (!reading.isRead())
        return {AlgebraVerdict::Kind::Unreadable, reading.error, std::nullopt};
    const algebra::Form form = algebra::formOf(*reading.expression);
    if (task.kind == AlgebraKind::Expand) {
        if (reading.polynomial == task.item.item.expanded())
            return {isMultipliedOut(form) ? AlgebraVerdict::Kind::Right : AlgebraVerdict::Kind::NotInForm, std::nullopt,
                    std::nullopt};
        return {AlgebraVerdict::Kind::Wrong, std::nullopt, expandingError(task.item.item, reading.polynomial)};
    }
    if (!task.item.factorable()) {
        // A product for what cannot be factored; the polynomial typed back
        // is no answer either, but no typical error.
        return {AlgebraVerdict::Kind::Wrong, std::nullopt,
                isFactored(form) ? std::optional(TypicalError::ForcedFactoring) : std::nullopt};
    }
    if (reading.polynomial == task.item.polynomial())
        return {isFactored(form) ? AlgebraVerdict::Kind::Right : AlgebraVerdict::Kind::NotInForm, std::nullopt,
                std::nullopt};
    return {AlgebraVerdict::Kind::Wrong, std::nullopt, factoringError(task.item, reading.polynomial)};
}

} // namespace algebratasks
