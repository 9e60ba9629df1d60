// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/cubemodel.h"

#include <array>

// Taking the cube apart: every box moves out from the cube's centre along the
// direction of its own centre, and the whole is drawn smaller so that it stays
// inside the sphere around the closed cube. What fits in the view closed
// therefore fits at every angle when apart, and the cube keeps its place.
//
// Distances are in model units, the closed cube's edge being 10.

// The radius of the sphere through the closed cube's corners.
inline constexpr double closedCubeRadius = 8.660254037844386; // 5 √3

// The factor the picture is drawn smaller by with the boxes `apart` apart:
// 1 for the closed cube.
double explodedScale(double apart);

// Moves box k by distances[k] along the direction of its turned centre and
// scales the whole by `scale`: the box centres are moved in place (the
// painter's order sorts them), the corners through the model's box shifts.
// A box whose centre is the cube's centre has no direction and stays.
void explodeCubeModel(TCubeModel &model, const std::array<double, 8> &distances, double scale);
