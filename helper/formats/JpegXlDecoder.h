// One JPEG XL read with libjxl from a player's picture file, fed as it is read, turned upright by libjxl.
#pragma once

#include "PictureDecoder.h"

#include <jxl/decode.h>

#include <vector>

namespace pilvoro {

// libjxl reads with at most two threads of its own.
class JpegXlDecoder : public PictureDecoder {
public:
    explicit JpegXlDecoder(PictureInput& input);
    ~JpegXlDecoder() override;

    // Reads up to the picture's basic information, its size upright (libjxl turns it as its codestream says);
    // false when that is not there (problem() says why, unless the input stopped).
    bool readHeader() override;
    // libjxl holds about 9 bytes a pixel while it decodes, and gives up by ending the process when memory runs out.
    qint64 maxPixels() const override { return 40'000'000; }
    // The first frame at 8 bits a channel, premultiplied where it has transparency; null when libjxl gave up.
    QImage readPixels() override;

private:
    // Runs libjxl to its next event, reading more of the file whenever it asks.
    JxlDecoderStatus next();

    JxlDecoder* decoder_ = nullptr;
    void* runner_ = nullptr;
    std::vector<uint8_t> buffer_;  // what libjxl has been given and not yet taken
    bool hasAlpha_ = false;
};

}  // namespace pilvoro
