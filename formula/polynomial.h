// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The values of an identity's terms and of its product form, for any number
// of summands up to four, each worked out from the left in extended
// precision and rounded to a double once. An overflow or an invalid
// operation throws FloatingPointError where it happens.

#include <array>
#include <cstddef>
#include <span>

inline constexpr std::size_t mostSummands = 4;

// coefficient · a^p · b^q · c^r: the coefficient (unless it is 1), then each
// summand as often as its power, in the order of the summands. 3a²b is
// ((3·a)·a)·b, a³ is (a·a)·a, 6abc is ((6·a)·b)·c, −2ab is (−2·a)·b.
struct Monomial
{
    int coefficient = 1;
    std::array<int, mostSummands> powers{};
};

// A factor of a product form: the summands with their signs (+1, −1, or 0
// for a summand it leaves out), added from the left: a+b+c is (a+b)+c,
// a−b is a+(−b).
struct SignedSum
{
    std::array<int, mostSummands> signs{};
};

// The product of its factors from the left: (a+b)³ is (s·s)·s with s = a+b,
// (a+b)(a−b) is (a+b)·(a−b).
struct ProductForm
{
    static constexpr std::size_t mostFactors = 4;
    std::array<SignedSum, mostFactors> factors{};
    std::size_t factorCount = 0;
};

double monomialValue(const Monomial &term, std::span<const double> summands);
double productValue(const ProductForm &product, std::span<const double> summands);
// The terms' values as doubles, added in their order in extended precision
// and rounded once: the sum as the table shows its terms.
double sumOfTermsValue(std::span<const Monomial> terms, std::span<const double> summands);
