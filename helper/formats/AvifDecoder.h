// A player's AVIF picture, read with libavif; with libheif where libavif cannot parse the file.
#pragma once

#include "PictureDecoder.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>

#include <memory>

struct avifDecoder;

namespace pilvoro {

// libavif and dav1d decode with at most two threads of their own.
class AvifDecoder : public PictureDecoder {
public:
    explicit AvifDecoder(PictureInput& input);
    ~AvifDecoder() override;
    AvifDecoder(const AvifDecoder&) = delete;
    AvifDecoder& operator=(const AvifDecoder&) = delete;

    // Parses the file's boxes; false when libavif cannot (problem() says why, unless the input stopped).
    bool readHeader() override;
    // The part that the container's crop keeps, as stored; its rotation and mirror make the orientation.
    QSize size() const override { return kept_.size(); }
    int orientation() const override { return orientation_; }
    // The primary image or a sequence's first frame: an opaque photo averaged down from its planes to the whole
    // picture, anything else the centre crop in RGB; null when it cannot be decoded, or not at the size parsed.
    QImage readPixels() override;
    PictureProblem problem() const override { return problem_; }
    // False when libavif could not parse the file, which libheif may read.
    bool parsed() const { return parsed_; }

private:
    PictureInput& input_;
    QByteArray file_;  // libavif reads from it while it decodes
    avifDecoder* decoder_ = nullptr;
    QSize stored_;
    QRect kept_;
    int orientation_ = 1;
    bool parsed_ = false;
    PictureProblem problem_{PictureProblem::Reason::Damaged};
};

// An AVIF player's picture: through AvifDecoder, or libheif where libavif cannot parse it.
PreparedPicture prepareAvif(PictureInput& input);

}  // namespace pilvoro
