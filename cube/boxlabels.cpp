// SPDX-License-Identifier: GPL-3.0-or-later
#include "cube/boxlabels.h"

#include "cube/boxcolours.h"
#include "toolkit/verdana.h"

#include <algorithm>

namespace {

constexpr BoxLook boxLooks[8] = {
    {BoxColours::cubeA, u"a³"},   {BoxColours::boxA2B, u"a²b"}, {BoxColours::boxA2B, u"a²b"},
    {BoxColours::boxA2B, u"a²b"}, {BoxColours::boxAB2, u"ab²"}, {BoxColours::boxAB2, u"ab²"},
    {BoxColours::boxAB2, u"ab²"}, {BoxColours::cubeB, u"b³"},
};

BoxLabels boxLabels(const QFont &font, qreal pixelRatio)
{
    BoxLabels labels;
    for (std::size_t box = 0; box < labels.size(); ++box)
        labels[box] = Canvas::Text(QString::fromUtf16(boxLooks[box].label), font, pixelRatio);
    return labels;
}

} // namespace

const BoxLook &boxLook(std::size_t box)
{
    return boxLooks[box];
}

LabelFont::LabelFont()
    : m_font(verdana(12))
    , m_labels(boxLabels(m_font, 1))
{
}

LabelFont &LabelFont::instance()
{
    static LabelFont prepared;
    return prepared;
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
        m_sharpLabels.emplace_back(pixelRatio, std::make_shared<const BoxLabels>(boxLabels(m_font, pixelRatio)));
    }
    return m_sharpLabels.back().second;
}
