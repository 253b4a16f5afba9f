// One WebP read with libwebp from a player's picture file: its first frame, cropped and scaled while decoded.
#include "WebPDecoder.h"

#include "ExifOrientation.h"
#include "PictureKind.h"

#include <QByteArrayView>
#include <QPainter>
#include <QSysInfo>

#include <webp/decode.h>
#include <webp/demux.h>

#include <cstring>

namespace pilvoro {

namespace {

// Straight into QImage's premultiplied 32-bit pixels, one word each.
constexpr WEBP_CSP_MODE premultipliedWords = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? MODE_bgrA : MODE_Argb;

// Whether the frame's transparency is stored with a prediction filter. libwebp 1.2.4 unfilters such an alpha plane
// wrongly when a crop starts below its first row.
bool filteredAlpha(const WebPData& fragment)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(fragment.bytes), qsizetype(fragment.size));
    const qsizetype at = bytes.indexOf("ALPH");
    return at >= 0 && at + 8 < bytes.size() && (quint8(bytes[at + 8]) >> 2 & 3) != 0;
}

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
        if (crop.y() > 0 && filteredAlpha(fragment)) {
            // Decoded from the first row, at full size; the crop is a view of the rows it keeps.
            const QImage rows = decodeFrame(fragment, QRect(crop.x(), 0, crop.width(), crop.bottom() + 1),
                                            QSize(crop.width(), crop.bottom() + 1));
            if (rows.isNull())
                return {};
            auto* held = new QImage(rows);
            return QImage(held->constScanLine(crop.y()), crop.width(), crop.height(), held->bytesPerLine(),
                          held->format(), [](void* image) { delete static_cast<QImage*>(image); }, held);
        }
        const bool larger = crop.width() > whole.width() && crop.height() > whole.height();
        return decodeFrame(fragment, crop, larger ? whole : crop.size());
    }
    // An animation's first frame may cover part of its canvas; the rest is clear.
    const QImage pixels = decodeFrame(fragment, QRect(QPoint(), frameRect.size()), frameRect.size());
    if (pixels.isNull())
        return {};
    QImage canvas = storedPicture(QImage::Format_ARGB32_Premultiplied);
    if (canvas.isNull())
        return {};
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
        noteTooLarge();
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
    if (WebPGetFeatures(fragment.bytes, fragment.size, &config.input) != VP8_STATUS_OK)
        return {};
    config.output.colorspace = premultipliedWords;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = pixels.bits();
    config.output.u.RGBA.stride = int(pixels.bytesPerLine());
    config.output.u.RGBA.size = std::size_t(pixels.sizeInBytes());
    const VP8StatusCode status = WebPDecode(fragment.bytes, fragment.size, &config);
    WebPFreeDecBuffer(&config.output);
    switch (status) {
    case VP8_STATUS_OK:
        // A picture that says it has no transparency is opaque, whatever a palette index past the palette gave.
        if (!config.input.has_alpha)
            makeOpaque(pixels);
        return pixels;
    case VP8_STATUS_OUT_OF_MEMORY: noteTooLarge(); break;
    case VP8_STATUS_UNSUPPORTED_FEATURE: problem_ = {Reason::Unsupported, qint64(PictureKind::WebP)}; break;
    default: break;
    }
    return {};
}

}  // namespace pilvoro
