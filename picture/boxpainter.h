// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The painter of every identity's cube: for the painting function only
// (painting.cpp), not for its callers.

#include "geometry/paintorder.h"
#include "geometry/projection.h"
#include "geometry/unitgrid.h"
#include "identity/identity.h"
#include "picture/boxlabels.h"
#include "picture/finesurface.h"
#include "picture/painting.h"

#include "raster/canvas.h"

#include <QImage>

#include <algorithm>
#include <vector>

namespace cubepainting {

// The outline of a box on the screen: the convex hull of its corners, in
// the view's continuous coordinates, counter-clockwise (monotone chain).
class Silhouette
{
public:
    void build(std::array<QPointF, 24> points)
    {
        std::sort(points.begin(), points.end(),
                  [](const QPointF &p, const QPointF &q) { return p.x() < q.x() || (p.x() == q.x() && p.y() < q.y()); });
        m_count = 0;
        for (int pass = 0; pass < 2; ++pass) {
            const int start = m_count;
            for (const QPointF &p : points) {
                while (m_count >= start + 2 && cross(m_hull[m_count - 2], m_hull[m_count - 1], p) <= 0)
                    --m_count;
                m_hull[std::size_t(m_count++)] = p;
            }
            --m_count; // the last point is the next chain's first
            std::reverse(points.begin(), points.end());
        }
    }

    // Whether the point lies within the outline or on it.
    bool contains(QPointF p) const
    {
        if (m_count < 3)
            return false;
        for (int i = 0; i < m_count; ++i)
            if (cross(m_hull[std::size_t(i)], m_hull[std::size_t((i + 1) % m_count)], p) < 0)
                return false;
        return true;
    }

private:
    static double cross(QPointF o, QPointF a, QPointF b)
    {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    }

    std::array<QPointF, 49> m_hull{};
    int m_count = 0;
};

// Paints one box after another into the repaint's picture and, where there
// is one, onto a finer surface: each box in the colour of its group, with
// its group's label, the faces its model's cut paints.
class CubePainter
{
public:
    CubePainter(const TCubeModel &model, const Identity &identity, QImage &picture, FineSurface *fine,
                ScreenPoint centre, const ShownBoxes &shown)
        : m_model(model)
        , m_identity(identity)
        , m_canvas(picture)
        , m_fine(fine)
        , m_centre(centre)
        , m_labels(shown.labels)
        , m_unitEdge(shown.unitEdge)
        , m_shown(shown)
        , m_labelFont(LabelFont::instance(identity))
    {
        m_canvas.setFont(m_labelFont.font());
        m_canvas.setPenColour(qRgb(0, 0, 0));
    }

    // The boxes to be painted, in order. The finer surface gets no label
    // that its own box or a box painted later covers whole: a vector file
    // holds no text nobody sees.
    void DrawBoxes(const std::vector<int> &boxes, const PaintProgress &progress)
    {
        if (m_fine && m_labels)
            for (int box : boxes)
                m_silhouettes[std::size_t(box - 1)].build(silhouetteCorners(box));
        for (std::size_t position = 0; position < boxes.size(); ++position) {
            m_coveringBoxes.assign(boxes.begin() + std::ptrdiff_t(position), boxes.end());
            DrawBox(boxes[position]);
            if (progress)
                progress(int(position + 1), int(boxes.size()));
        }
    }

private:
    void DrawBox(int box)
    {
        const std::size_t group = std::size_t(m_shown.groupOf(m_identity, box));
        const TermGroup &look = m_identity.groups[group];
        const std::array<Face, 6> faces = m_model.lattice.faces(box);
        m_canvas.setBrushColour(look.colour);
        if (m_fine)
            m_fine->setBoxLook(look);
        const std::array<int, 6> order = faceOrder(m_model, box);
        for (std::size_t position = 0; position < order.size(); ++position) {
            const bool nearerFace = position >= order.size() / 2;
            if (!nearerFace && !m_model.cut.paintsFartherFaces)
                continue;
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
            if (m_fine && nearerFace)
                drawFineFace(box, points);
            if (m_unitEdge > 0)
                drawUnitLines(box, points, look.colour, nearerFace);
            // Written right after its own face, before the next face is painted.
            writeLabelIfItFits(polygon, look.colour, LabelFont::labelOf(m_identity, group, m_shown.buildStep), nearerFace);
        }
    }

    UnroundedScreenPoint unrounded(int box, int point) const
    {
        return projectPointUnrounded(m_model.boxPoint(box, point), m_centre);
    }

    std::array<QPointF, 24> silhouetteCorners(int box) const
    {
        const std::array<Face, 6> faces = m_model.lattice.faces(box);
        std::array<QPointF, 24> corners;
        for (std::size_t face = 0; face < faces.size(); ++face)
            for (std::size_t corner = 0; corner < 4; ++corner) {
                const UnroundedScreenPoint p = unrounded(box, faces[face][corner]);
                corners[face * 4 + corner] = {p.x + 0.5, p.y + 0.5};
            }
        return corners;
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

    void writeLabelIfItFits(const std::array<QPoint, 4> &face, QRgb colour, std::size_t labelIndex, bool nearerFace)
    {
        if (!m_labels)
            return;
        const Canvas::Text &label = m_labelFont.labels()[labelIndex];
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
        if (!cornersShowTheFace(m_canvas, corners, faceColour, lineColour))
            return;
        m_canvas.textOut(ax - hw, ay - hh, label);
        // Where the test placed it; not where the box's own nearer faces or
        // a box painted later will cover it whole.
        if (m_fine && !coveredLater(ax - hw, ay - hh, label, nearerFace))
            m_fine->label(ax - hw, ay - hh, labelIndex);
    }

    // Whether the label's cell, pixels x .. x + width - 1, lies within the
    // outline of a box still to come, which its three nearer faces fill, or
    // of its own box where the label is on a farther face.
    bool coveredLater(int x, int y, const Canvas::Text &label, bool onNearerFace) const
    {
        const QPointF corners[] = {{qreal(x), qreal(y)},
                                   {qreal(x + label.width), qreal(y)},
                                   {qreal(x), qreal(y + label.height)},
                                   {qreal(x + label.width), qreal(y + label.height)}};
        const auto covers = [&](int box) {
            const Silhouette &silhouette = m_silhouettes[std::size_t(box - 1)];
            return std::all_of(std::begin(corners), std::end(corners),
                               [&](QPointF corner) { return silhouette.contains(corner); });
        };
        // The first of the covering boxes is the label's own.
        return std::any_of(m_coveringBoxes.begin() + (onNearerFace ? 1 : 0), m_coveringBoxes.end(), covers);
    }

    const TCubeModel &m_model;
    const Identity &m_identity;
    Canvas m_canvas;
    FineSurface *const m_fine;
    // Of every box painted, where the finer surface gets labels; the box
    // being painted and those after it.
    std::array<Silhouette, Lattice::mostBoxes> m_silhouettes;
    std::vector<int> m_coveringBoxes;
    const ScreenPoint m_centre;
    const bool m_labels;
    const int m_unitEdge;
    const ShownBoxes &m_shown;
    LabelFont &m_labelFont;
};

} // namespace cubepainting
