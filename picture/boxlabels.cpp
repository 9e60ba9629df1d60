// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/boxlabels.h"

#include "identity/catalogue.h"
#include "identity/identity.h"
#include "textbridge/utf16text.h"
#include "toolkit/verdana.h"

#include <algorithm>

namespace {

// The texts of the labels in their order: each group's, then the in-view
// ones.
std::vector<QString> labelTexts(const Identity &identity)
{
    // The order is what labelOf() counts on. With four groups of which 1 and 2 have an in-view
    // label, texts 0 to 3 are the groups' own and 4 and 5 the in-view ones.
    std::vector<QString> texts;
    for (const TermGroup &group : identity.groups)
        texts.push_back(qStringOf(group.label));
    for (const TermGroup &group : identity.groups)
        if (!group.inViewLabel.empty())
            texts.push_back(qStringOf(group.inViewLabel));
    return texts;
}

// Each group's label in the groups' order, then the other label of each
// group whose pieces show only part of it in the finished picture.
BoxLabels groupLabels(const std::vector<QString> &texts, const QFont &font, qreal pixelRatio)
{
    BoxLabels labels;
    labels.reserve(texts.size());
    for (const QString &text : texts)
        labels.emplace_back(text, font, pixelRatio);
    return labels;
}

} // namespace

// m_texts and m_font must stay declared before m_labels, whose initialiser reads them.
LabelFont::LabelFont(const Identity &identity)
    : m_texts(labelTexts(identity))
    , m_font(verdana(12))
    , m_labels(groupLabels(m_texts, m_font, 1))
{
}

// Colours are compared exactly, so a corner on a blended pixel fails. No corners at all count as a
// fit.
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
    // Counts the in-view labels before this group. In the example of four groups, group 2 has one
    // before it and gets 4 + 1 = 5.
    const auto before = identity.groups.begin() + std::ptrdiff_t(group);
    return identity.groups.size()
           + std::size_t(std::count_if(identity.groups.begin(), before,
                                       [](const TermGroup &other) { return !other.inViewLabel.empty(); }));
}

LabelFont &LabelFont::instance(const Identity &identity)
{
    // The catalogue's few identities, each laid out once, live for the
    // program's run; of others (relabelled with terms) the last few.
    static std::vector<std::unique_ptr<LabelFont>> fonts;
    static std::vector<std::unique_ptr<LabelFont>> others;
    constexpr std::size_t keptOthers = 4;
    const std::vector<QString> texts = labelTexts(identity);
    // Found by texts, not by identity. A hit moves nothing, so the others are dropped in the order
    // they were made.
    for (auto *kept : {&fonts, &others})
        for (const std::unique_ptr<LabelFont> &font : *kept)
            if (font->m_texts == texts)
                return *font;
    const auto &entries = catalogue();
    // Compared by address: a copy of a catalogue entry counts as one of the others.
    const bool ofTheCatalogue = std::find(entries.begin(), entries.end(), &identity) != entries.end();
    auto &kept = ofTheCatalogue ? fonts : others;
    // Makes room before adding, so at most four stay. A reference to the dropped font ends here.
    if (!ofTheCatalogue && others.size() == keptOthers)
        others.erase(others.begin());
    // std::make_unique could not reach the private constructor.
    kept.push_back(std::unique_ptr<LabelFont>(new LabelFont(identity)));
    return *kept.back();
}

// Keeps the four ratios used last. After 1, 2, 3 and 1.5, asking for 1 again moves it to the end,
// and a new ratio 4 then drops 2.
std::shared_ptr<const BoxLabels> LabelFont::labelsAt(qreal pixelRatio)
{
    constexpr std::size_t kept = 4;
    const auto found = std::find_if(m_sharpLabels.begin(), m_sharpLabels.end(),
                                    [pixelRatio](const auto &entry) { return entry.first == pixelRatio; });
    if (found != m_sharpLabels.end()) {
        // Moved out before the erase, which shifts later entries over this place.
        auto entry = std::move(*found);
        m_sharpLabels.erase(found);
        m_sharpLabels.push_back(std::move(entry));
    } else {
        if (m_sharpLabels.size() == kept)
            m_sharpLabels.erase(m_sharpLabels.begin());
        m_sharpLabels.emplace_back(pixelRatio, std::make_shared<const BoxLabels>(groupLabels(m_texts, m_font, pixelRatio)));
    }
    // Both branches leave the wanted entry last.
    return m_sharpLabels.back().second;
}
