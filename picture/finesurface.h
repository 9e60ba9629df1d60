// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "geometry/projection.h"
#include "identity/identity.h"
#include "picture/boxlabels.h"
#include "picture/hatching.h"

#include <QPolygonF>
#include <QRgb>

#include <array>
#include <optional>

class QImage;
class QPainter;

// The cube painted a second time, finer than the view's pixels, by the same
// painter in the same order: into the sharp picture of a high-density screen,
// or as vectors for an SVG file, a PDF or a printer. It gets the faces and
// lines from their unrounded positions in the view's pixels, and each label
// where the label fit test placed it on the view's own picture.
class FineSurface
{
public:
    virtual ~FineSurface() = default;

    // The colour (and, on a copy in black and white, the lines) of the
    // group whose faces come next.
    virtual void setBoxLook(const TermGroup &group) = 0;
    // A face filled in the box colour, with an outline one view pixel wide.
    virtual void face(const std::array<UnroundedScreenPoint, 4> &corners) = 0;
    // A line between two unit squares of the face drawn last, over its colour only.
    virtual void unitLine(UnroundedScreenPoint from, UnroundedScreenPoint to, QRgb colour) = 0;
    // A label (LabelFont::labelOf) on a cell of its piece's colour whose
    // top-left corner is the view's pixel (x, y).
    virtual void label(int x, int y, std::size_t labelIndex) = 0;
};

// The picture at the screen's device pixel ratio, in the picture's pixels.
class SharpPictureSurface final : public FineSurface
{
public:
    SharpPictureSurface(QImage &sharpPicture, const Identity &identity);

    void setBoxLook(const TermGroup &group) override;
    void face(const std::array<UnroundedScreenPoint, 4> &corners) override;
    void unitLine(UnroundedScreenPoint from, UnroundedScreenPoint to, QRgb colour) override;
    void label(int x, int y, std::size_t labelIndex) override;

private:
    QPointF devicePoint(UnroundedScreenPoint p) const;

    Canvas m_canvas;
    qreal m_pixelRatio = 1;
    int m_outlineWidth = 1;
    int m_unitLineWidth = 1;
    QRgb m_boxColour = 0;
    const std::shared_ptr<const BoxLabels> m_labels;
};

// Vectors through a painter whose coordinates are the view's: the point
// (x, y) is the view pixel's top-left corner, so a whole view spans its size.
// The faces are the outlines of the sharp picture exactly (the same band one
// view pixel wide), the unit lines half a view pixel wide as there, the
// labels text in the label font.
class VectorSurface final : public FineSurface
{
public:
    VectorSurface(QPainter &painter, VectorLook look, const Identity &identity);
    ~VectorSurface() override;

    void setBoxLook(const TermGroup &group) override;
    void face(const std::array<UnroundedScreenPoint, 4> &corners) override;
    void unitLine(UnroundedScreenPoint from, UnroundedScreenPoint to, QRgb colour) override;
    void label(int x, int y, std::size_t labelIndex) override;

private:
    QPainter &m_painter;
    const VectorLook m_look;
    const LabelFont &m_labelFont;
    QRgb m_boxColour = 0;
    std::span<const int> m_hatching;
    QPolygonF m_lastFill; // where unit lines may go
};
