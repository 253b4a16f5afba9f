// One GIF read with giflib from a player's picture file: the first frame on its screen, row by row; a frame whose
// codes start wider than giflib takes (9 to 11 bits, which browsers read) decoded here.
#pragma once

#include "PictureDecoder.h"

#include <gif_lib.h>

#include <vector>

namespace pilvoro {

class GifDecoder : public PictureDecoder {
public:
    explicit GifDecoder(PictureInput& input);
    ~GifDecoder() override;

    // Reads the size and colours of the screen the first frame is drawn on; false when they are not there.
    bool readHeader() override;
    // The first frame on its screen, premultiplied: where the frame is transparent or does not reach, clear.
    // Null when giflib gave up or the input stopped.
    QImage readPixels() override;

    // What giflib reads through: the input, and the last single byte it read (a frame's code size, when giflib
    // refuses it).
    struct Source {
        PictureInput& input;
        int lastByte = -1;
    };

private:
    bool readFrame(QImage& screen, int transparent);
    // The frame's LZW codes, starting at minimum + 1 bits, drawn on the rows given as they come.
    bool readWideCodes(QImage& screen, const std::vector<QRgb>& palette, const std::vector<int>& rows, int minimum);

    Source source_;
    GifFileType* gif_ = nullptr;
};

}  // namespace pilvoro
