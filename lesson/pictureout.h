// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lesson/viewhost.h"
#include "lesson/viewpart.h"

#include <QSize>

#include <functional>

struct PictureScene;
struct PictureExport;

// The picture out of the program: "Bild kopieren" (Ctrl+C on the view) puts
// it onto the clipboard as the view shows it; "Bild speichern …" (Ctrl+S)
// writes a PNG file at a size the user picks, drawn anew at that size, or an
// SVG file as vectors.
class PictureOut : public ViewPart
{
    Q_OBJECT

public:
    // `scene`: the scene the view shows for the typed a and b (throws where
    // they cannot be read); `viewSize`: the view's size in the layout's
    // pixels, the size of the picture at 1×.
    PictureOut(const ViewHost &host, std::function<PictureScene()> scene, std::function<QSize()> viewSize);

    void copy();
    void save();
    // Writes the picture into a PNG file, or an SVG file where the name ends
    // in ".svg"; on failure says why in a message box and returns false.
    bool saveTo(const QString &path, const PictureExport &options);

    QList<QAction *> menuActions() const override { return {m_copy, m_save}; }

private:
    void retranslate();

    ViewHost m_host;
    std::function<PictureScene()> m_scene;
    std::function<QSize()> m_viewSize;
    QAction *m_copy = nullptr;
    QAction *m_save = nullptr;
};
