// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/boxlabels.h"

#include "identity/identity.h"
#include "textbridge/utf16text.h"
#include "toolkit/verdana.h"

#include <algorithm>

namespace {

// Each group's label in the groups' order, then the other label of each
// group whose pieces show only part of it in the finished picture.
BoxLabels groupLabels(const Identity &identity, const QFont &font, qreal pixelRatio)
{
    BoxLabels labels;
    labels.reserve(identity.groups.size());
    for (const TermGroup &group : identity.groups)
        labels.emplace_back(qStringOf(group.label), font, pixelRatio);
    for (const TermGroup &group : identity.groups)
        if (!group.inViewLabel.empty())
            labels.emplace_back(qStringOf(group.inViewLabel), font, pixelRatio);
    return labels;
}

} // namespace

LabelFont::LabelFont(const Identity &identity)
    : m_identity(identity)
    , m_font(verdana(12))
    , m_labels(groupLabels(identity, m_font, 1))
{
}

bool cornersShowTheFace(const Canvas &canvas, std::span<const QPoint> corners, QRgb faceColour, QRgb lineColour)
{
    return std::all_of(corners.begin(), corners.end(), [&](const QPoint &corner) {
        const QRgb shown = canvas.pixel(corner.x(), corner.y());
        return shown == faceColour || shown == lineColour;
    });
}

std::size_t LabelFont::labelOf(const Identity &identity, std::size_t group, bool buildStep)
{
    if (buildStep || identity.groups[group].inViewLabel.empty())
        return group;
    const auto before = identity.groups.begin() + std::ptrdiff_t(group);
    return identity.groups.size()
           + std::size_t(std::count_if(identity.groups.begin(), before,
                                       [](const TermGroup &other) { return !other.inViewLabel.empty(); }));
}

LabelFont &LabelFont::instance(const Identity &identity)
{
    // Few identities, each laid out once; the fonts live for the program's run.
    static std::vector<std::unique_ptr<LabelFont>> fonts;
    for (const std::unique_ptr<LabelFont> &font : fonts)
        if (&font->m_identity == &identity)
            return *font;
    fonts.push_back(std::unique_ptr<LabelFont>(new LabelFont(identity)));
    return *fonts.back();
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
        m_sharpLabels.emplace_back(pixelRatio, std::make_shared<const BoxLabels>(groupLabels(m_identity, m_font, pixelRatio)));
    }
    return m_sharpLabels.back().second;
}
