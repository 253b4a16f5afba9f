// How far what a window shows is from the picture it should show.
#pragma once

#include <QImage>

#include <cstdlib>

namespace pilvoro {

// Mean absolute difference per colour channel of two pictures of one size; 255 when the sizes differ.
inline double difference(const QImage& shown, const QImage& expected)
{
    const QImage a = shown.convertToFormat(QImage::Format_RGB888);
    const QImage b = expected.convertToFormat(QImage::Format_RGB888);
    if (a.size() != b.size())
        return 255;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* pa = a.constScanLine(y);
        const uchar* pb = b.constScanLine(y);
        for (int x = 0; x < a.width() * 3; ++x)
            sum += std::abs(pa[x] - pb[x]);
    }
    return sum / (a.width() * a.height() * 3.0);
}

}  // namespace pilvoro
