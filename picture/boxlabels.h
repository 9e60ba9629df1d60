// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "raster/canvas.h"

#include <QFont>
#include <QRgb>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

struct Identity;

// The labels of the identity's groups of pieces, as LabelFont::labelOf
// finds them.
using BoxLabels = std::vector<Canvas::Text>;

// The label fit test: whether every corner of a label's box shows its
// face's colour, or a unit line on it, in the picture as painted so far.
bool cornersShowTheFace(const Canvas &canvas, std::span<const QPoint> corners, QRgb faceColour, QRgb lineColour);

// The label font, "Verdana" at 9 points (12 pixels at 96 pixels per inch),
// and each group's label with its extent, measured once for the program's
// run and each identity: the font never changes. The labels of the sharp
// picture are laid out for the screen's pixel ratio, once for each ratio met.
class LabelFont
{
public:
    // An identity's labels are laid out when it is first painted: the first
    // window never lays out another's. Identities with the same labels share
    // them; the labels of identities relabelled with terms are kept for the
    // last few only.
    static LabelFont &instance(const Identity &identity);

    const QFont &font() const { return m_font; }
    // Which of the labels a piece of the group carries: in a step of the
    // build the group's own, else the area its pieces show in the finished
    // picture (TermGroup::labelInView).
    static std::size_t labelOf(const Identity &identity, std::size_t group, bool buildStep);
    // Laid out for the view's own pixels: their extents are what the label
    // fit test measures.
    const BoxLabels &labels() const { return m_labels; }
    // Laid out for a finer surface. Shared, so that a painting that holds
    // them keeps them while another painting at another ratio (a picture
    // saved while the view repaints) lays out its own.
    std::shared_ptr<const BoxLabels> labelsAt(qreal pixelRatio);

private:
    explicit LabelFont(const Identity &identity);

    // The labels' texts, groups first: what a font is found by, so that an
    // identity relabelled (a = 2x) gets its own and the same texts share one.
    std::vector<QString> m_texts;
    QFont m_font;
    BoxLabels m_labels;
    // The last few ratios asked for, the newest last: the screen's, the
    // presentation's, a file's.
    std::vector<std::pair<qreal, std::shared_ptr<const BoxLabels>>> m_sharpLabels;
};
