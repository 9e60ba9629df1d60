// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one extended-precision type of the program: a 64-bit significand, a
// 15-bit exponent, rounding to nearest with ties to even. Numbers are read,
// the term values computed and the cube scaled in this precision and rounded
// to double where they are stored.
//
// Where long double is that 80-bit type (g++ and clang on x86), it is used
// directly. Elsewhere (MSVC, ARM) a software type with the same significand
// and rounding gives the same doubles and texts; the build option
// TESSARON_SOFTWARE_EXTENDED selects it on any platform.

#include <limits>

#if TESSARON_SOFTWARE_EXTENDED

#include <boost/multiprecision/cpp_bin_float.hpp>

using Extended = boost::multiprecision::cpp_bin_float_double_extended;

inline bool isNaN(const Extended &x) { return boost::multiprecision::isnan(x); }
inline bool isInfinite(const Extended &x) { return boost::multiprecision::isinf(x); }
inline double nearestDouble(const Extended &x) { return x.convert_to<double>(); }
inline Extended floorOf(const Extended &x) { return boost::multiprecision::floor(x); }
inline unsigned long long toUnsigned(const Extended &x) { return x.convert_to<unsigned long long>(); }
inline Extended cosOf(const Extended &x) { return boost::multiprecision::cos(x); }
inline Extended sinOf(const Extended &x) { return boost::multiprecision::sin(x); }
// pi / 180, rounded to the 64-bit significand.
inline const Extended radiansPerDegree{"0.0174532925199432957692369076848861271344287188854172545609719144"};

#else

#include <cmath>

using Extended = long double;
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double is not the 80-bit type here: build with TESSARON_SOFTWARE_EXTENDED");

inline bool isNaN(Extended x) { return std::isnan(x); }
inline bool isInfinite(Extended x) { return std::isinf(x); }
inline double nearestDouble(Extended x) { return static_cast<double>(x); }
inline Extended floorOf(Extended x) { return std::floor(x); }
inline unsigned long long toUnsigned(Extended x) { return static_cast<unsigned long long>(x); }
inline Extended cosOf(Extended x) { return std::cos(x); }
inline Extended sinOf(Extended x) { return std::sin(x); }
// pi / 180, rounded to the 64-bit significand.
inline constexpr Extended radiansPerDegree = 0.0174532925199432957692369076848861271344287188854172545609719144L;

#endif

static_assert(std::numeric_limits<Extended>::digits == 64);

// The whole number nearest to x, an exact half going to the even neighbour:
// 2.5 gives 2, 3.5 gives 4, -2.5 gives -2. Halving is exact, so the parity
// test needs no conversion to an integer type.
inline Extended roundedHalfToEven(const Extended &x)
{
    const Extended whole = floorOf(x);
    const Extended fraction = x - whole;
    const bool odd = floorOf(whole / 2) * 2 != whole;
    if (fraction > Extended(0.5) || (fraction == Extended(0.5) && odd))
        return whole + 1;
    return whole;
}
