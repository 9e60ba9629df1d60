// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/flatpainting.h"

#include "geometry/projection.h"
#include "identity/identity.h"
#include "picture/boxlabels.h"
#include "picture/finesurface.h"

#include "raster/canvas.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace {

// Paints the shown pieces of a flat figure in list order, so that a later piece hides what it
// overlaps. Each piece goes through fill, unit lines and label in that order, because the lines go
// only over the fill colour and the label test reads the pixels painted so far. Polygons in the
// picture have rounded corners, while the finer surface gets unrounded ones from a projection of
// the same points at z = 0. Its labels go where the test on the picture placed them.
UnroundedScreenPoint unrounded(double x, double y, ScreenPoint centre)
{
    return projectPointUnrounded(TVec3{x, y, 0}, centre);
}

QPoint pixel(double x, double y, ScreenPoint centre)
{
    const ScreenPoint p = ProjectPoint(TVec3{x, y, 0}, centre);
    return {p.x, p.y};
}

class FlatPainter
{
public:
    FlatPainter(const FlatModel &model, const Identity &identity, QImage &picture, FineSurface *fine,
                ScreenPoint centre, const ShownBoxes &shown)
        : m_model(model)
        , m_identity(identity)
        , m_canvas(picture)
        , m_fine(fine)
        , m_centre(centre)
        , m_shown(shown)
        , m_labelFont(LabelFont::instance(identity))
    {
        m_canvas.setFont(m_labelFont.font());
        m_canvas.setPenColour(qRgb(0, 0, 0));
    }

    // Progress is reported after each piece is done, counting from 1 up to the number of pieces in
    // the list; an empty list gives no call.
    void drawPieces(const std::vector<int> &pieces, const PaintProgress &progress)
    {
        for (std::size_t position = 0; position < pieces.size(); ++position) {
            drawPiece(pieces, position);
            if (progress)
                progress(int(position + 1), int(pieces.size()));
        }
    }

private:
    void drawPiece(const std::vector<int> &pieces, std::size_t position)
    {
        const std::size_t piece = std::size_t(pieces[position]);
        // Pieces are indexed from 0 here, while groupOf counts them from 1: index 2 is asked for
        // as 3.
        const int group = m_shown.groupOf(m_identity, int(piece) + 1);
        const TermGroup &look = m_identity.groups[std::size_t(group)];
        const FlatRectangle &area = m_model.pieces[piece];
        m_canvas.setBrushColour(look.colour);
        const std::array<QPoint, 4> polygon{pixel(area.left, area.top, m_centre), pixel(area.right, area.top, m_centre),
                                            pixel(area.right, area.bottom, m_centre),
                                            pixel(area.left, area.bottom, m_centre)};
        m_canvas.polygon(polygon.data(), int(polygon.size()));
        if (m_fine) {
            // The look comes before the face, which is filled in its colour, and the face before
            // the unit lines, which belong to the face drawn last.
            m_fine->setBoxLook(look);
            m_fine->face({unrounded(area.left, area.top, m_centre), unrounded(area.right, area.top, m_centre),
                          unrounded(area.right, area.bottom, m_centre), unrounded(area.left, area.bottom, m_centre)});
        }
        if (m_shown.unitEdge > 0)
            drawUnitLines(area, look.colour);
        if (m_shown.labels && !look.label.empty())
            writeLabelIfItFits(pieces, position, look.colour,
                               LabelFont::labelOf(m_identity, std::size_t(group), m_shown.buildStep));
    }

