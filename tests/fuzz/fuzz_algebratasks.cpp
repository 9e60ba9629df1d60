// SPDX-License-Identifier: GPL-3.0-or-later
// Any answer a pupil may type to any algebra task: no crash, no hang, no
// undefined behaviour; an answer counted right is the task's polynomial
// (or, for a term that cannot be factored, says so); the task's own answer
// is right and its given expression is not yet an answer.

#include "algebra/notation.h"
#include "algebra/reader.h"
#include "algebratasks/algebratask.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

using namespace algebratasks;

const BinomialFormula allFormulas[] = {BinomialFormula::SquareOfSum, BinomialFormula::SquareOfDifference,
                                       BinomialFormula::SumTimesDifference, BinomialFormula::CubeOfSum,
                                       BinomialFormula::CubeOfDifference};

algebra::Polynomial expected(const AlgebraTask &task)
{
    switch (task.kind) {
    case AlgebraKind::Factor:
        return task.item.polynomial();
    case AlgebraKind::CompleteSquare:
        return task.vertex.polynomial();
    case AlgebraKind::Expand:
    case AlgebraKind::Mental:
    case AlgebraKind::Gaps:
        break;
    }
    return task.item.item.expanded();
}

void check(const AlgebraTask &task, std::u16string_view typed)
{
    const AlgebraVerdict verdict = checkAnswer(task, typed);
    if (verdict.kind == AlgebraVerdict::Kind::Unreadable && !verdict.readError)
        __builtin_trap();
    if (verdict.kind == AlgebraVerdict::Kind::Right && task.kind == AlgebraKind::Gaps) {
        // Right gaps make the line true.
        std::vector<std::u16string> parts(1);
        for (const char16_t c : typed) {
            if (c == gapSeparator)
                parts.emplace_back();
            else
                parts.back().push_back(c);
        }
        std::vector<algebra::Polynomial> gaps;
        for (const std::u16string &each : parts)
            gaps.push_back(algebra::readAlgebra(each).polynomial);
        if (!task.gapItem.holdsWith(gaps))
            __builtin_trap();
    } else if (verdict.kind == AlgebraVerdict::Kind::Right) {
        const algebra::AlgebraReading reading = algebra::readAlgebra(typed);
        const bool saysNotFactorable = task.kind == AlgebraKind::Factor && !task.item.factorable();
        if (!saysNotFactorable && (!reading.isRead() || !(reading.polynomial == expected(task))))
            __builtin_trap();
    }
    algebra::spokenGerman(typed);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 9)
        return 0;
    // The first byte picks the kind and the level, the next eight the seed.
    const auto kind = AlgebraKind(data[0] % 5);
    const auto level = TaskLevel(1 + (data[0] / 4) % 4);
    std::uint64_t seed = 0;
    std::memcpy(&seed, data + 1, sizeof seed);
    const std::vector<AlgebraTask> tasks = algebraTasks(kind, level, 1, seed, allFormulas);
    if (tasks.size() != 1)
        __builtin_trap();
    const AlgebraTask &task = tasks.front();
    if (!task.answer().empty() && checkAnswer(task, task.answer()).kind != AlgebraVerdict::Kind::Right)
        __builtin_trap();
    if (checkAnswer(task, task.given()).kind == AlgebraVerdict::Kind::Right
        && !(kind == AlgebraKind::Factor && !task.item.factorable()))
        __builtin_trap();
    // The rest as typed: each byte a character, where letters, digits and
    // signs meet often.
    check(task, std::u16string(data + 9, data + size));
    return 0;
}
