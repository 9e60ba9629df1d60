// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/cubemodel.h"
#include "geometry/viewcentre.h"

#include <QRgb>

#include <array>
#include <functional>

class FineSurface;
class QImage;
struct Identity;

// Which boxes the check list shows, and whether the faces carry their terms.
// The cube of (a+b)³ has boxes 1..8, the cube of (a+b+c)³ boxes 1..27.
struct ShownBoxes
{
    static constexpr std::size_t mostBoxes = Lattice::mostBoxes;
    std::array<bool, mostBoxes> box = everyBox();
    bool labels = true;
    // The cube's edge a+b in whole units where the faces show their unit
    // squares; 0 where they do not.
    int unitEdge = 0;
    // A box's group where a build shows it in another than its own
    // (Piece::groupAtStep); −1 for its own.
    std::array<int, mostBoxes> group = ownGroups();
    // A step of the build, which brings every piece whole: the pieces carry
    // their groups' own labels, not the areas they show in the finished
    // picture.
    bool buildStep = false;

    static constexpr std::array<int, mostBoxes> ownGroups()
    {
        std::array<int, mostBoxes> own{};
        own.fill(-1);
        return own;
    }
    int groupOf(const Identity &identity, int box) const;

    static constexpr std::array<bool, mostBoxes> everyBox()
    {
        std::array<bool, mostBoxes> every{};
        every.fill(true);
        return every;
    }
};

// The lines that divide a face into unit squares: darker than the face, so
// that they read as the seams between the unit cubes. They are drawn only
// over the face's colour, within its outline, before its label; the label
// fit test counts them as the colour they lie on, so a label shows where it
// would without them, on a cell of the face colour.
QRgb unitLineColour(QRgb face);

// Paints the turned model into the picture, farthest box first and, within a
// box, farthest face first; nearer faces cover farther ones. Each face is
// filled in the colour of its box's group with a one-pixel black outline,
// and gets its group's term at its centre where the name fits on that colour
// in the picture as painted so far. Sorts the model's draw order. Which faces
// of a box are painted is the rule of the model's cut.
//
// A finer surface, if given, receives the same painting: the sharp picture
// of a high-density screen, or vectors. The label fit test reads only `picture`.
//
// `progress`, where given, is told after each box how many of how many are
// painted; what it throws ends the painting.
using PaintProgress = std::function<void(int painted, int boxes)>;
void PaintCubeModel(TCubeModel &model, const Identity &identity, QImage &picture, ScreenPoint centre,
                    const ShownBoxes &shown, FineSurface *fine = nullptr, const PaintProgress &progress = {});
