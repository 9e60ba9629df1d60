// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/trinomialterms.h"

#include "formula/floatingpoint.h"

namespace {

using checked::multiply;

// coefficient · x · y · z, left to right.
double product(int coefficient, double x, double y, double z)
{
    // Each double is widened before it is multiplied, so no step is worked out in plain double.
    return checked::toDouble(multiply(multiply(multiply(coefficient, Extended(x)), Extended(y)), Extended(z)));
}

// Takes an Extended so that a sum can be cubed without first being rounded to a double.
double cube(const Extended &x)
{
    return checked::toDouble(multiply(multiply(x, x), x));
}

} // namespace

double trinomialTermValue(TrinomialTerm term, double a, double b, double c)
{
    switch (term) {
    case TrinomialTerm::CubeOfA:
        return cube(a);
    case TrinomialTerm::CubeOfB:
        return cube(b);
    case TrinomialTerm::CubeOfC:
        return cube(c);
    case TrinomialTerm::ThreeASquaredB:
        return product(3, a, a, b);
    case TrinomialTerm::ThreeABSquared:
        return product(3, a, b, b);
    case TrinomialTerm::ThreeASquaredC:
        return product(3, a, a, c);
    case TrinomialTerm::ThreeACSquared:
        return product(3, a, c, c);
    case TrinomialTerm::ThreeBSquaredC:
        return product(3, b, b, c);
    case TrinomialTerm::ThreeBCSquared:
        return product(3, b, c, c);
    case TrinomialTerm::SixABC:
        return product(6, a, b, c);
    // Calls this function again for each of the ten terms, so the numbers added are already
    // rounded to doubles. The loop must stop before SumOfTerms itself, or the call would never
    // end; trinomialTermCount sees to that.
    case TrinomialTerm::SumOfTerms: {
        Extended sum = 0;
        for (int index = 0; index < trinomialTermCount; ++index)
            sum = checked::add(sum, trinomialTermValue(allTrinomialTerms[std::size_t(index)], a, b, c));
        return checked::toDouble(sum);
    }
    case TrinomialTerm::CubeOfSum:
        // The sum stays in Extended until it is cubed, so this value can differ in its last digits
        // from SumOfTerms.
        return cube(checked::add(checked::add(a, b), c));
    }
    return 0;
}
