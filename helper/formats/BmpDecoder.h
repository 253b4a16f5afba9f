// One BMP read by our own reader from a player's picture file, row by row: 1, 4, 8, 16, 24 and 32 bits a pixel,
// uncompressed or in bit fields, stored bottom-up or top-down.
#pragma once

#include "PictureDecoder.h"

#include <QImage>
#include <QSize>

#include <array>
#include <vector>

namespace pilvoro {

class BmpDecoder : public PictureDecoder {
public:
    explicit BmpDecoder(PictureInput& input);

    // Reads the headers and the palette; false when they are not whole or not a layout read here (problem()
    // says which, unless the input stopped).
    bool readHeader() override;
    QSize size() const override { return size_; }
    // Every pixel at 8 bits a channel, premultiplied where the file has transparency; null when the file ends
    // early or the input stopped.
    QImage readPixels() override;

private:
    // Where one channel lies in a pixel of 16 or 32 bits.
    struct Channel {
        quint32 mask = 0;
        int shift = 0;
        quint32 largest = 0;
        explicit Channel(quint32 mask = 0);
        int of(quint32 pixel) const;
    };

    bool readExactly(char* data, qint64 size);
    void readRow(const uchar* row, QRgb* pixels, bool& anyAlpha) const;

    qint64 position_ = 0;
    qint64 pixelsAt_ = 0;
    QSize size_;
    bool bottomUp_ = true;
    int bitsPerPixel_ = 0;
    std::vector<QRgb> palette_;
    std::array<Channel, 4> channels_;  // red, green, blue, alpha
};

}  // namespace pilvoro
