// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPaintDevice>
#include <QSize>
#include <QString>

#include <memory>

class QIODevice;
class SvgPaintEngine;

// A paint device that writes what is painted on it as an SVG file: filled
// polygons, rectangles and paths, stroked lines, clip paths and text, which
// is what the cube's vector painting uses; no images. Its coordinates are
// the view's pixels; the file opens `scale` times as large, a view pixel a
// CSS pixel (at 96 pixels per inch).
//
// The file is complete once the painter on it has ended.
class SvgWriter : public QPaintDevice
{
public:
    SvgWriter(QIODevice *output, QSize viewSize, qreal scale, const QString &title, const QString &description);
    ~SvgWriter() override;

    QPaintEngine *paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    const QSize m_viewSize;
    std::unique_ptr<SvgPaintEngine> m_engine;
};
