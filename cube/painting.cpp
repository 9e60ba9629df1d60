#include "cube/painting.h"

#include "cube/boxcolours.h"
#include "cube/paintorder.h"
#include "cube/projection.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPolygon>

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

// Paints one box after another into the repaint's picture.
class CubePainter
{
public:
    CubePainter(const TCubeModel &model, QImage &picture, ScreenPoint centre, bool labels)
        : m_model(model)
        , m_picture(picture)
        , m_painter(&picture)
        , m_centre(centre)
        , m_labels(labels)
    {
        // Fills and outlines must read back exactly as painted, or no label
        // would ever pass its fit test.
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        QFont font(QStringLiteral("Verdana"));
        font.setPixelSize(12); // 9 points at 96 pixels per inch
        m_painter.setFont(font);
        m_painter.setPen(QPen(Qt::black, 1));

        const QFontMetrics metrics = m_painter.fontMetrics();
        for (std::size_t box = 0; box < m_labelTexts.size(); ++box) {
            LabelText &label = m_labelTexts[box];
            label.text = QString::fromUtf16(boxLooks[box].label);
            label.width = metrics.horizontalAdvance(label.text);
            label.height = metrics.height();
            label.ascent = metrics.ascent();
        }
    }

    void DrawBox(int box)
    {
        const BoxLook &look = boxLooks[box - 1];
        const std::array<Face, 6> faces = FacesOf(box);
        m_painter.setBrush(QColor(look.colour));
        for (int face : FaceOrder(m_model, box)) {
            const Face &points = faces[std::size_t(face - 1)];
            QPolygon polygon(4);
            for (int corner = 0; corner < 4; ++corner) {
                const ScreenPoint p = ProjectPoint(m_model.point(points[std::size_t(corner)]), m_centre);
                polygon.setPoint(corner, p.x, p.y);
            }
            m_painter.drawPolygon(polygon);
            // Written right after its own face, before the next face is painted.
            writeLabelIfItFits(polygon, look.colour, m_labelTexts[std::size_t(box - 1)]);
        }
    }

private:
    // A box's label and its extent in the label font, measured once a repaint.
    struct LabelText
    {
        QString text;
        int width = 0;
        int height = 0;
        int ascent = 0;
    };

    void writeLabelIfItFits(const QPolygon &face, QRgb colour, const LabelText &label)
    {
        if (!m_labels)
            return;
        // The centre of the projected face: the middle of the diagonal 1-3.
        const int ax = (face.point(0).x() + face.point(2).x()) / 2;
        const int ay = (face.point(0).y() + face.point(2).y()) / 2;
        const int hw = label.width / 2;
        const int hh = label.height / 2;

        // The four corners of the text's box must all show the box colour in
        // the picture as painted so far.
        const QPoint corners[] = {{ax - hw, ay - hh}, {ax + hw, ay + hh}, {ax + hw, ay - hh}, {ax - hw, ay + hh}};
        for (const QPoint &corner : corners)
            if (!showsColour(corner, colour))
                return;
        const QRect cell(ax - hw, ay - hh, label.width, label.height);
        m_painter.fillRect(cell, QColor(colour));
        m_painter.drawText(cell.left(), cell.top() + label.ascent, label.text);
    }

    bool showsColour(QPoint point, QRgb colour) const
    {
        const QImage &picture = m_picture;
        return picture.valid(point) && picture.pixel(point) == (colour | 0xff000000u);
    }

    const TCubeModel &m_model;
    const QImage &m_picture;
    QPainter m_painter;
    const ScreenPoint m_centre;
    const bool m_labels;
    std::array<LabelText, 8> m_labelTexts;
};

} // namespace

void PaintCubeModel(TCubeModel &model, QImage &picture, ScreenPoint centre, const ShownBoxes &shown)
{
    SortDrawOrder(model);
    CubePainter painter(model, picture, centre, shown.labels);
    for (int box : model.drawOrder)
        if (shown.box[std::size_t(box - 1)])
            painter.DrawBox(box);
}
