// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// How hard the numbers are. Every value of every level is an exact decimal
// with at most three places, so the table shows it exactly.
enum class TaskLevel {
    WholeToTen = 1,    // whole numbers 1 to 10
    WholeToTwenty = 2, // whole numbers 1 to 20
    OneDecimal = 3,    // one decimal place, 0.1 to 9.9 (never a whole number)
    Mixed = 4,         // each pair from one of the three above
};
inline constexpr int levelCount = 4;
std::optional<TaskLevel> taskLevel(int number);

// A pair a, b as it is typed into the window: "7", "2.3". Never a = b.
struct NumberPair
{
    std::string a;
    std::string b;
    friend bool operator==(const NumberPair &, const NumberPair &) = default;
};

// A small generator of its own, so that a seed gives the same numbers with
// every compiler and standard library (SplitMix64).
class TaskDice
{
public:
    explicit TaskDice(std::uint64_t seed)
        : m_state(seed)
    {
    }
    std::uint64_t next();
    // 0 .. count - 1.
    int below(int count) { return int(next() % std::uint64_t(count)); }

private:
    std::uint64_t m_state;
};

NumberPair randomPair(TaskLevel level, TaskDice &dice);

// What a formula's picture needs of a pair's order: nothing, or a above b
// (the square or cube of side a that loses its strips b, as in (a−b)²).
enum class PairOrder { Any, FirstLarger };
// The pair in that order: "3" and "7" become a = 7, b = 3 for a difference.
// The numbers stay the same, so a set or a series draws the same numbers
// for every formula and only the differences see them swapped.
NumberPair inOrder(NumberPair pair, PairOrder order);

// A set of worksheets: its number names the level by its first digit and
// the numbers by the rest, so the number alone makes the same set again.
// 4711 is a set of level 4; its third sheet is "4711-3".
struct WorksheetSet
{
    static constexpr int first = 1000;
    static constexpr int last = levelCount * 1000 + 999;
    static constexpr int maxVariants = 40;

    int number = 1000;

    TaskLevel level() const { return TaskLevel(number / 1000); }
    static bool isValid(int number) { return number >= first && number <= last; }
    // A new set of the level; `random` picks which one.
    static WorksheetSet of(TaskLevel level, std::uint64_t random);
};

// The pairs of the set's sheets 1 .. count, no two alike (also not as b, a):
// the first sheets of a set are the same however many are made.
std::vector<NumberPair> worksheetPairs(WorksheetSet set, int count, PairOrder order = PairOrder::Any);

// A practice task: the pair, and what is asked: a row of the identity's
// table (of (a+b)³: a³, 3a²b, 3ab², b³, the sum, (a+b)³).
struct PracticeTask
{
    NumberPair pair;
    int row = 0;
};

// `count` tasks of the level for a table of `rows` rows (two at least). Each row is asked
// at least once where count allows, never the same twice in a row, and no
// pair twice.
std::vector<PracticeTask> practiceTasks(TaskLevel level, int count, std::uint64_t seed, int rows,
                                       PairOrder order = PairOrder::Any);
