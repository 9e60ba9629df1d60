// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/picture.h"

#include "geometry/cubemodel.h"
#include "geometry/explosion.h"
#include "geometry/flatmodel.h"
#include "geometry/projection.h"
#include "geometry/unitgrid.h"
#include "geometry/viewcentre.h"
#include "identity/catalogue.h"
#include "picture/finesurface.h"
#include "picture/flatpainting.h"
#include "raster/layoutpixels.h"
#include "textbridge/utf16text.h"
#include "toolkit/verdana.h"

#include <QPainter>

#include <algorithm>

const Identity &PictureScene::shownIdentity() const
{
    return *identity;
}

std::span<const double> PictureScene::summands() const
{
    return std::span<const double>(values).first(std::min(values.size(), shownIdentity().summands.size()));
}

namespace {

bool somethingApart(const PictureScene &scene)
{
    return scene.apart > 0 || std::any_of(scene.arriving.begin(), scene.arriving.end(), [](double d) { return d > 0; });
}

// The flat figure of a formula such as (a+b)², its pieces apart or coming
// in as the scene says.
void paintFlatScene(const PictureScene &scene, std::span<const double> summands, QImage &picture, FineSurface *fine,
                    const PaintProgress &progress, ShownBoxes shown)
{
    const Identity &identity = scene.shownIdentity();
    FlatModel model = buildFlatModel(identity, summands);
    if (somethingApart(scene))
        moveFlatPiecesApart(model, scene.apart, std::span(scene.arriving).first(model.pieces.size()),
                            flatApartScale(scene.apart));
    paintFlatModel(model, identity, picture, viewCentre(picture.width(), picture.height()), shown, fine, progress);
}

// Paints the scene's cube, built, turned and moved apart as the scene says,
// around the view's centre into a picture of the view's size, and onto the
// finer surface if there is one. Where the summands do not allow the
// picture (a summand not above 0; for a difference a not above b) nothing
// is painted.
void paintScene(const PictureScene &scene, QImage &picture, FineSurface *fine, const PaintProgress &progress = {})
{
    const Identity &identity = scene.shownIdentity();
    const std::span<const double> summands = scene.summands();
    const std::vector<double> pieces = identity.edgePiecesOf(summands);
    if (pieces.empty())
        return;
    ShownBoxes shown = scene.shown;
    if (scene.unitSquares && unitSquaresPossible(summands)) {
        double edge = pieces[0];
        for (std::size_t piece = 1; piece < pieces.size(); ++piece)
            edge += pieces[piece];
        shown.unitEdge = int(edge);
    }
    if (identity.picture.model == PictureKind::Model::Flat) {
        paintFlatScene(scene, summands, picture, fine, progress, shown);
        return;
    }
    TCubeModel model = BuildCubeModel(identity.cut, pieces);
    RotateCubeModel(model, scene.zDegrees, scene.yDegrees, scene.xDegrees);
    // The closed cube is not moved at all, not even by nothing.
    if (somethingApart(scene)) {
        std::array<double, Lattice::mostBoxes> distances{};
        for (std::size_t box = 0; box < std::size_t(model.boxCount); ++box)
            distances[box] = scene.apart + scene.arriving[box];
        explodeCubeModel(model, distances, explodedScale(identity.cut.apart, scene.apart));
    }
    PaintCubeModel(model, identity, picture, viewCentre(picture.width(), picture.height()), shown, fine, progress);
}

// Where the summands do not allow the picture and the identity says what
// it needs: the sentence in the middle of the view.
void sayWhatThePictureNeeds(const PictureScene &scene, QPainter &painter, QSize size)
{
    const Identity &identity = scene.shownIdentity();
    if (identity.pictureNeedsText.empty() || !identity.edgePiecesOf(scene.summands()).empty())
        return;
    painter.setPen(QColor(0x33, 0x33, 0x33));
    painter.setFont(verdana(16));
    const QRect area(QPoint(40, 0), size - QSize(80, 0));
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, identityText(identity.pictureNeedsText));
}

void sayWhatThePictureNeeds(const PictureScene &scene, QImage &picture)
{
    QPainter painter(&picture);
    countInLayoutPixels(painter, picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    sayWhatThePictureNeeds(scene, painter, picture.deviceIndependentSize().toSize());
}

// A new picture is white all over: what is not painted shows as the white
// background, and the label fit test relies on it.
QImage whitePicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

} // namespace

CubePicture paintPicture(const PictureScene &scene, QSize size, qreal pixelRatio, const PaintProgress &progress)
{
    CubePicture result;
    result.picture = whitePicture(size);
    if (pixelRatio == 1) {
        paintScene(scene, result.picture, nullptr, progress);
        sayWhatThePictureNeeds(scene, result.picture);
        return result;
    }
    // On a high-density screen (or where the view is drawn larger) the same
    // picture is also painted at the screen's resolution, so that the view
    // does not show an enlarged copy.
    result.sharpPicture = whitePicture(size * pixelRatio);
    result.sharpPicture.setDevicePixelRatio(pixelRatio);
    {
        SharpPictureSurface sharp(result.sharpPicture, scene.shownIdentity());
        paintScene(scene, result.picture, &sharp, progress);
    } // its painter has ended: the sentence below takes one of its own
    sayWhatThePictureNeeds(scene, result.picture);
    sayWhatThePictureNeeds(scene, result.sharpPicture);
    return result;
}

QImage paintCubeVectors(const PictureScene &scene, QSize size, QPainter &painter, VectorLook look)
{
    QImage picture = whitePicture(size);
    VectorSurface vectors(painter, look, scene.shownIdentity());
    paintScene(scene, picture, &vectors);
    sayWhatThePictureNeeds(scene, painter, size);
    return picture;
}
