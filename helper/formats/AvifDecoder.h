// A player's AVIF picture, read with libavif; with libheif where libavif cannot parse the file.
#pragma once

#include "HeifDecoder.h"
#include "PictureDecoder.h"

#include <QByteArray>
#include <QRect>

#include <memory>

struct avifDecoder;

namespace pilvoro {

// libavif and dav1d decode with at most two threads of their own. A file libavif cannot parse goes to libheif,
// which read every AVIF before.
class AvifDecoder : public PictureDecoder {
public:
    explicit AvifDecoder(PictureInput& input);
    ~AvifDecoder() override;

    // Parses the file's boxes; false when neither libavif nor libheif can (problem() says why, unless the input
    // stopped).
    bool readHeader() override;
    // The part that the container's crop keeps, as stored; its rotation and mirror make the orientation.
    QSize size() const override { return heif_ ? heif_->size() : kept_.size(); }
    int orientation() const override { return heif_ ? heif_->orientation() : orientation_; }
    // The primary image or a sequence's first frame: an opaque photo averaged down from its planes to the whole
    // picture, anything else the centre crop in RGB; null when it cannot be decoded, or not at the size parsed.
    QImage readPixels() override;

private:
    // libavif's part of readHeader().
    bool parse();

    QByteArray file_;  // libavif reads from it while it decodes
    avifDecoder* decoder_ = nullptr;
    QSize stored_;
    QRect kept_;
    std::unique_ptr<HeifDecoder> heif_;
};

}  // namespace pilvoro
