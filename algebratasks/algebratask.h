// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "algebra/reader.h"
#include "algebratasks/gapitem.h"
#include "algebratasks/typicalerrors.h"
#include "algebratasks/vertexform.h"
#include "formula/practicetasks.h"
#include "wording/wording.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace algebratasks {

// What a task asks the pupil to do with its expression.
enum class AlgebraKind {
    Expand, // "Multipliziere aus: (2x − 3y)²"
    Factor, // "Faktorisiere: x² − 10x + 25", or say that it cannot be done
    Mental, // "Rechne im Kopf: 49²", by (50 − 1)², the number or the way
    CompleteSquare, // "Schreibe in Scheitelpunktform: x² + 6x + 2", (x + 3)² − 7
    Gaps,           // "Fülle die Lücken: (□ + 3y)² = 4x² + □ + 9y²", a field a gap
};

// A task: multiply the item out, or factor what it multiplies out to.
struct AlgebraTask
{
    AlgebraKind kind = AlgebraKind::Expand;
    FactoringItem item;
    VertexItem vertex; // for completing the square
    GapItem gapItem;   // for filling the gaps

    // The expression the task gives: "(2x − 3y)²", "x² − 10x + 25".
    std::u16string given() const;
    // The answer, as the solution writes it: "4x² − 12xy + 9y²", "(x − 5)²";
    // empty for a polynomial that cannot be factored.
    std::u16string answer() const;
    // The working from the given expression to the answer, a line each;
    // the German words around it are the caller's.
    std::vector<std::u16string> working() const;
};

// `count` tasks of the kind and level from the formulas given, the same for
// the same seed, none twice. Level 1 has single letters and whole numbers
// ((x + 3)², x² − 16), level 2 coefficients ((2x − 3y)², 49a² − 16b²),
// level 3 decimals, fractions and a negative first summand ((0,5a + 4)²,
// (−2x − y)²), level 4 a factor before the bracket (2(4a + 3b)²) and the
// cubes where the formulas have squares too. About one factoring task in
// five cannot be factored (x² + 4, 9x² + 12x + 16). In the head: level 1
// from 11² to 91² by tens and ones, level 2 tens and up to three
// ((60 + 2)², 21 · 19), level 3 near 100 (103², 102 · 98), level 4
// decimals (2,9², 3,1 · 2,9) and cubes (11³). Completing the square: level 1
// x² + 6x + 2, level 2 an odd p (x² − 5x + 3), level 3 fractions, level 4
// a factor before x² (0,5x² + 2x − 2); the formulas play no part there.
// Gaps: one at level 1, two at levels 2 and 3, three at level 4, where the
// cubes come too; the terms as in multiplying out, none negative.
std::vector<AlgebraTask> algebraTasks(AlgebraKind kind, TaskLevel level, int count, std::uint64_t seed,
                                      std::span<const BinomialFormula> formulas);

// How a typed answer fares. An answer that is right as a polynomial but not
// in the form asked for is not yet an answer: "noch nicht ausmultipliziert".
struct AlgebraVerdict
{
    enum class Kind {
        Unreadable, // the reader's fault, at its place
        NotInForm,  // the right polynomial, not multiplied out or not factored
        Right,
        Wrong,      // with the typical error where one makes the answer
    };
    Kind kind = Kind::Wrong;
    std::optional<algebra::ReadError> readError;
    std::optional<TypicalError> error;
    // For gaps: the gap (0 ..) that the fault or the error is in.
    int gap = -1;
};

// The typed answer; for a factoring task "nicht faktorisierbar" too, in any
// case and with blanks around it. In the head, the number or a way that
// has a sum in it ("(50 − 1)²") is right; the task typed back is not yet
// an answer.
AlgebraVerdict checkAnswer(const AlgebraTask &task, std::u16string_view typed);
// The gaps' answers typed apart, a text each, in the order of the gaps.
AlgebraVerdict checkGaps(const AlgebraTask &task, const std::vector<std::u16string> &typed);
// Which gap a verdict of checkGaps is about (its fault or its error).
inline constexpr char16_t gapSeparator = u';';

// The pupil says the polynomial cannot be factored.
AlgebraVerdict checkNotFactorable(const AlgebraTask &task);

// What a pupil types for "cannot be factored", in German; the words of the
// chosen language are taken too. Shown, it is translated in the context
// "AlgebraTask".
inline constexpr std::u16string_view notFactorableText = TR16_NOOP("AlgebraTask", "nicht faktorisierbar");

} // namespace algebratasks
