// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/flatmodel.h"
#include "picture/painting.h"

class FineSurface;
class QImage;
struct Identity;

// Paints a flat figure face-on into the picture, piece after piece in the
// identity's order, later pieces over earlier ones: each filled in its
// group's colour with a one-pixel black outline, its unit squares where
// shown.unitEdge says so, and its group's label in the middle of the part
// that stays in view, where the label fits on that colour in the picture as
// painted so far. A finer surface, if given, receives the same painting and
// no label that a later piece covers whole.
void paintFlatModel(const FlatModel &model, const Identity &identity, QImage &picture, ScreenPoint centre,
                    const ShownBoxes &shown, FineSurface *fine = nullptr, const PaintProgress &progress = {});
