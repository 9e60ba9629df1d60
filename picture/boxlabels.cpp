// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/boxlabels.h"

#include "identity/catalogue.h"
#include "toolkit/verdana.h"

#include <algorithm>

namespace {

QString textOf(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

// The binomial's boxes each have a label of their own, in box order; the
// trinomial's boxes share their group's.
BoxLabels boxLabels(LabelSet set, const QFont &font, qreal pixelRatio)
{
    BoxLabels labels;
    if (set == LabelSet::Binomial) {
        const Identity &cube = binomialCube();
        for (int box = 1; box <= cube.boxCount(); ++box)
            labels.emplace_back(textOf(cube.groups[std::size_t(cube.groupOf(box))].label), font, pixelRatio);
    } else {
        for (const TermGroup &group : trinomialCube().groups)
            labels.emplace_back(textOf(group.label), font, pixelRatio);
    }
    return labels;
}

} // namespace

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
    return m_sharpLabels.back().second;
}
