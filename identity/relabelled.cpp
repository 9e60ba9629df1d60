// SPDX-License-Identifier: GPL-3.0-or-later
#include "identity/relabelled.h"

#include "algebra/notation.h"
#include "algebra/reader.h"

namespace {

using algebra::Expression;

Expression substituted(const Expression &written, const Identity &identity, std::span<const Expression> terms)
{
    if (written.kind == Expression::Kind::Variable) {
        const int summand = identity.summandOf(written.letter);
        if (summand >= 0 && std::size_t(summand) < terms.size())
            return terms[std::size_t(summand)];
        return written;
    }
    Expression filled = written;
    for (Expression &part : filled.parts)
        part = substituted(part, identity, terms);
    return filled;
}

// A label with the terms put in: "a²b" with a = 2x, b = 3y is "12x²y". A
// label the core cannot read or work out stays as it is.
std::u16string relabel(std::u16string_view label, const Identity &identity, std::span<const Expression> terms)
{
    const algebra::AlgebraReading reading = algebra::readAlgebra(label);
    if (!reading.isRead())
        return std::u16string(label);
    try {
        return algebra::written(substituted(*reading.expression, identity, terms).polynomial());
    } catch (const std::exception &) {
        return std::u16string(label);
    }
}

} // namespace

std::unique_ptr<RelabelledIdentity> relabelled(const Identity &identity, std::span<const Expression> terms)
{
    auto result = std::make_unique<RelabelledIdentity>();
    result->identity = identity;
    // The texts first, whole, so that the views into them stay valid.
    for (const TermGroup &group : identity.groups) {
        result->texts.push_back(relabel(group.label, identity, terms));
        result->texts.push_back(group.inViewLabel.empty() ? std::u16string()
                                                          : relabel(group.inViewLabel, identity, terms));
    }
    for (std::size_t group = 0; group < identity.groups.size(); ++group) {
        TermGroup &relabelledGroup = result->identity.groups[group];
        relabelledGroup.label = result->texts[2 * group];
        if (!relabelledGroup.inViewLabel.empty())
            relabelledGroup.inViewLabel = result->texts[2 * group + 1];
    }
    return result;
}
