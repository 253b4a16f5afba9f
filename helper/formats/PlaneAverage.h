// Averaging one plane of a decoded picture (its luma, or a chroma plane) down to the whole picture's size, so
// that a decoder which gives planes never has its picture made whole at full size in RGB.
#pragma once

#include <QRectF>
#include <QSize>

#include <cstdint>
#include <vector>

namespace pilvoro {

// Samples of 8 bits, or of up to 16 in two bytes in the machine's order.
struct SamplePlane {
    const std::uint8_t* samples = nullptr;
    int bytesPerRow = 0;
    int width = 0, height = 0;
    bool twoBytes = false;
};

// The mean over each of out's cells laid on region, row after row. region is in the plane's samples and may
// begin or end inside one, which then counts by the part covered; it lies within the plane, and is at least as
// large as out.
std::vector<float> averagedDown(const SamplePlane& plane, const QRectF& region, QSize out);

}  // namespace pilvoro
