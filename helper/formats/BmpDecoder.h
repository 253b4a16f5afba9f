// One BMP read by our own reader from a player's picture file, row by row: 1, 2, 4, 8, 16, 24 and 32 bits a pixel,
// uncompressed, in bit fields or run-length encoded, stored bottom-up or top-down, under Windows' or OS/2's headers.
#pragma once

#include "PictureDecoder.h"

#include <array>
#include <vector>

namespace pilvoro {

class BmpDecoder : public PictureDecoder {
public:
    explicit BmpDecoder(PictureInput& input);

    // Reads the headers and the palette; false when they are not whole or not a layout read here (problem()
    // says which, unless the input stopped).
    bool readHeader() override;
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
    bool readByte(uchar& byte);
    // The runs and escapes of RLE8 and RLE4 until the end of the picture; false when the file ends first.
    bool readRuns(QImage& pixels);

    qint64 position_ = 0;
    qint64 pixelsAt_ = 0;
    bool bottomUp_ = true;
    int bitsPerPixel_ = 0;
    bool runLength_ = false;
    // The bytes of the palette from where the pixels start, when they start inside it.
    std::vector<char> again_;
    std::array<uchar, 4096> buffer_{};
    std::size_t next_ = 0, read_ = 0;
    std::vector<QRgb> palette_;
    std::array<Channel, 4> channels_;  // red, green, blue, alpha
};

}  // namespace pilvoro
