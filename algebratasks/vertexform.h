// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "algebra/expression.h"
#include "algebratasks/typicalerrors.h"

#include <optional>
#include <string>
#include <vector>

namespace algebratasks {

// A quadratic k·x² + px + q to bring into the vertex form k(x + d)² + e by
// completing the square: x² + 6x + 2 = (x + 3)² − 7, 0,5x² + 2x − 2 =
// 0,5(x + 2)² − 4. Its vertex is S(−d | e).
struct VertexItem
{
    algebra::Rational factor = 1; // k, never 0
    algebra::Rational shift;      // d
    algebra::Rational lowest;     // e

    // k x² + 2kd x + kd² + e, as the task gives it.
    algebra::Polynomial polynomial() const;
    // k(x + d)² + e as the solution writes it: "(x + 3)² − 7".
    algebra::Expression vertexForm() const;
    // "S(−3 | −7)", the point's letter that of the chosen language.
    std::u16string vertex() const;
    // From the given polynomial to the vertex form, a line each, the
    // vertex last.
    std::vector<std::u16string> working() const;
};

// Whether an expression is written in the vertex form: a number times the
// square of x plus or minus a number, and one number added: "(x − 2,5)² −
// 3,25", "−2(x + 1)² + 3", "(x + 3)²".
bool isVertexForm(const algebra::Expression &expression);

// The typical error of completing the square that makes `answer` of the
// item, if one does.
std::optional<TypicalError> completingError(const VertexItem &item, const algebra::Polynomial &answer);

} // namespace algebratasks
