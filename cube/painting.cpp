// SPDX-License-Identifier: GPL-3.0-or-later
#include "cube/painting.h"

#include "cube/boxcolours.h"
#include "cube/paintorder.h"
#include "cube/projection.h"
#include "cube/unitgrid.h"

#include "toolkit/canvas.h"
#include "toolkit/verdana.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>

#include <algorithm>
#include <optional>

namespace {

struct BoxLook
{
    QRgb colour;
    const char16_t *label;
};

constexpr BoxLook boxLooks[8] = {
    {BoxColours::cubeA, u"a³"},   {BoxColours::boxA2B, u"a²b"}, {BoxColours::boxA2B, u"a²b"},
    {BoxColours::boxA2B, u"a²b"}, {BoxColours::boxAB2, u"ab²"}, {BoxColours::boxAB2, u"ab²"},
    {BoxColours::boxAB2, u"ab²"}, {BoxColours::cubeB, u"b³"},
};

using BoxLabels = std::array<Canvas::Text, 8>;

BoxLabels boxLabels(const QFont &font, qreal pixelRatio)
{
    BoxLabels labels;
    for (std::size_t box = 0; box < labels.size(); ++box)
        labels[box] = Canvas::Text(QString::fromUtf16(boxLooks[box].label), font, pixelRatio);
    return labels;
}

// The label font, "Verdana" at 9 points (12 pixels at 96 pixels per inch),
// and each box's label with half its extent, measured once for the program's
// run: the font never changes. The labels of the sharp picture are laid out
// for the screen's pixel ratio, once for each ratio met.
struct LabelFont
{
    LabelFont()
        : font(verdana(12))
        , labels(boxLabels(font, 1))
    {
    }

    static LabelFont &instance()
    {
        static LabelFont prepared;
        return prepared;
    }

    const BoxLabels &labelsAt(qreal pixelRatio)
    {
        if (pixelRatio == 1)
            return labels;
        if (!sharpLabels || sharpRatio != pixelRatio) {
            sharpLabels = boxLabels(font, pixelRatio);
            sharpRatio = pixelRatio;
        }
        return *sharpLabels;
    }

    QFont font;
    BoxLabels labels;
    std::optional<BoxLabels> sharpLabels; // those for sharpRatio
    qreal sharpRatio = 1;
};

// Paints one box after another into the repaint's picture and, on a
// high-density screen, into its sharp copy.
class CubePainter
{
public:
    CubePainter(const TCubeModel &model, QImage &picture, QImage *sharpPicture, ScreenPoint centre,
                const ShownBoxes &shown)
        : m_model(model)
        , m_canvas(picture)
        , m_centre(centre)
        , m_labels(shown.labels)
        , m_unitEdge(shown.unitEdge)
        , m_labelFont(LabelFont::instance())
    {
        m_canvas.setFont(m_labelFont.font);
        m_canvas.setPenColour(qRgb(0, 0, 0));
        if (sharpPicture) {
            m_sharpCanvas.emplace(*sharpPicture);
            m_sharpCanvas->setFont(m_labelFont.font);
            m_sharpCanvas->setPenColour(qRgb(0, 0, 0));
            m_pixelRatio = sharpPicture->devicePixelRatio();
            m_sharpOutlineWidth = std::max(1, qRound(m_pixelRatio));
            m_sharpLabels = &m_labelFont.labelsAt(m_pixelRatio);
            m_sharpUnitLineWidth = std::max(1, qRound(m_pixelRatio / 2));
        }
    }

    void DrawBox(int box)
    {
        const BoxLook &look = boxLooks[box - 1];
        const std::array<Face, 6> faces = facesOf(box);
        m_canvas.setBrushColour(look.colour);
        if (m_sharpCanvas)
            m_sharpCanvas->setBrushColour(look.colour);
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
            // the sharp picture, which nobody reads, skips them.
            const bool nearerFace = position >= order.size() / 2;
            if (m_sharpCanvas && nearerFace)
                drawSharpFace(box, points);
            if (m_unitEdge > 0)
                drawUnitLines(box, points, look.colour, nearerFace);
            // Written right after its own face, before the next face is painted.
            writeLabelIfItFits(polygon, look.colour, std::size_t(box - 1));
        }
    }

private:
    // The face from its unrounded corners, scaled to the screen's pixels:
    // the picture's pixel x spans x .. x + 1 and so ratio x .. ratio (x + 1)
    // on the screen; the canvas counts a pixel by its centre.
    void drawSharpFace(int box, const Face &points)
    {
        std::array<QPointF, 4> polygon;
        for (std::size_t corner = 0; corner < polygon.size(); ++corner)
            polygon[corner] = sharpPoint(m_model.boxPoint(box, points[corner]));
        m_sharpCanvas->finePolygon(polygon.data(), int(polygon.size()), m_sharpOutlineWidth);
    }

    QPointF sharpPoint(const TVec3 &point) const
    {
        const UnroundedScreenPoint p = projectPointUnrounded(point, m_centre);
        return {m_pixelRatio * (p.x + 0.5) - 0.5, m_pixelRatio * (p.y + 0.5) - 0.5};
    }

    static QPointF viewPoint(const UnroundedScreenPoint &p) { return {p.x, p.y}; }

    // Over the face's own colour only, so that the lines stop at its outline
    // and never touch another box. The sharp picture gets them on the faces
    // it paints, the three nearer ones.
    void drawUnitLines(int box, const Face &points, QRgb colour, bool nearerFace)
    {
        const FaceGrid grid = faceGrid(m_model, box, points, m_unitEdge);
        const QRgb lineColour = unitLineColour(colour);
        for (int i = 0; i < grid.count; ++i) {
            const GridLine &line = grid.lines[std::size_t(i)];
            m_canvas.lineOver(viewPoint(projectPointUnrounded(line.from, m_centre)),
                              viewPoint(projectPointUnrounded(line.to, m_centre)), 1, lineColour, colour);
            if (m_sharpCanvas && nearerFace)
                m_sharpCanvas->lineOver(sharpPoint(line.from), sharpPoint(line.to), m_sharpUnitLineWidth, lineColour,
                                        colour);
        }
    }

    void writeLabelIfItFits(const std::array<QPoint, 4> &face, QRgb colour, std::size_t box)
    {
        if (!m_labels)
            return;
        const Canvas::Text &label = m_labelFont.labels[box];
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
        // Where the test placed it, in the sharp picture's own coordinates.
        if (m_sharpCanvas)
            m_sharpCanvas->textOut(ax - hw, ay - hh, (*m_sharpLabels)[box]);
    }

    const TCubeModel &m_model;
    Canvas m_canvas;
    std::optional<Canvas> m_sharpCanvas;
    qreal m_pixelRatio = 1;
    int m_sharpOutlineWidth = 1;
    int m_sharpUnitLineWidth = 1;
    const BoxLabels *m_sharpLabels = nullptr;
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
                    QImage *sharpPicture)
{
    sortDrawOrder(model);
    CubePainter painter(model, picture, sharpPicture, centre, shown);
    for (int box : model.drawOrder)
        if (shown.box[std::size_t(box - 1)])
            painter.DrawBox(box);
}
