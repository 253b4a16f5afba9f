/*
 * Averages one sample plane over a region into a grid of output cells, row after row. spansOf
 * works out, along each side separately, which samples each cell covers and how much each counts;
 * averaged then multiplies the row weights by the column weights. averagedDown builds both spans
 * and reads the samples as 8-bit or 16-bit to match the plane.
 */
#include "PlaneAverage.h"

#include <algorithm>
#include <cmath>

namespace pilvoro {

namespace {

// Along one side: for each cell, the samples it covers and the share of the cell's mean each one has.
struct Spans {
    // Per cell: its first sample and sample count. weightsAt is where the cell's weights begin in
    // the flat weights list.
    std::vector<int> first, count, weightsAt;
    std::vector<float> weights;
};

// Each weight is the sample's overlap with the cell divided by step. Example: length 3 over 2
// cells gives step 1.5, so cell 0 covers [0,1.5) with weights 1/1.5 and 0.5/1.5, about 0.67 and
// 0.33.
Spans spansOf(double start, double length, int cells, int samples)
{
    Spans spans;
    const double step = length / cells;
    for (int cell = 0; cell < cells; ++cell) {
        const double from = start + cell * step, to = from + step;
        const int first = std::clamp(int(std::floor(from)), 0, samples - 1);
        // Clamping below at first keeps the count at least one, even at the plane's edge.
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
    // Zero-filled, because each covered source row adds its weighted share into the output row.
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

}  // namespace pilvoro
