// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formula/floatingpoint.h"
#include "identity/identity.h"

#include <span>
#include <string>

// The value of an expression of the identity's summands, worked out as it
// is written, from the left in extended precision and rounded to a double
// once: (x + p/2)² − (p/2)² is ((x + p/2)·(x + p/2)) − ((p/2)·(p/2)), p/2
// being p divided by 2. Throws FloatingPointError where it overflows or is an
// invalid operation.
//
// Inline, so that it is built with whichever extended type the caller links.
namespace writtenvalue {

inline Extended valueOf(const Identity &identity, const algebra::Expression &e, std::span<const double> summands)
{
    using Kind = algebra::Expression::Kind;
    switch (e.kind) {
    case Kind::Number:
        return checked::divide(Extended(double(e.number.numerator())), Extended(double(e.number.denominator())));
    case Kind::Variable: {
        const int summand = identity.summandOf(e.letter);
        return summand >= 0 && std::size_t(summand) < summands.size() ? summands[std::size_t(summand)] : 0;
    }
    case Kind::Sum: {
        Extended value = valueOf(identity, e.parts[0], summands);
        for (std::size_t part = 1; part < e.parts.size(); ++part) {
            const algebra::Expression &term = e.parts[part];
            value = term.kind == Kind::Negation ? checked::subtract(value, valueOf(identity, term.parts[0], summands))
                                                : checked::add(value, valueOf(identity, term, summands));
        }
        return value;
    }
    case Kind::Product: {
        Extended value = valueOf(identity, e.parts[0], summands);
        for (std::size_t part = 1; part < e.parts.size(); ++part)
            value = checked::multiply(value, valueOf(identity, e.parts[part], summands));
        return value;
    }
    case Kind::Quotient:
        return checked::divide(valueOf(identity, e.parts[0], summands), valueOf(identity, e.parts[1], summands));
    case Kind::Power: {
        if (e.exponent == 0)
            return 1;
        const Extended base = valueOf(identity, e.parts[0], summands);
        Extended value = base;
        for (unsigned times = 1; times < e.exponent; ++times)
            value = checked::multiply(value, base);
        return value;
    }
    case Kind::Negation:
        return -valueOf(identity, e.parts[0], summands);
    }
    return 0;
}

} // namespace writtenvalue

inline double writtenValue(const Identity &identity, const algebra::Expression &expression,
                           std::span<const double> summands)
{
    return checked::toDouble(writtenvalue::valueOf(identity, expression, summands));
}
