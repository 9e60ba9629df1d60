// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/paintorder.h"

#include <utility>

namespace {

// Six faces a box, each packing its four lattice point numbers two decimal
// digits apiece, the first point in the last two digits.
constexpr int packedFaces[8][6] = {
    {1020403, 1030705, 1020605, 5070806, 2060804, 3070804},        // box 1
    {5070806, 5091006, 5091107, 9101211, 6101208, 7111208},        // box 2
    {3070804, 13151614, 7151608, 3131404, 4081614, 3071513},       // box 3
    {2060804, 17181920, 6081918, 2042017, 2061817, 4081920},       // box 4
    {7112115, 8122216, 11212212, 7151608, 7111208, 15212216},      // box 5
    {4081614, 20192324, 8162319, 4142420, 4081920, 14162324},      // box 6
    {6101208, 18252619, 10122625, 6081918, 6102518, 8122619},      // box 7
    {8122216, 19262723, 12222726, 8162319, 8122619, 16222723},     // box 8
};

} // namespace

void exchangeSort(std::span<double> depths, std::span<int> numbers)
{
    for (std::size_t i = 0; i + 1 < depths.size(); ++i) {
        for (std::size_t j = i + 1; j < depths.size(); ++j) {
            if (depths[i] < depths[j]) {
                std::swap(depths[i], depths[j]);
                std::swap(numbers[i], numbers[j]);
            }
        }
    }
}

void sortDrawOrder(TCubeModel &model)
{
    std::array<double, 8> depths;
    for (int box = 1; box <= 8; ++box) {
        depths[std::size_t(box - 1)] = model.centre(box).z;
        model.drawOrder[std::size_t(box - 1)] = box;
    }
    exchangeSort(depths, model.drawOrder);
}

std::array<Face, 6> facesOf(int box)
{
    std::array<Face, 6> faces;
    for (std::size_t f = 0; f < 6; ++f) {
        int packed = packedFaces[box - 1][f];
        for (int &point : faces[f]) {
            point = packed % 100;
            packed /= 100;
        }
    }
    return faces;
}

double faceDepth(const TCubeModel &model, const Face &face)
{
    double sum = 0;
    for (int point : face)
        sum += model.point(point).z;
    return sum / 4;
}

std::array<int, 6> faceOrder(const TCubeModel &model, int box)
{
    const std::array<Face, 6> faces = facesOf(box);
    std::array<double, 6> depths;
    std::array<int, 6> order{1, 2, 3, 4, 5, 6};
    for (std::size_t f = 0; f < 6; ++f)
        depths[f] = faceDepth(model, faces[f]);
    exchangeSort(depths, order);
    return order;
}
