// One JPEG read with libjpeg from a player's picture file, decoded at the smallest scale that still covers the
// whole picture.
#pragma once

#include "PictureDecoder.h"

#include <memory>

namespace pilvoro {

struct JpegReading;

// libjpeg's errors come back as false or a null picture, never ending the process; its warnings of missing or
// wrong data make the picture damaged.
class JpegDecoder : public PictureDecoder {
public:
    explicit JpegDecoder(PictureInput& input);
    ~JpegDecoder() override;

    // Reads up to the first scan, and the orientation of the first EXIF block, once it is met.
    bool readHeader() override;
    // A progressive JPEG needs libjpeg's whole coefficient buffer, so it gets the lower pixel limit.
    qint64 maxPixels() const override;
    // The picture in Format_RGB32 at the smallest of libjpeg's scales, in eighths, at which the upright centre crop
    // still covers the whole picture; full scale for a picture smaller than that.
    QImage readPixels() override;

private:
    // Why libjpeg gave up, by its error code.
    PictureProblem libjpegProblem() const;

    std::unique_ptr<JpegReading> reading_;
};

}  // namespace pilvoro
