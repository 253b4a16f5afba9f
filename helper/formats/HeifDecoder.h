// One HEIF or AVIF read with libheif from a player's picture file: the primary image, with the container's
// rotation, mirror and crop.
#pragma once

#include "PictureDecoder.h"
#include "PictureKind.h"

#include <QByteArray>

#include <libheif/heif.h>

#include <memory>

namespace pilvoro {

// Frees what libheif made.
struct HeifRelease {
    void operator()(heif_context* context) const { heif_context_free(context); }
    void operator()(const heif_image_handle* handle) const { heif_image_handle_release(handle); }
    void operator()(const heif_image* image) const { heif_image_release(image); }
    void operator()(heif_decoding_options* options) const { heif_decoding_options_free(options); }
    void operator()(heif_color_profile_nclx* nclx) const { heif_nclx_color_profile_free(nclx); }
};

// The file as libheif reads it: the input, with the bytes at replacedAt read as replacement where it is not negative.
struct HeifSource {
    PictureInput& input;
    qint64 replacedAt = -1;
    QByteArray replacement;
};

// libheif reads the parts of the file it needs as it needs them, with at most two threads of its own and of its
// codecs.
class HeifDecoder : public PictureDecoder {
public:
    HeifDecoder(PictureInput& input, PictureKind kind);
    ~HeifDecoder() override;

    // Reads the boxes up to the primary image, its size upright: the container's transforms are the orientation
    // the phone meant, so an EXIF orientation beside them is not applied again. False when they are not there
    // (problem() says why, unless the input stopped).
    bool readHeader() override;
    // An opaque HEVC photo no smaller than the whole picture comes as the whole picture itself, averaged from its
    // planes; anything else as the primary image in 32-bit pixels. Null when libheif gave up.
    QImage readPixels() override;

private:
    // The context, the primary image's handle and its size, from the source; false when libheif gave up.
    bool open();
    // Into decoded_, in the colours and chroma given; false when libheif gave up.
    bool decode(heif_colorspace colourspace, heif_chroma chroma);

    PictureKind kind_;
    heif_chroma chroma_ = heif_chroma_undefined;
    HeifSource source_;
    std::unique_ptr<heif_context, HeifRelease> context_;
    std::unique_ptr<const heif_image_handle, HeifRelease> handle_;
    std::unique_ptr<const heif_image, HeifRelease> decoded_;
    // The size the boxes announce taken in the standard's order, which decoding may give where libheif's reading
    // of the boxes' order differs.
    QSize orderedSize_;
    // Where the primary image's size box holds its width and height when a quarter turn is listed before it, and
    // those swapped; -1 elsewhere.
    qint64 turnedSizeAt_ = -1;
    QByteArray turnedSize_;
};

}  // namespace pilvoro
