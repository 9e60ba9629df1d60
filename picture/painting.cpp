// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/painting.h"

#include "geometry/paintorder.h"
#include "geometry/trinomialmodel.h"
#include "identity/catalogue.h"
#include "picture/boxpainter.h"

#include <vector>

namespace {

using cubepainting::CubePainter;

// The eight boxes of (a+b)³: numbered 1..8, each with a label of its own.
struct BinomialBoxes
{
    using Model = TCubeModel;
    static constexpr std::size_t boxCount = 8;
    static constexpr LabelSet labelSet = LabelSet::Binomial;
    // Painted as they always were: the label fit test has always seen them.
    static constexpr bool paintsFartherFaces = true;
    static const TermGroup &look(int box)
    {
        const Identity &cube = binomialCube();
        return cube.groups[std::size_t(cube.groupOf(box))];
    }
    static std::size_t label(int box) { return std::size_t(box - 1); }
    static std::array<Face, 6> faces(int box) { return facesOf(box); }
    static std::array<int, 6> faceOrder(const TCubeModel &model, int box) { return ::faceOrder(model, box); }
};

// The 27 boxes of (a+b+c)³: colour and label are their group's.
struct TrinomialBoxes
{
    using Model = TrinomialModel;
    static constexpr std::size_t boxCount = TrinomialModel::boxCount;
    static constexpr LabelSet labelSet = LabelSet::Trinomial;
    // Only the three nearer faces of each box, which cover its silhouette:
    // 27 boxes, half the fills.
    static constexpr bool paintsFartherFaces = false;
    static const TermGroup &look(int box) { return trinomialCube().groups[std::size_t(label(box))]; }
    static std::size_t label(int box) { return std::size_t(trinomialCube().groupOf(box)); }
    static std::array<Face, 6> faces(int box) { return trinomialFacesOf(box); }
    static std::array<int, 6> faceOrder(const TrinomialModel &model, int box)
    {
        return trinomialFaceOrder(model, box);
    }
};

// The boxes the check list shows, in the model's sorted draw order.
template <typename Scheme>
void paintShownBoxes(const typename Scheme::Model &model, QImage &picture, ScreenPoint centre,
                     const ShownBoxes &shown, FineSurface *fine, const PaintProgress &progress)
{
    CubePainter<Scheme> painter(model, picture, fine, centre, shown);
    std::vector<int> boxes;
    for (int box : model.drawOrder)
        if (shown.box[std::size_t(box - 1)])
            boxes.push_back(box);
    painter.DrawBoxes(boxes, progress);
}

} // namespace

QRgb unitLineColour(QRgb face)
{
    return qRgb(qRed(face) * 55 / 100, qGreen(face) * 55 / 100, qBlue(face) * 55 / 100);
}

void PaintCubeModel(TCubeModel &model, QImage &picture, ScreenPoint centre, const ShownBoxes &shown,
                    FineSurface *fine, const PaintProgress &progress)
{
    sortDrawOrder(model);
    paintShownBoxes<BinomialBoxes>(model, picture, centre, shown, fine, progress);
}

void paintTrinomialModel(TrinomialModel &model, QImage &picture, ScreenPoint centre, const ShownBoxes &shown,
                         FineSurface *fine, const PaintProgress &progress)
{
    sortTrinomialDrawOrder(model);
    paintShownBoxes<TrinomialBoxes>(model, picture, centre, shown, fine, progress);
}
