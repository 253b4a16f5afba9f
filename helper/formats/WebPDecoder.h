// One WebP read with libwebp from a player's picture file: its first frame, cropped and scaled while decoded.
#pragma once

#include "PictureDecoder.h"

#include <QByteArray>

#include <memory>

struct WebPDemuxer;
struct WebPData;

namespace pilvoro {

class WebPDecoder : public PictureDecoder {
public:
    explicit WebPDecoder(PictureInput& input);
    ~WebPDecoder() override;

    // Reads the whole file and finds its canvas, first frame and EXIF orientation; false when it is not a whole
    // WebP (problem() says why, unless the input stopped).
    bool readHeader() override;
    // The first frame on its canvas at 8 bits a channel, premultiplied: a still picture only as much of it as the
    // centre crop needs, scaled down by libwebp to the whole picture's size where it is larger. Null when libwebp
    // gave up.
    QImage readPixels() override;

private:
    QImage decodeFrame(const WebPData& fragment, QRect crop, QSize scaled);

    QByteArray file_;
    struct DemuxRelease {
        void operator()(WebPDemuxer* demuxer) const;
    };
    std::unique_ptr<WebPDemuxer, DemuxRelease> demuxer_;
};

}  // namespace pilvoro
