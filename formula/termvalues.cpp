// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/termvalues.h"

#include "formula/floatingpoint.h"

using checked::multiply;

// Works out one table value by nested products, the innermost being the leftmost pair, and rounds
// only the finished result.
double termValue(Term term, double a, double b)
{
    // Widened before any arithmetic, so that the products and the sum are formed in Extended, not
    // in double.
    const Extended x = a;
    const Extended y = b;
    switch (term) {
    case Term::CubeOfA:
        return checked::toDouble(multiply(multiply(x, x), x));
    case Term::ThreeASquaredB:
        return checked::toDouble(multiply(multiply(multiply(3, x), x), y));
    case Term::ThreeABSquared:
        return checked::toDouble(multiply(multiply(multiply(3, x), y), y));
    case Term::CubeOfB:
        return checked::toDouble(multiply(multiply(y, y), y));
    case Term::CubeOfSum: {
        const Extended sum = checked::add(x, y);
        return checked::toDouble(multiply(multiply(sum, sum), sum));
    }
    }
    return 0;
}
