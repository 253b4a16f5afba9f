// One WebP read with libwebp from a player's picture file: its first frame, cropped and scaled while decoded.
#include "WebPDecoder.h"

#include "ExifOrientation.h"
#include "PictureKind.h"
#include "PictureSteps.h"

#include <QPainter>
#include <QSysInfo>

#include <webp/decode.h>
#include <webp/demux.h>

#include <cstring>

namespace pilvoro {

namespace {

using Reason = PictureProblem::Reason;

// Straight into QImage's premultiplied 32-bit pixels, one word each.
constexpr WEBP_CSP_MODE premultipliedWords = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? MODE_bgrA : MODE_Argb;

}  // namespace

void WebPDecoder::DemuxRelease::operator()(WebPDemuxer* demuxer) const
{
    WebPDemuxDelete(demuxer);
}

WebPDecoder::WebPDecoder(PictureInput& input) : PictureDecoder(input) {}

WebPDecoder::~WebPDecoder() = default;

bool WebPDecoder::readHeader()
{
    // libwebp reads from memory; a picture's file is far smaller than its pixels.
    file_ = input_.readAll();
    if (file_.isNull())
        return false;
    const WebPData data{reinterpret_cast<const uint8_t*>(file_.constData()), std::size_t(file_.size())};
    demuxer_.reset(WebPDemux(&data));
    if (!demuxer_)
        return false;
    size_ = QSize(int(WebPDemuxGetI(demuxer_.get(), WEBP_FF_CANVAS_WIDTH)),
                  int(WebPDemuxGetI(demuxer_.get(), WEBP_FF_CANVAS_HEIGHT)));
    WebPChunkIterator exif;
    if (WebPDemuxGetChunk(demuxer_.get(), "EXIF", 1, &exif)) {
        // Some writers keep the "Exif\0\0" that starts a JPEG's block, most do not.
        const auto* block = exif.chunk.bytes;
        orientation_ = exif.chunk.size >= 6 && std::memcmp(block, "Exif\0\0", 6) == 0
                           ? exifOrientation(block, exif.chunk.size)
                           : tiffOrientation(block, exif.chunk.size);
        WebPDemuxReleaseChunkIterator(&exif);
    }
    return true;
}

QImage WebPDecoder::readPixels()
{
    WebPIterator frame;
    if (!WebPDemuxGetFrame(demuxer_.get(), 1, &frame))
        return {};
    const QRect frameRect(frame.x_offset, frame.y_offset, frame.width, frame.height);
    const WebPData fragment = frame.fragment;
    WebPDemuxReleaseIterator(&frame);
    if (frameRect == QRect(QPoint(), size_)) {
        // The frame is the whole canvas, as in every still picture: libwebp decodes only the crop and scales it
        // down to the whole picture.
        const QRect crop = centreCrop(size_, orientation_);
        QSize whole(wholeWidth, wholeHeight);
        if (liesOnItsSide(orientation_))
            whole.transpose();
        const bool larger = crop.width() > whole.width() && crop.height() > whole.height();
        return decodeFrame(fragment, crop, larger ? whole : crop.size());
    }
    // An animation's first frame may cover part of its canvas; the rest is clear.
    const QImage pixels = decodeFrame(fragment, QRect(QPoint(), frameRect.size()), frameRect.size());
    if (pixels.isNull())
        return {};
    QImage canvas(size_, QImage::Format_ARGB32_Premultiplied);
    if (canvas.isNull()) {
        problem_ = tooLarge(size_, orientation_);
        return {};
    }
    canvas.fill(Qt::transparent);
    QPainter(&canvas).drawImage(frameRect.topLeft(), pixels);
    return canvas;
}

QImage WebPDecoder::decodeFrame(const WebPData& fragment, QRect crop, QSize scaled)
{
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config))
        return {};
    QImage pixels(scaled, QImage::Format_ARGB32_Premultiplied);
    if (pixels.isNull()) {
        problem_ = tooLarge(size_, orientation_);
        return {};
    }
    config.options.use_cropping = 1;
    config.options.crop_left = crop.x();
    config.options.crop_top = crop.y();
    config.options.crop_width = crop.width();
    config.options.crop_height = crop.height();
    config.options.use_scaling = scaled != crop.size();
    config.options.scaled_width = scaled.width();
    config.options.scaled_height = scaled.height();
    config.options.use_threads = 1;
    config.output.colorspace = premultipliedWords;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = pixels.bits();
    config.output.u.RGBA.stride = int(pixels.bytesPerLine());
    config.output.u.RGBA.size = std::size_t(pixels.sizeInBytes());
    const VP8StatusCode status = WebPDecode(fragment.bytes, fragment.size, &config);
    WebPFreeDecBuffer(&config.output);
    switch (status) {
    case VP8_STATUS_OK: return pixels;
    case VP8_STATUS_OUT_OF_MEMORY: problem_ = tooLarge(size_, orientation_); break;
    case VP8_STATUS_UNSUPPORTED_FEATURE: problem_ = {Reason::Unsupported, qint64(PictureKind::WebP)}; break;
    default: break;
    }
    return {};
}

}  // namespace pilvoro
