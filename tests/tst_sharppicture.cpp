// SPDX-License-Identifier: GPL-3.0-or-later
// The sharp picture for high-density screens: the view's picture drawn finer,
// compared with the picture of the view's size pixel by pixel.

#include "geometry/paintorder.h"
#include "geometry/projection.h"
#include "identity/catalogue.h"
#include "picture/picture.h"
#include "toolkit/verdana.h"

#include <QImage>
#include <QLineF>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr QSize viewSize(693, 660);
constexpr QRgb black = 0xff000000u;

// The pixels of `mask` grown by `radius` in every direction.
std::vector<bool> grown(const std::vector<bool> &mask, int width, int height, int radius)
{
    std::vector<bool> result(mask.size(), false);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!mask[std::size_t(y * width + x)])
                continue;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx) {
                    const int gx = x + dx, gy = y + dy;
                    if (gx >= 0 && gy >= 0 && gx < width && gy < height)
                        result[std::size_t(gy * width + gx)] = true;
                }
        }
    return result;
}

std::vector<bool> where(const QImage &picture, const auto &test)
{
    std::vector<bool> mask(std::size_t(picture.width() * picture.height()));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            mask[std::size_t(y * picture.width() + x)] = test(x, y);
    return mask;
}

// The edges of every face of the scene, on the sharp picture: the
// picture's pixel x spans ratio x .. ratio (x + 1) there.
std::vector<QLineF> faceEdges(const PictureScene &scene, qreal ratio)
{
    const double summands[] = {scene.values[0], scene.values[1]};
    TCubeModel model = BuildCubeModel(binomialCube().cut, summands);
    RotateCubeModel(model, scene.zDegrees, scene.yDegrees, scene.xDegrees);
    const ScreenPoint centre = viewCentre(viewSize.width(), viewSize.height());
    std::vector<QLineF> edges;
    for (int box = 1; box <= 8; ++box)
        for (const Face &face : model.lattice.faces(box))
            for (std::size_t corner = 0; corner < 4; ++corner) {
                const auto from = projectPointUnrounded(model.point(face[corner]), centre);
                const auto to = projectPointUnrounded(model.point(face[(corner + 1) % 4]), centre);
                edges.emplace_back(ratio * (from.x + 0.5), ratio * (from.y + 0.5), ratio * (to.x + 0.5),
                                   ratio * (to.y + 0.5));
            }
    return edges;
}

double distanceToSegment(QPointF point, const QLineF &segment)
{
    const QPointF direction = segment.p2() - segment.p1();
    const double lengthSquared = QPointF::dotProduct(direction, direction);
    double along = lengthSquared > 0 ? QPointF::dotProduct(point - segment.p1(), direction) / lengthSquared : 0;
    along = std::clamp(along, 0.0, 1.0);
    const QPointF nearest = segment.p1() + along * direction;
    return std::hypot(point.x() - nearest.x(), point.y() - nearest.y());
}

} // namespace

class SharpPictureTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installVerdanaFallback(); }
    void finerPictureOfTheSameScene_data();
    void finerPictureOfTheSameScene();
};

void SharpPictureTest::finerPictureOfTheSameScene_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<double>("z");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("x");

    const double angles[][3] = {{40, 70, 0}, {0, 0, 0}, {12.3, 45.6, 78.9}, {200, 300, 100}, {33, 160, 271.5}};
    for (const qreal ratio : {1.5, 2.0})
        for (const auto &angle : angles)
            QTest::addRow("%g: %g/%g/%g", ratio, angle[0], angle[1], angle[2])
                << ratio << angle[0] << angle[1] << angle[2];
    QTest::newRow("1.25: defaults") << 1.25 << 40.0 << 70.0 << 0.0;
    QTest::newRow("1.75: defaults") << 1.75 << 40.0 << 70.0 << 0.0;
    QTest::newRow("3: defaults") << 3.0 << 40.0 << 70.0 << 0.0;
    // Drawn smaller than the layout: presentation on a screen (or a browser's
    // page) smaller than the window.
    QTest::newRow("0.8: defaults") << 0.8 << 40.0 << 70.0 << 0.0;
    QTest::newRow("0.8: 12.3/45.6/78.9") << 0.8 << 12.3 << 45.6 << 78.9;
    QTest::newRow("0.55: defaults") << 0.55 << 40.0 << 70.0 << 0.0;
}

