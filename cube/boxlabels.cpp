// SPDX-License-Identifier: GPL-3.0-or-later
#include "cube/boxlabels.h"

#include "cube/boxcolours.h"
#include "toolkit/verdana.h"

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

const BoxLabels &LabelFont::labelsAt(qreal pixelRatio)
{
    if (pixelRatio == 1)
        return m_labels;
    if (!m_sharpLabels || m_sharpRatio != pixelRatio) {
        m_sharpLabels = boxLabels(m_font, pixelRatio);
        m_sharpRatio = pixelRatio;
    }
    return *m_sharpLabels;
}
