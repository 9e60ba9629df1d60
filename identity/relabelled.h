// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "algebra/expression.h"
#include "identity/identity.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

// An identity whose pieces are labelled with terms for its summands: with
// a = 2x and b = 3y the pieces of (a+b)² carry 4x², 6xy and 9y², the strips
// of (a−b)² in view 6xy − 9y². Everything else is the identity's own. The
// labels' texts live with it, so it stays where it is made.
struct RelabelledIdentity
{
    Identity identity;
    std::vector<std::u16string> texts;

    RelabelledIdentity() = default;
    RelabelledIdentity(const RelabelledIdentity &) = delete;
    RelabelledIdentity &operator=(const RelabelledIdentity &) = delete;
};

// Each group's label (and in-view label) read as algebra, each summand's
// letter replaced by its term, written as the core writes a polynomial.
// A summand left without a term keeps its letter.
std::unique_ptr<RelabelledIdentity> relabelled(const Identity &identity, std::span<const algebra::Expression> terms);
