// One PNG read with libpng from a player's picture file, row by row into 32-bit pixels.
#pragma once

#include "PictureDecoder.h"

#include <png.h>

namespace pilvoro {

// libpng's errors come back as false or a null picture; its warnings are dropped, never printed. Each step
// that calls libpng sets its own jump point and holds no C++ object that a jump would skip.
class PngDecoder : public PictureDecoder {
public:
    explicit PngDecoder(PictureInput& input);
    ~PngDecoder() override;

    // Reads up to the pixel data; false when the file is not a whole PNG header. Any size PNG allows passes:
    // the caller judges it.
    bool readHeader() override;
    // The EXIF orientation of an eXIf chunk before the pixels; 1, upright as stored, without one.
    int orientation() const override;
    // A PNG is decoded at full size, so it gets the lower pixel limit.
    qint64 maxPixels() const override { return 40'000'000; }
    // Every pixel at 8 bits a channel, whatever the file stores: Format_RGB32, or Format_ARGB32 when it has
    // transparency. Null when libpng gave up, the input stopped, the caller cancelled (input.cancelled() is
    // asked between rows) or the memory for it was not there.
    QImage readPixels() override;

private:
    // The two steps that call libpng; false when it gave up.
    bool startRows(int& passes, bool& hasAlpha);
    bool readRows(uchar* first, qsizetype bytesPerLine, int height, int passes);

    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

}  // namespace pilvoro
