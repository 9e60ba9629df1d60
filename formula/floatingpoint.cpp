// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/floatingpoint.h"

#include "wording/wording.h"

#include <cmath>

namespace {

// German, as what() gives it; the program translates it where it shows it,
// in the context "FloatingPoint".
const char *textOf(FloatingPointError::Kind kind)
{
    switch (kind) {
    case FloatingPointError::Kind::Overflow:
        return QT_TRANSLATE_NOOP("FloatingPoint", "Gleitkommaüberlauf");
    case FloatingPointError::Kind::InvalidOperation:
        return QT_TRANSLATE_NOOP("FloatingPoint", "Ungültige Gleitkommaoperation");
    case FloatingPointError::Kind::DivisionByZero:
        return QT_TRANSLATE_NOOP("FloatingPoint", "Gleitkommadivision durch Null");
    }
    return "";
}

bool isFinite(const Extended &x)
{
    return !isNaN(x) && !isInfinite(x);
}

// An infinity counts as an overflow only when both operands were finite; one that came in passes
// through. NaN is tested first and is refused wherever it comes from, so infinity minus infinity
// is an invalid operation.
Extended checkedResult(const Extended &result, const Extended &x, const Extended &y)
{
    if (isNaN(result))
        throw FloatingPointError(FloatingPointError::Kind::InvalidOperation);
    if (isInfinite(result) && isFinite(x) && isFinite(y))
        throw FloatingPointError(FloatingPointError::Kind::Overflow);
    return result;
}

} // namespace

FloatingPointError::FloatingPointError(Kind kind)
    : std::runtime_error(textOf(kind))
    , m_kind(kind)
{
}

namespace checked {

Extended add(const Extended &x, const Extended &y)
{
    return checkedResult(x + y, x, y);
}

Extended subtract(const Extended &x, const Extended &y)
{
    return checkedResult(x - y, x, y);
}

Extended multiply(const Extended &x, const Extended &y)
{
    return checkedResult(x * y, x, y);
}

Extended divide(const Extended &x, const Extended &y)
{
    // Tested before dividing, since 1 / 0 gives an infinity from finite operands, which
    // checkedResult would report as an overflow. NaN / 0 goes on to checkedResult and is an
    // invalid operation there.
    if (y == 0 && !isNaN(x)) {
        if (x == 0)
            throw FloatingPointError(FloatingPointError::Kind::InvalidOperation);
        throw FloatingPointError(FloatingPointError::Kind::DivisionByZero);
    }
    return checkedResult(x / y, x, y);
}

double toDouble(const Extended &x)
{
    if (isNaN(x))
        throw FloatingPointError(FloatingPointError::Kind::InvalidOperation);
    const double rounded = nearestDouble(x);
    // Extended has the wider exponent range: 1e400 is finite in it but becomes infinite as a
    // double.
    if (std::isinf(rounded) && !isInfinite(x))
        throw FloatingPointError(FloatingPointError::Kind::Overflow);
    return rounded;
}

// Multiplies the squares that the bits of n select: 13 is 1101 in binary, so 10 × 10^4 × 10^8. For
// n = 0 the loop is skipped and the result is 1.
Extended powerOfTen(int n)
{
    Extended result = 1;
    Extended square = 10; // 10^(2^i)
    while (n > 0) {
        if (n & 1)
            result = multiply(result, square);
        // No square is formed after the last bit: for n = 4096 the result still fits, but squaring
        // 10^4096 once more would throw an overflow.
        n >>= 1;
        if (n > 0)
            square = multiply(square, square);
    }
    return result;
}

} // namespace checked