void SharpPictureTest::finerPictureOfTheSameScene()
{
    QFETCH(qreal, ratio);
    QFETCH(double, z);
    QFETCH(double, y);
    QFETCH(double, x);

    PictureScene scene{{3, 4}, z, y, x, {}};
    const CubePicture labelled = paintPicture(scene, viewSize, ratio);
    scene.shown.labels = false;
    const CubePicture plain = paintPicture(scene, viewSize, ratio);
    const QImage &fine = plain.sharpPicture;
    const QImage &coarse = plain.picture;

    // The picture of the view's size is the one an ordinary screen gets.
    QCOMPARE(labelled.picture, paintPicture(PictureScene{{3, 4}, z, y, x, {}}, viewSize).picture);
    QCOMPARE(fine.size(), viewSize * ratio);
    QCOMPARE(fine.devicePixelRatio(), ratio);

    const int w = coarse.width(), h = coarse.height();
    const auto coarsePixelOf = [&](int fx, int fy) {
        return QPoint(std::min(int((fx + 0.5) / ratio), w - 1), std::min(int((fy + 0.5) / ratio), h - 1));
    };

    // Every pixel has the colour of its pixel in the coarse picture, except
    // within one coarse pixel of an outline, and one more where the fine
    // outline, round(ratio) pixels wide, is wider than a coarse pixel (1.5).
    const int outlineMargin = qRound(ratio) > ratio ? 2 : 1;
    const std::vector<bool> nearOutline = grown(where(coarse, [&](int cx, int cy) {
        return coarse.pixel(cx, cy) == black;
    }), w, h, outlineMargin);
    int differing = 0;
    QPoint firstDiffering;
    for (int fy = 0; fy < fine.height(); ++fy)
        for (int fx = 0; fx < fine.width(); ++fx) {
            const QPoint c = coarsePixelOf(fx, fy);
            if (nearOutline[std::size_t(c.y() * w + c.x())])
                continue;
            if (fine.pixel(fx, fy) != coarse.pixel(c) && differing++ == 0)
                firstDiffering = QPoint(fx, fy);
        }
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ, the first at %2,%3")
                                            .arg(differing).arg(firstDiffering.x()).arg(firstDiffering.y())));

    // Outlines are round(ratio) pixels wide around the edges: no pixel of
    // them lies farther than that from an edge, so no corner has a spike.
    const std::vector<QLineF> edges = faceEdges(scene, ratio);
    const double allowed = std::max(1, qRound(ratio));
    double farthest = 0;
    for (int fy = 0; fy < fine.height(); ++fy)
        for (int fx = 0; fx < fine.width(); ++fx) {
            if (fine.pixel(fx, fy) != black)
                continue;
            double nearest = 1e9;
            for (const QLineF &edge : edges)
                nearest = std::min(nearest, distanceToSegment(QPointF(fx + 0.5, fy + 0.5), edge));
            farthest = std::max(farthest, nearest);
        }
    QVERIFY2(farthest <= allowed, qPrintable(QStringLiteral("an outline pixel %1 from its edge").arg(farthest)));

    // Labels stand on the same faces: text in the fine picture only where
    // the coarse one has text, and near every coarse text pixel fine text.
    const std::vector<bool> coarseText = where(coarse, [&](int cx, int cy) {
        return labelled.picture.pixel(cx, cy) != coarse.pixel(cx, cy);
    });
    const std::vector<bool> coarseTextAround = grown(coarseText, w, h, 2);
    const int fw = fine.width(), fh = fine.height();
    const std::vector<bool> fineText = where(fine, [&](int fx, int fy) {
        return labelled.sharpPicture.pixel(fx, fy) != fine.pixel(fx, fy);
    });
    QVERIFY(std::count(coarseText.begin(), coarseText.end(), true) > 0);
    for (int fy = 0; fy < fh; ++fy)
        for (int fx = 0; fx < fw; ++fx)
            if (fineText[std::size_t(fy * fw + fx)]) {
                const QPoint c = coarsePixelOf(fx, fy);
                QVERIFY2(coarseTextAround[std::size_t(c.y() * w + c.x())],
                         qPrintable(QStringLiteral("text at %1,%2 where the view has none").arg(fx).arg(fy)));
            }
    const std::vector<bool> fineTextAround = grown(fineText, fw, fh, int(std::ceil(2 * ratio)) + 1);
    for (int cy = 0; cy < h; ++cy)
        for (int cx = 0; cx < w; ++cx)
            if (coarseText[std::size_t(cy * w + cx)]) {
                const int fx = std::min(int(ratio * (cx + 0.5)), fw - 1), fy = std::min(int(ratio * (cy + 0.5)), fh - 1);
                QVERIFY2(fineTextAround[std::size_t(fy * fw + fx)],
                         qPrintable(QStringLiteral("no text near %1,%2").arg(cx).arg(cy)));
            }
}

QTEST_MAIN(SharpPictureTest)
#include "tst_sharppicture.moc"