    // Across the piece at every whole unit from the figure's corner, over
    // its own colour only.
    void drawUnitLines(const FlatRectangle &area, QRgb colour)
    {
        const QRgb lineColour = unitLineColour(colour);
        const auto line = [&](double x0, double y0, double x1, double y1) {
            const UnroundedScreenPoint from = unrounded(x0, y0, m_centre);
            const UnroundedScreenPoint to = unrounded(x1, y1, m_centre);
            m_canvas.lineOver({from.x, from.y}, {to.x, to.y}, 1, lineColour, colour);
            if (m_fine)
                m_fine->unitLine(from, to, lineColour);
        };
        // Rounding absorbs floating-point error, so that an edge computed as 2.9999999 units from
        // the origin counts as 3 and not as 2.
        const auto unitsTo = [&](double position, double origin) { return std::lround((position - origin) / m_model.unit); };
        // Both edges are left out, since the outline runs there. With originX 0 and unit 10, a
        // piece from 20 to 50 gives k = 3 and 4, so lines at x = 30 and 40; a piece one unit wide
        // gives none.
        for (long k = unitsTo(area.left, m_model.originX) + 1; k < unitsTo(area.right, m_model.originX); ++k) {
            const double x = m_model.originX + double(k) * m_model.unit;
            line(x, area.top, x, area.bottom);
        }
        for (long k = unitsTo(area.top, m_model.originY) + 1; k < unitsTo(area.bottom, m_model.originY); ++k) {
            const double y = m_model.originY + double(k) * m_model.unit;
            line(area.left, y, area.right, y);
        }
    }

    void writeLabelIfItFits(const std::vector<int> &pieces, std::size_t position, QRgb colour, std::size_t labelIndex)
    {
        const Canvas::Text &label = m_labelFont.labels()[labelIndex];
        const FlatRectangle &area = m_model.labelAreas[std::size_t(pieces[position])];
        const QPoint middle = pixel(area.centreX(), area.centreY(), m_centre);
        const int x = middle.x() - label.width / 2;
        const int y = middle.y() - label.height / 2;
        // The four corners of the text's box must show the piece's colour
        // (or a unit line on it) in the picture as painted so far.
        const QRgb faceColour = colour | 0xff000000u;
        // Without unit lines both colours are equal, so the test then accepts the face colour
        // alone.
        const QRgb lineColour = m_shown.unitEdge > 0 ? unitLineColour(colour) | 0xff000000u : faceColour;
        const QPoint corners[] = {{x, y}, {x + label.width, y}, {x, y + label.height}, {x + label.width, y + label.height}};
        if (!cornersShowTheFace(m_canvas, corners, faceColour, lineColour))
            return;
        m_canvas.textOut(x, y, label);
        // The cell is one pixel larger than the label each way to match the corners tested above:
        // a label 20 wide at x = 100 is tested at pixels 100 and 120, and a QRect of width 21
        // spans exactly those.
        if (m_fine && !coveredLater(pieces, position, QRect(x, y, label.width + 1, label.height + 1)))
            m_fine->label(x, y, labelIndex);
    }

    // Whether a piece painted later covers the label's cell whole: a file
    // holds no text nobody sees.
    bool coveredLater(const std::vector<int> &pieces, std::size_t position, const QRect &cell) const
    {
        // The search starts after the piece itself and tests each later piece alone, so a label
        // hidden only by two pieces together still goes to the finer surface.
        return std::any_of(pieces.begin() + std::ptrdiff_t(position + 1), pieces.end(), [&](int later) {
            const FlatRectangle &area = m_model.pieces[std::size_t(later)];
            const QPoint topLeft = pixel(area.left, area.top, m_centre);
            const QPoint bottomRight = pixel(area.right, area.bottom, m_centre);
            // A QRect built from two points includes both, so the pixels of the piece's right and
            // bottom edges count as covered.
            return QRect(topLeft, bottomRight).contains(cell);
        });
    }

    const FlatModel &m_model;
    const Identity &m_identity;
    Canvas m_canvas;
    FineSurface *const m_fine;
    const ScreenPoint m_centre;
    // Held by reference, like the model and the identity, so all three must outlive the painter.
    const ShownBoxes &m_shown;
    LabelFont &m_labelFont;
};

} // namespace

void paintFlatModel(const FlatModel &model, const Identity &identity, QImage &picture, ScreenPoint centre,
                    const ShownBoxes &shown, FineSurface *fine, const PaintProgress &progress)
{
    // Indices are collected in ascending order, which becomes the painting order. shown.box is
    // read for every piece of the model and so needs an entry for each.
    std::vector<int> pieces;
    for (std::size_t piece = 0; piece < model.pieces.size(); ++piece)
        if (shown.box[piece])
            pieces.push_back(int(piece));
    FlatPainter painter(model, identity, picture, fine, centre, shown);
    painter.drawPieces(pieces, progress);
}
