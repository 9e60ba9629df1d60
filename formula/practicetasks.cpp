// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/practicetasks.h"

#include "formula/readnumber.h"

#include <algorithm>
#include <numeric>
#include <utility>

std::optional<TaskLevel> taskLevel(int number)
{
    if (number < 1 || number > levelCount)
        return std::nullopt;
    return TaskLevel(number);
}

std::uint64_t TaskDice::next()
{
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
    const int tenths = index + index / 9 + 1;
    return std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10);
}

bool sameNumbers(const NumberPair &x, const NumberPair &y)
{
    return x == y || (x.a == y.b && x.b == y.a);
}

bool alreadyIn(const std::vector<NumberPair> &pairs, const NumberPair &pair)
{
    return std::any_of(pairs.begin(), pairs.end(), [&](const NumberPair &p) { return sameNumbers(p, pair); });
}

} // namespace

NumberPair randomPair(TaskLevel level, TaskDice &dice)
{
    if (level == TaskLevel::Mixed)
        level = TaskLevel(1 + dice.below(3));
    NumberPair pair{randomNumber(level, dice), {}};
    do
        pair.b = randomNumber(level, dice);
    while (pair.b == pair.a);
    return pair;
}

NumberPair inOrder(NumberPair pair, PairOrder order)
{
    // A pair never holds one number twice: swapped, a is above b.
    if (order == PairOrder::FirstLarger && ReadNumber(pair.a) < ReadNumber(pair.b))
        std::swap(pair.a, pair.b);
    return pair;
}

WorksheetSet WorksheetSet::of(TaskLevel level, std::uint64_t random)
{
    return {int(level) * 1000 + int(random % 1000)};
}

std::vector<NumberPair> worksheetPairs(WorksheetSet set, int count, PairOrder order)
{
    // Level 1 has 45 pairs without order: enough for the 40 sheets a set may have.
    TaskDice dice(std::uint64_t(set.number) * 0x100000001b3ULL);
    std::vector<NumberPair> pairs;
    while (int(pairs.size()) < count) {
        NumberPair pair = randomPair(set.level(), dice);
        if (!alreadyIn(pairs, pair))
            pairs.push_back(inOrder(std::move(pair), order));
    }
    return pairs;
}

std::vector<PracticeTask> practiceTasks(TaskLevel level, int count, std::uint64_t seed, int rows, PairOrder order)
{
    TaskDice dice(seed);
    // Every row once in a shuffled order, then more at random.
    std::vector<int> asked(static_cast<std::size_t>(rows));
    std::iota(asked.begin(), asked.end(), 0);
    for (std::size_t i = asked.size(); i > 1; --i)
        std::swap(asked[i - 1], asked[std::size_t(dice.below(int(i)))]);
    while (int(asked.size()) < count) {
        int next;
        do
            next = dice.below(rows);
        while (next == asked.back());
        asked.push_back(next);
    }
    asked.resize(std::size_t(std::max(count, 0)));

    std::vector<NumberPair> pairs;
    std::vector<PracticeTask> tasks;
    for (int row : asked) {
        NumberPair pair;
        do
            pair = randomPair(level, dice);
        while (alreadyIn(pairs, pair) && pairs.size() < 40);
        pairs.push_back(pair);
        tasks.push_back({inOrder(std::move(pair), order), row});
    }
    return tasks;
}
