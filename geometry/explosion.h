// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/cubemodel.h"

#include <span>

// Taking the cube apart: every box moves out, by its cut's rule, and the
// whole is drawn smaller so that it stays inside the sphere around the
// closed cube. What fits in the view closed therefore fits at every angle
// when apart, and the cube keeps its place.
//
// Distances are in model units, the closed cube's edge being 10.

// The radius of the sphere through the closed cube's corners.
inline constexpr double closedCubeRadius = 8.660254037844386; // 5 √3

// The factor the picture is drawn smaller by with every box `apart` apart:
// 1 for the closed cube. Along the axes the farthest corner moves by up to
// apart · √3.
double explodedScale(CubeCut::Apart rule, double apart);

// Moves box k by distances[k − 1] and scales the whole by `scale`.
//
// From the centre: along the direction of its turned centre; the box centres
// are moved in place (the painter's order sorts them), the corners through
// the model's box shifts. A box whose centre is the cube's centre stays.
//
// Along the axes: box (i, j, k) along (i, j, k) less the middle piece, so
// the boxes stay parted by planes across the axes with a gap of at least
// the smaller distance; of three pieces the middle box stays where it is.
void explodeCubeModel(TCubeModel &model, std::span<const double> distances, double scale);
