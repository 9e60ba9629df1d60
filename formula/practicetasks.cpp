// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/practicetasks.h"

#include "formula/readnumber.h"

#include <algorithm>
#include <numeric>
#include <utility>

// Draws the numbers for worksheets and practice series from one seeded generator. A set's number
// or a series' seed starts a TaskDice, and randomNumbers takes numbers from it until they differ
// from one another. The callers then reject repeated draws and put the rest in the order the
// formula wants. Every draw moves the generator on, so adding, dropping or reordering a draw
// changes all numbers after it for the same seed.
std::optional<TaskLevel> taskLevel(int number)
{
    if (number < 1 || number > levelCount)
        return std::nullopt;
    return TaskLevel(number);
}

std::uint64_t TaskDice::next()
{
    // The state only ever grows by this constant; the mixing below works on a copy. Unsigned
    // overflow wraps, and the generator relies on it.
    std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

namespace {

// A number of the level as typed: "7", "2.3".
std::string randomNumber(TaskLevel level, TaskDice &dice)
{
    switch (level) {
    case TaskLevel::WholeToTen:
        return std::to_string(1 + dice.below(10));
    case TaskLevel::WholeToTwenty:
        return std::to_string(1 + dice.below(20));
    case TaskLevel::OneDecimal:
    case TaskLevel::Mixed:
        break;
    }
    // Tenths 1 .. 99 that are not whole: 90 of them.
    const int index = dice.below(90);
    // Skips the whole numbers by adding one for every nine: index 8 gives 9 (0.9), index 9 gives
    // 11 (1.1), index 89 gives 99 (9.9).
    const int tenths = index + index / 9 + 1;
    return std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10);
}

// The same numbers, in whatever order.
bool sameNumbers(const TaskNumbers &x, const TaskNumbers &y)
{
    // Sorted copies are compared as text, which is enough because a level writes a number in one
    // way only.
    std::vector<std::string> left = x.typed, right = y.typed;
    std::sort(left.begin(), left.end());
    std::sort(right.begin(), right.end());
    return left == right;
}

bool alreadyIn(const std::vector<TaskNumbers> &drawn, const TaskNumbers &numbers)
{
    return std::any_of(drawn.begin(), drawn.end(), [&](const TaskNumbers &d) { return sameNumbers(d, numbers); });
}

} // namespace

TaskNumbers randomNumbers(TaskLevel level, TaskDice &dice, int count)
{
    // The level is drawn once, before the numbers, so that they all come from the same one.
    if (level == TaskLevel::Mixed)
        level = TaskLevel(1 + dice.below(3));
    TaskNumbers numbers;
    // Repeats are drawn again, so count must not exceed the different numbers a level has, ten at
    // level 1; otherwise the loop would not end.
    while (int(numbers.size()) < count) {
        std::string next;
        do
            next = randomNumber(level, dice);
        while (std::find(numbers.typed.begin(), numbers.typed.end(), next) != numbers.typed.end());
        numbers.typed.push_back(std::move(next));
    }
    return numbers;
}

// Compares by value, since as text "10" would come before "7". Only the first two numbers can
// change places.
TaskNumbers inOrder(TaskNumbers numbers, PairOrder order)
{
    // The numbers are never alike: swapped, a is above b.
    if (order == PairOrder::FirstLarger && numbers.size() >= 2 && ReadNumber(numbers[0]) < ReadNumber(numbers[1]))
        std::swap(numbers.typed[0], numbers.typed[1]);
    return numbers;
}

WorksheetSet WorksheetSet::of(TaskLevel level, std::uint64_t random)
{
    // Level 4 with random 98711 gives 4000 + 711 = 4711.
    return {int(level) * 1000 + int(random % 1000)};
}

std::vector<TaskNumbers> worksheetNumbers(WorksheetSet set, int count, NumbersWanted wanted)
{
    // Level 1 has 45 pairs without order (120 triples, 210 quadruples):
    // enough for the 40 sheets a set may have.
    TaskDice dice(std::uint64_t(set.number) * 0x100000001b3ULL);
    std::vector<TaskNumbers> sheets;
    while (int(sheets.size()) < count) {
        TaskNumbers numbers = randomNumbers(set.level(), dice, wanted.summands);
        // Compared before ordering, which is enough because the comparison ignores order; the
        // draws thus stay the same for either PairOrder.
        if (!alreadyIn(sheets, numbers))
            sheets.push_back(inOrder(std::move(numbers), wanted.order));
    }
    return sheets;
}

std::vector<PracticeTask> practiceTasks(TaskLevel level, int count, std::uint64_t seed, int rows, NumbersWanted wanted)
{
    TaskDice dice(seed);
    // Every row once in a shuffled order, then more at random.
    std::vector<int> asked(static_cast<std::size_t>(rows));
    std::iota(asked.begin(), asked.end(), 0);
    // A Fisher-Yates shuffle from the back: each place swaps with itself or one before it.
    for (std::size_t i = asked.size(); i > 1; --i)
        std::swap(asked[i - 1], asked[std::size_t(dice.below(int(i)))]);
    // Needs at least two rows: with one, the draw could never differ from the last row asked.
    while (int(asked.size()) < count) {
        int next;
        do
            next = dice.below(rows);
        while (next == asked.back());
        asked.push_back(next);
    }
    // Cuts the shuffled rows when fewer tasks than rows are wanted; a negative count gives no
    // tasks.
    asked.resize(std::size_t(std::max(count, 0)));

    std::vector<TaskNumbers> drawn;
    std::vector<PracticeTask> tasks;
    for (int row : asked) {
        TaskNumbers numbers;
        // Once 40 tasks are drawn a repeat is accepted, so a long series cannot search forever for
        // unused numbers.
        do
            numbers = randomNumbers(level, dice, wanted.summands);
        while (alreadyIn(drawn, numbers) && drawn.size() < 40);
        drawn.push_back(numbers);
        tasks.push_back({inOrder(std::move(numbers), wanted.order), row});
    }
    return tasks;
}
