// What a decoder of one format family does, so that every player's picture is prepared the same way.
#pragma once

#include "PictureInput.h"
#include "PictureProblem.h"
#include "PictureSteps.h"

#include <QImage>
#include <QSize>

namespace pilvoro {

// A decoder reads its input in two steps, and the preparation judges, crops, scales and turns between and after:
// - readHeader(): up to the pixels. Then size() is the picture as stored, orientation() the EXIF orientation
//   that turns it upright, and maxPixels() the most pixels the format may decode.
// - readPixels(): the stored picture, or only its centre crop (centreCrop) at any scale that still covers the
//   600×450 whole picture, in a format of whole bytes a pixel, transparency premultiplied or in Format_ARGB32.
// A step that fails answers false or a null picture, and problem() says why: damaged unless the decoder noted
// more in problem_, a lack of memory included (as too large). The input's own reason to stop (input.problem())
// comes first: the decoder need not look at it.
class PictureDecoder {
public:
    explicit PictureDecoder(PictureInput& input) : input_(input) {}
    virtual ~PictureDecoder() = default;
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    virtual bool readHeader() = 0;
    virtual QSize size() const { return size_; }
    virtual int orientation() const { return orientation_; }
    virtual qint64 maxPixels() const { return maxPicturePixels; }
    virtual QImage readPixels() = 0;
    const PictureProblem& problem() const { return problem_; }

protected:
    using Reason = PictureProblem::Reason;

    // A picture of the size as stored, or a null one with problem_ too large.
    QImage storedPicture(QImage::Format format)
    {
        QImage pixels(size(), format);
        if (pixels.isNull())
            noteTooLarge();
        return pixels;
    }
    void noteTooLarge() { problem_ = tooLarge(size(), orientation()); }

    PictureInput& input_;
    PictureProblem problem_{PictureProblem::Reason::Damaged};
    QSize size_;
    int orientation_ = 1;
};

}  // namespace pilvoro
