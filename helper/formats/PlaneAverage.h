// Averaging the planes of a decoded picture (its luma and chroma) down to the whole picture's size, and only then
// turning them into RGB, so that a decoder which gives planes never has its picture made whole at full size in RGB.
#pragma once

#include <QImage>
#include <QRect>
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

// How decoded samples stand for colours: the weights of red and blue in luma, and the samples' range.
struct Colours {
    float redWeight = 0.299f, blueWeight = 0.114f;  // BT.601, what the decoders assume when nothing is said
    bool fullRange = true;
    bool greenBlueRed = false;  // planes of G, B and R themselves
};

// The colours of a matrix of coefficients by its number (ITU-T H.273), in full or limited range.
Colours coloursOf(int matrixCoefficients, bool fullRange);

// A picture's planes of one depth: luma, and chroma at a subsampling of across × down (none for grey: across 0).
struct Planes {
    SamplePlane luma, blue, red;
    int across = 1, down = 1;
    int bits = 8;
    Colours colours;
};

// The planes over crop (in luma's samples) averaged down to out and turned into RGB; null where the planes do
// not fit the picture of width × height.
QImage pictureOfPlanes(const Planes& planes, int width, int height, QRect crop, QSize out);

}  // namespace pilvoro
