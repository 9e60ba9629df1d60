// SPDX-License-Identifier: GPL-3.0-or-later
#include "cube/painting.h"

#include "cube/boxlabels.h"
#include "cube/finesurface.h"
#include "cube/paintorder.h"
#include "cube/projection.h"
#include "cube/unitgrid.h"

#include "toolkit/canvas.h"

#include <QImage>

#include <algorithm>

namespace {

// Paints one box after another into the repaint's picture and, where there
// is one, onto a finer surface.
class CubePainter
{
public:
    CubePainter(const TCubeModel &model, QImage &picture, FineSurface *fine, ScreenPoint centre,
                const ShownBoxes &shown)
        : m_model(model)
        , m_canvas(picture)
        , m_fine(fine)
        , m_centre(centre)
        , m_labels(shown.labels)
        , m_unitEdge(shown.unitEdge)
        , m_labelFont(LabelFont::instance())
    {
        m_canvas.setFont(m_labelFont.font());
        m_canvas.setPenColour(qRgb(0, 0, 0));
    }

    void DrawBox(int box)
    {
        const BoxLook &look = boxLook(std::size_t(box - 1));
        const std::array<Face, 6> faces = facesOf(box);
        m_canvas.setBrushColour(look.colour);
        if (m_fine)
            m_fine->setBoxColour(look.colour);
        const std::array<int, 6> order = faceOrder(m_model, box);
        for (std::size_t position = 0; position < order.size(); ++position) {
            const Face &points = faces[std::size_t(order[position] - 1)];
            std::array<QPoint, 4> polygon;
            for (std::size_t corner = 0; corner < polygon.size(); ++corner) {
                const ScreenPoint p = ProjectPoint(m_model.boxPoint(box, points[corner]), m_centre);
                polygon[corner] = QPoint(p.x, p.y);
            }
            m_canvas.polygon(polygon.data(), int(polygon.size()));
            // The three farther faces of a box lie within its silhouette,
            // which its three nearer faces cover entirely, fill and outline:
            // the finer surface, which nobody reads, skips them.
            const bool nearerFace = position >= order.size() / 2;
            if (m_fine && nearerFace)
                drawFineFace(box, points);
            if (m_unitEdge > 0)
                drawUnitLines(box, points, look.colour, nearerFace);
            // Written right after its own face, before the next face is painted.
            writeLabelIfItFits(polygon, look.colour, std::size_t(box - 1));
        }
    }

private:
    UnroundedScreenPoint unrounded(int box, int point) const
    {
        return projectPointUnrounded(m_model.boxPoint(box, point), m_centre);
    }

    void drawFineFace(int box, const Face &points)
    {
        std::array<UnroundedScreenPoint, 4> corners;
        for (std::size_t corner = 0; corner < corners.size(); ++corner)
            corners[corner] = unrounded(box, points[corner]);
        m_fine->face(corners);
    }

    static QPointF viewPoint(const UnroundedScreenPoint &p) { return {p.x, p.y}; }

    // Over the face's own colour only, so that the lines stop at its outline
    // and never touch another box. The finer surface gets them on the faces
    // it paints, the three nearer ones.
    void drawUnitLines(int box, const Face &points, QRgb colour, bool nearerFace)
    {
        const FaceGrid grid = faceGrid(m_model, box, points, m_unitEdge);
        const QRgb lineColour = unitLineColour(colour);
        for (int i = 0; i < grid.count; ++i) {
            const GridLine &line = grid.lines[std::size_t(i)];
            const UnroundedScreenPoint from = projectPointUnrounded(line.from, m_centre);
            const UnroundedScreenPoint to = projectPointUnrounded(line.to, m_centre);
            m_canvas.lineOver(viewPoint(from), viewPoint(to), 1, lineColour, colour);
            if (m_fine && nearerFace)
                m_fine->unitLine(from, to, lineColour);
        }
    }

    void writeLabelIfItFits(const std::array<QPoint, 4> &face, QRgb colour, std::size_t box)
    {
        if (!m_labels)
            return;
        const Canvas::Text &label = m_labelFont.labels()[box];
        // The centre of the projected face: the middle of the diagonal 1-3.
        const int ax = (face[0].x() + face[2].x()) / 2;
        const int ay = (face[0].y() + face[2].y()) / 2;
        const int hw = label.width / 2;
        const int hh = label.height / 2;

        // The four corners of the text's box must all show the box colour in
        // the picture as painted so far. The unit lines count as the colour
        // they lie on: with or without them, a label shows in the same places.
        const QRgb faceColour = colour | 0xff000000u;
        const QRgb lineColour = m_unitEdge > 0 ? unitLineColour(colour) | 0xff000000u : faceColour;
        const QPoint corners[] = {{ax - hw, ay - hh}, {ax + hw, ay + hh}, {ax + hw, ay - hh}, {ax - hw, ay + hh}};
        for (const QPoint &corner : corners) {
            const QRgb shown = m_canvas.pixel(corner.x(), corner.y());
            if (shown != faceColour && shown != lineColour)
                return;
        }
        m_canvas.textOut(ax - hw, ay - hh, label);
        // Where the test placed it.
        if (m_fine)
            m_fine->label(ax - hw, ay - hh, box);
    }

    const TCubeModel &m_model;
    Canvas m_canvas;
    FineSurface *const m_fine;
    const ScreenPoint m_centre;
    const bool m_labels;
    const int m_unitEdge;
    LabelFont &m_labelFont;
};

} // namespace

QRgb unitLineColour(QRgb face)
{
    return qRgb(qRed(face) * 55 / 100, qGreen(face) * 55 / 100, qBlue(face) * 55 / 100);
}

void PaintCubeModel(TCubeModel &model, QImage &picture, ScreenPoint centre, const ShownBoxes &shown,
                    FineSurface *fine)
{
    sortDrawOrder(model);
    CubePainter painter(model, picture, fine, centre, shown);
    for (int box : model.drawOrder)
        if (shown.box[std::size_t(box - 1)])
            painter.DrawBox(box);
}
