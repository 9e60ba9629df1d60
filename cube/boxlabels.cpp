// SPDX-License-Identifier: GPL-3.0-or-later
#include "cube/boxlabels.h"

#include "cube/boxcolours.h"
#include "toolkit/verdana.h"

#include <algorithm>
#include <span>

namespace {

// Indexed by box number minus one: a³, three times a²b, three times ab², then b³. boxLabels keeps
// this order, so one index finds both a box's colour and its laid-out label.
constexpr BoxLook boxLooks[8] = {
    {BoxColours::cubeA, u"a³"},   {BoxColours::boxA2B, u"a²b"}, {BoxColours::boxA2B, u"a²b"},
    {BoxColours::boxA2B, u"a²b"}, {BoxColours::boxAB2, u"ab²"}, {BoxColours::boxAB2, u"ab²"},
    {BoxColours::boxAB2, u"ab²"}, {BoxColours::cubeB, u"b³"},
};

// One entry for each group of like terms, not for each box.
constexpr BoxLook trinomialLooks[10] = {
    {BoxColours::cubeA, u"a³"},   {BoxColours::cubeB, u"b³"},   {BoxColours::cubeC, u"c³"},
    {BoxColours::boxA2B, u"a²b"}, {BoxColours::boxAB2, u"ab²"}, {BoxColours::boxA2C, u"a²c"},
    {BoxColours::boxAC2, u"ac²"}, {BoxColours::boxB2C, u"b²c"}, {BoxColours::boxBC2, u"bc²"},
    {BoxColours::boxABC, u"abc"},
};

BoxLabels boxLabels(LabelSet set, const QFont &font, qreal pixelRatio)
{
    const std::span<const BoxLook> looks =
        set == LabelSet::Binomial ? std::span<const BoxLook>(boxLooks) : std::span<const BoxLook>(trinomialLooks);
    BoxLabels labels;
    labels.reserve(looks.size());
    for (const BoxLook &look : looks)
        labels.emplace_back(QString::fromUtf16(look.label), font, pixelRatio);
    return labels;
}

} // namespace

// The index is not checked: it must be 0 to 7, so callers that count boxes from 1 subtract one.
const BoxLook &boxLook(std::size_t box)
{
    return boxLooks[box];
}

const BoxLook &trinomialGroupLook(std::size_t group)
{
    // Must be 0 to 9, also unchecked.
    return trinomialLooks[group];
}

// The labels are laid out with m_font, so the class has to declare m_font before m_labels.
LabelFont::LabelFont(LabelSet set)
    : m_set(set)
    , m_font(verdana(12))
    , m_labels(boxLabels(set, m_font, 1))
{
}

// Each set is laid out when it is first painted: the binomial's window never
// lays out the trinomial's labels.
LabelFont &LabelFont::instance(LabelSet set)
{
    if (set == LabelSet::Trinomial) {
        static LabelFont trinomial(LabelSet::Trinomial);
        return trinomial;
    }
    static LabelFont binomial(LabelSet::Binomial);
    return binomial;
}

// Keeps the label sets of the last four pixel ratios used, the least recently used in front. With
// 1, 1.25, 1.5 and 2 stored, asking for 1 moves it to the back, and asking for 3 then drops 1.25.
// A caller still holding a dropped set keeps it alive through its shared pointer.
std::shared_ptr<const BoxLabels> LabelFont::labelsAt(qreal pixelRatio)
{
    constexpr std::size_t kept = 4;
    const auto found = std::find_if(m_sharpLabels.begin(), m_sharpLabels.end(),
                                    [pixelRatio](const auto &entry) { return entry.first == pixelRatio; });
    if (found != m_sharpLabels.end()) {
        auto entry = std::move(*found);
        m_sharpLabels.erase(found);
        m_sharpLabels.push_back(std::move(entry));
    } else {
        if (m_sharpLabels.size() == kept)
            m_sharpLabels.erase(m_sharpLabels.begin());
        m_sharpLabels.emplace_back(pixelRatio, std::make_shared<const BoxLabels>(boxLabels(m_set, m_font, pixelRatio)));
    }
    // Both branches leave the wanted set at the back.
    return m_sharpLabels.back().second;
}
