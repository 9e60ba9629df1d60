// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Arithmetic in which an overflow, an invalid operation or a division by zero
// is an error, not an infinity or a NaN; underflow and inexact results are not.
//
// The checks look at the operands and the result of each operation, not at
// the processor's exception flags: the software extended type sets no flags,
// and the compiler may move or drop flag-raising instructions.

#include "formula/extended.h"

#include <stdexcept>

class FloatingPointError : public std::runtime_error
{
public:
    enum class Kind { Overflow, InvalidOperation, DivisionByZero };

    explicit FloatingPointError(Kind kind);

    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

namespace checked {

// Infinite operands give infinite results without error; an infinite result of
// finite operands is an overflow, a NaN result an invalid operation.
Extended add(const Extended &x, const Extended &y);
Extended subtract(const Extended &x, const Extended &y);
Extended multiply(const Extended &x, const Extended &y);
Extended divide(const Extended &x, const Extended &y);

// Rounds to the nearest double; a finite value beyond the largest double overflows.
double toDouble(const Extended &x);

// 10^n for n >= 0, by squaring: exact up to 10^27.
Extended powerOfTen(int n);

} // namespace checked
