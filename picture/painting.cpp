// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/painting.h"

#include "identity/identity.h"

#include "geometry/paintorder.h"
#include "picture/boxpainter.h"

#include <vector>

// Darkens a face colour for its unit lines and paints the cube's shown boxes from back to front.
// PaintCubeModel() sorts the model before it reads the order, and the painter gets the boxes in
// that order.
QRgb unitLineColour(QRgb face)
{
    return qRgb(qRed(face) * 55 / 100, qGreen(face) * 55 / 100, qBlue(face) * 55 / 100);
}

void PaintCubeModel(TCubeModel &model, const Identity &identity, QImage &picture, ScreenPoint centre,
                    const ShownBoxes &shown, FineSurface *fine, const PaintProgress &progress)
{
    sortDrawOrder(model);
    // The boxes the check list shows, in the sorted draw order.
    std::vector<int> boxes;
    for (int box : model.order())
        if (shown.box[std::size_t(box - 1)])
            boxes.push_back(box);
    cubepainting::CubePainter painter(model, identity, picture, fine, centre, shown);
    painter.DrawBoxes(boxes, progress);
}

int ShownBoxes::groupOf(const Identity &identity, int box) const
{
    // Box numbers start at 1, array places at 0; a −1 here falls through to the identity's own
    // group.
    const int shownAs = group[std::size_t(box - 1)];
    return shownAs >= 0 ? shownAs : identity.groupOf(box);
}
