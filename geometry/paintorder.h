// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/cubemodel.h"

#include <array>
#include <span>

// The painter's order: far things first, near things later and on top.

// Exchange sort by depth, largest first: for i < j, entries i and j swap when
// depth i is strictly less than depth j. Equal depths never swap with each
// other directly, but the sort is not stable; its ties decide what is painted
// on top, so it is not replaced by a library sort.
void exchangeSort(std::span<double> depths, std::span<int> numbers);

// Sorts the model's draw order by its cut's rule. By the turned z of the box
// centres in the exchange sort; or by rank: the boxes are a grid parted by
// planes across the axes, and a box can only cover one that lies farther
// along every axis in which the two differ; so a box comes after every box
// whose rank (its pieces counted along the axes in the direction away from
// the viewer) is larger. This holds at any angle and for any lengths, also
// with the boxes apart along the axes.
void sortDrawOrder(TCubeModel &model);

// Face depth: the mean turned z of its four corners, summed in polygon order.
double faceDepth(const TCubeModel &model, const Face &face);

// Face numbers 1..6 of a box, farthest first.
std::array<int, 6> faceOrder(const TCubeModel &model, int box);
