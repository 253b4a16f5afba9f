// One TIFF read with libtiff from a player's picture file: its first page, strip by strip or tile by tile; samples
// that libtiff's RGBA reader does not take (floating point, signed, 12, 24 or 32 bits, inks past 8 bits) turned
// into 8 bits here.
#pragma once

#include "PictureDecoder.h"

#include <tiffio.h>

namespace pilvoro {

// libtiff's errors and warnings are dropped, never printed; it reads the file in any order, never maps it.
class TiffDecoder : public PictureDecoder {
public:
    explicit TiffDecoder(PictureInput& input);
    ~TiffDecoder() override;

    // Reads the first page's tags (its size as stored, its Orientation tag); false when they cannot be read, when
    // libtiff cannot make pixels of them or when the file is a camera's raw photo (problem() says which, unless the
    // input stopped).
    bool readHeader() override;
    // The first page at 8 bits a channel, premultiplied; null when libtiff gave up.
    QImage readPixels() override;

    // libtiff's error handler notes a lack of memory here.
    void noteError(const char* message);

private:
    // How the samples this reader turns itself are laid out.
    struct Samples {
        int bits = 0;
        int perPixel = 0;
        bool floating = false, isSigned = false, whiteIsZero = false, grey = false, inks = false;
        int alpha = -1;  // which sample holds transparency, if one does
        bool associated = false;  // colours premultiplied by it
    };

    bool isCameraRaw();
    // Whether a 1-D Group 3 fax's strips are to be read again as rows without end-of-line codes.
    bool decodeAsFaxWithoutLineEnds();
    QImage readRgba();
    // False when the samples are for libtiff's RGBA reader; otherwise whether they can be read here.
    bool ownSamples(bool& readable);
    QImage readOwnSamples();
    void turnRow(const uchar* row, int count, QRgb* pixels) const;

    TIFFOpenOptions* options_ = nullptr;
    TIFF* tiff_ = nullptr;
    bool lackedMemory_ = false;
    bool own_ = false;
    Samples samples_;
};

}  // namespace pilvoro
