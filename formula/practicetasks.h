// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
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

// The numbers of a task or a sheet, one for each summand of the formula, as
// they are typed into the window: a = "7", b = "2.3". Never one number twice.
struct TaskNumbers
{
    std::vector<std::string> typed;

    TaskNumbers() = default;
    TaskNumbers(std::initializer_list<std::string> numbers)
        : typed(numbers)
    {
    }

    std::size_t size() const { return typed.size(); }
    const std::string &operator[](std::size_t summand) const { return typed[summand]; }
    friend bool operator==(const TaskNumbers &, const TaskNumbers &) = default;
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

// What a formula's picture needs of the order of its numbers: nothing, or
// a above b (the square or cube of side a that loses its strips b, as in
// (a−b)²).
enum class PairOrder { Any, FirstLarger };

// What a formula asks of the numbers it is practised with: one for each of
// its summands, in that order.
struct NumbersWanted
{
    int summands = 2;
    PairOrder order = PairOrder::Any;
};

// `count` different numbers of the level, all from one level where it is
// mixed. The first two are the pair that two summands have always been
// given, so sets and series of two summands are those of earlier versions.
TaskNumbers randomNumbers(TaskLevel level, TaskDice &dice, int count = 2);

// The numbers in that order: "3" and "7" become a = 7, b = 3 for a
// difference. The numbers stay the same, so a set or a series draws the same
// numbers for every formula and only the differences see them swapped.
TaskNumbers inOrder(TaskNumbers numbers, PairOrder order);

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

// The numbers of the set's sheets 1 .. count, no two alike (also not as
// b, a): the first sheets of a set are the same however many are made.
std::vector<TaskNumbers> worksheetNumbers(WorksheetSet set, int count, NumbersWanted wanted = {});

// A practice task: its numbers, and what is asked: a row of the identity's
// table (of (a+b)³: a³, 3a²b, 3ab², b³, the sum, (a+b)³).
struct PracticeTask
{
    TaskNumbers numbers;
    int row = 0;
};

// `count` tasks of the level for a table of `rows` rows (two at least). Each
// row is asked at least once where count allows, never the same twice in a
// row, and no numbers twice.
std::vector<PracticeTask> practiceTasks(TaskLevel level, int count, std::uint64_t seed, int rows,
                                        NumbersWanted wanted = {});
