// SPDX-License-Identifier: GPL-3.0-or-later
// How long the algebra core takes for what a pupil types: an answer read,
// multiplied out and compared with the solution, written back in school
// notation. A verdict has to come within a frame (16 ms) even for the
// longest answer a class types, and far below it for the usual ones.

#include "algebra/notation.h"
#include "algebra/reader.h"
#include "algebratasks/algebratask.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace algebra;

// "4x² − 12xy + 9y²" as a pupil types it against the solution (2x − 3y)².
void typicalAnswerChecked(benchmark::State &state)
{
    const Polynomial solution = readAlgebra(u"(2x − 3y)²").polynomial;
    for (auto _ : state) {
        const AlgebraReading answer = readAlgebra(u"4x^2-12xy+9y^2");
        benchmark::DoNotOptimize(answer.polynomial == solution);
    }
}
BENCHMARK(typicalAnswerChecked);

// A sum of as many terms as the argument, each another power product:
// what a pupil who multiplies out (a+b+c+d)⁵ by hand might type.
void longAnswerRead(benchmark::State &state)
{
    std::u16string answer;
    for (int term = 0; term < state.range(0); ++term) {
        if (term > 0)
            answer += u" + ";
        answer += std::u16string(1, char16_t(u'a' + term % 4)) + u"^" + char16_t(u'1' + term % 9) + u"b^"
                  + char16_t(u'1' + term / 9 % 9) + u"c";
    }
    for (auto _ : state) {
        const AlgebraReading reading = readAlgebra(answer);
        benchmark::DoNotOptimize(reading.polynomial.terms().size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(longAnswerRead)->Arg(10)->Arg(100)->Arg(1000);

// The largest product a task may ask to multiply out, and its solution
// written in school notation.
void productMultipliedOutAndWritten(benchmark::State &state)
{
    for (auto _ : state) {
        const AlgebraReading reading = readAlgebra(u"(a + b + c + d)^5");
        benchmark::DoNotOptimize(written(reading.polynomial));
    }
}
BENCHMARK(productMultipliedOutAndWritten);

// The worst a typed text can ask: multiplying out until the core says it is
// too large. Bounded, so that no text keeps the program busy.
void tooLargeRefused(benchmark::State &state)
{
    for (auto _ : state) {
        const AlgebraReading reading = readAlgebra(u"(a+b+c+d+e+f+g+h+i+j)^40");
        benchmark::DoNotOptimize(reading.error.has_value());
    }
}
BENCHMARK(tooLargeRefused);

// A whole verdict of practice: the answer read, compared, its form told and,
// wrong, every typical error of the task tried: a cube with a factor has
// the most.
void verdictWithTypicalErrors(benchmark::State &state)
{
    using namespace algebratasks;
    AlgebraTask task;
    task.item.item = {BinomialFormula::CubeOfDifference, readAlgebra(u"2x").expression.value(),
                      readAlgebra(u"3y").expression.value()};
    for (auto _ : state) {
        const AlgebraVerdict verdict = checkAnswer(task, u"8x³ + 36x²y + 54xy² + 27y³");
        benchmark::DoNotOptimize(verdict.error.has_value());
    }
}
BENCHMARK(verdictWithTypicalErrors);

// A series of ten tasks made, as "Neue Serie" makes it.
void seriesMade(benchmark::State &state)
{
    using namespace algebratasks;
    const BinomialFormula formulas[] = {BinomialFormula::SquareOfSum, BinomialFormula::SquareOfDifference,
                                        BinomialFormula::SumTimesDifference, BinomialFormula::CubeOfSum,
                                        BinomialFormula::CubeOfDifference};
    std::uint64_t seed = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(algebraTasks(AlgebraKind::Factor, TaskLevel::Mixed, 10, seed++, formulas).size());
}
BENCHMARK(seriesMade);

} // namespace

BENCHMARK_MAIN();
