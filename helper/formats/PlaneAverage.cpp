#include "PlaneAverage.h"

#include <algorithm>
#include <cmath>

namespace pilvoro {

namespace {

// Along one side: for each cell, the samples it covers and the share of the cell's mean each one has.
struct Spans {
    std::vector<int> first, count, weightsAt;
    std::vector<float> weights;
};

Spans spansOf(double start, double length, int cells, int samples)
{
    Spans spans;
    const double step = length / cells;
    for (int cell = 0; cell < cells; ++cell) {
        const double from = start + cell * step, to = from + step;
        const int first = std::clamp(int(std::floor(from)), 0, samples - 1);
        const int last = std::clamp(int(std::ceil(to)) - 1, first, samples - 1);
        spans.first.push_back(first);
        spans.count.push_back(last - first + 1);
        spans.weightsAt.push_back(int(spans.weights.size()));
        for (int i = first; i <= last; ++i)
            spans.weights.push_back(float(std::max(0.0, std::min(to, i + 1.0) - std::max(from, double(i))) / step));
    }
    return spans;
}

template <class Sample>
std::vector<float> averaged(const SamplePlane& plane, const Spans& across, const Spans& down, QSize out)
{
    std::vector<float> means(std::size_t(out.width()) * std::size_t(out.height()), 0.0f);
    for (int y = 0; y < out.height(); ++y) {
        float* row = means.data() + std::size_t(y) * std::size_t(out.width());
        for (int k = 0; k < down.count[y]; ++k) {
            const float rowWeight = down.weights[down.weightsAt[y] + k];
            const auto* samples = reinterpret_cast<const Sample*>(
                plane.samples + std::ptrdiff_t(down.first[y] + k) * plane.bytesPerRow);
            for (int x = 0; x < out.width(); ++x) {
                const float* weight = &across.weights[across.weightsAt[x]];
                const Sample* sample = samples + across.first[x];
                float sum = 0;
                for (int i = 0; i < across.count[x]; ++i)
                    sum += weight[i] * float(sample[i]);
                row[x] += rowWeight * sum;
            }
        }
    }
    return means;
}

}  // namespace

std::vector<float> averagedDown(const SamplePlane& plane, const QRectF& region, QSize out)
{
    const Spans across = spansOf(region.x(), region.width(), out.width(), plane.width);
    const Spans down = spansOf(region.y(), region.height(), out.height(), plane.height);
    return plane.twoBytes ? averaged<std::uint16_t>(plane, across, down, out)
                          : averaged<std::uint8_t>(plane, across, down, out);
}

Colours coloursOf(int matrixCoefficients, bool fullRange)
{
    Colours colours;
    colours.fullRange = fullRange;
    switch (matrixCoefficients) {
    case 0: colours.greenBlueRed = true; break;
    case 1: colours.redWeight = 0.2126f, colours.blueWeight = 0.0722f; break;  // BT.709
    case 4: colours.redWeight = 0.30f, colours.blueWeight = 0.11f; break;      // FCC
    case 7: colours.redWeight = 0.212f, colours.blueWeight = 0.087f; break;    // SMPTE 240M
    case 9:
    case 10: colours.redWeight = 0.2627f, colours.blueWeight = 0.0593f; break;  // BT.2020
    default: break;
    }
    return colours;
}

QImage pictureOfPlanes(const Planes& planes, int width, int height, QRect crop, QSize out)
{
    const int bits = planes.bits, across = planes.across, down = planes.down;
    if (bits < 8 || bits > 16)
        return {};
    const auto averagedPlane = [&](const SamplePlane& plane, int scaleAcross, int scaleDown) -> std::vector<float> {
        if (!plane.samples || plane.width != (width + scaleAcross - 1) / scaleAcross
            || plane.height != (height + scaleDown - 1) / scaleDown)
            return {};
        const QRectF region(double(crop.x()) / scaleAcross, double(crop.y()) / scaleDown,
                            double(crop.width()) / scaleAcross, double(crop.height()) / scaleDown);
        return averagedDown(plane, region, out);
    };
    const std::vector<float> luma = averagedPlane(planes.luma, 1, 1);
    const std::vector<float> blue = across ? averagedPlane(planes.blue, across, down) : luma;
    const std::vector<float> red = across ? averagedPlane(planes.red, across, down) : luma;
    if (luma.empty() || blue.empty() || red.empty())
        return {};

    // Samples to 0…1 (luma, and each plane of G, B and R) and to -0.5…0.5 (chroma).
    const Colours& colours = planes.colours;
    const float unit = float(1 << (bits - 8)), largest = float((1 << bits) - 1);
    const float lumaZero = colours.fullRange ? 0 : 16 * unit, lumaSpan = colours.fullRange ? largest : 219 * unit;
    const float chromaZero = float(1 << (bits - 1)), chromaSpan = colours.fullRange ? largest : 224 * unit;
    const float kr = colours.redWeight, kb = colours.blueWeight, kg = 1 - kr - kb;
    const auto level = [](float value) { return int(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };

    QImage picture(out, QImage::Format_RGB32);
    if (picture.isNull())
        return {};
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const std::size_t at = std::size_t(y) * std::size_t(out.width()) + std::size_t(x);
            const float l = (luma[at] - lumaZero) / lumaSpan;
            if (colours.greenBlueRed) {
                line[x] = qRgb(level((red[at] - lumaZero) / lumaSpan), level(l),
                               level((blue[at] - lumaZero) / lumaSpan));
                continue;
            }
            const float cb = across ? (blue[at] - chromaZero) / chromaSpan : 0;
            const float cr = across ? (red[at] - chromaZero) / chromaSpan : 0;
            const float r = l + 2 * (1 - kr) * cr, b = l + 2 * (1 - kb) * cb;
            line[x] = qRgb(level(r), level((l - kr * r - kb * b) / kg), level(b));
        }
    }
    return picture;
}

}  // namespace pilvoro
