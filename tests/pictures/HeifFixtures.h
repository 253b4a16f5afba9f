// HEIC and AVIF pictures made here with libheif's encoders, as a phone would store them.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QtEndian>

#include <libheif/heif.h>

#include <cstring>

namespace pilvoro::fixtures {

// The encoder libheif has for format, if any: Debian 13 packs them as plug-ins of their own.
inline bool canEncode(heif_compression_format format)
{
    heif_init(nullptr);
    return heif_have_encoder_for_format(format);
}

// Transparency is stored only where the picture shows some, as a camera's photo has none.
inline bool seeThrough(const QImage& picture)
{
    if (!picture.hasAlphaChannel())
        return false;
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            if (qAlpha(pixels.pixel(x, y)) < 255)
                return true;
    return false;
}

// How a fixture's samples are stored.
struct HeifSamples {
    int bits = 8;
    const char* chroma = "420";  // as phones store it
};

// The picture as a HEIF file of the given compression, with its rotation or mirror boxes made from orientation
// (numbered as EXIF numbers them) and, when exif is not empty, that EXIF block (without "Exif\0\0") beside it.
// A greyscale picture is stored as luma alone. Empty when libheif cannot make it.
inline QByteArray heifOf(const QImage& picture, heif_compression_format format, int orientation = 1,
                         const QByteArray& exif = {}, HeifSamples samples = {})
{
    heif_init(nullptr);
    const bool alpha = seeThrough(picture), grey = picture.format() == QImage::Format_Grayscale8;
    const bool wide = samples.bits > 8 && !alpha;
    const QImage pixels = picture.convertToFormat(grey    ? QImage::Format_Grayscale8
                                                  : wide  ? QImage::Format_RGBA64
                                                  : alpha ? QImage::Format_RGBA8888
                                                          : QImage::Format_RGB888);
    const heif_chroma chroma = grey    ? heif_chroma_monochrome
                               : wide  ? heif_chroma_interleaved_RRGGBB_BE  // opaque: alpha is not stored
                               : alpha ? heif_chroma_interleaved_RGBA
                                       : heif_chroma_interleaved_RGB;
    heif_image* image = nullptr;
    if (heif_image_create(pixels.width(), pixels.height(), grey ? heif_colorspace_monochrome : heif_colorspace_RGB,
                          chroma, &image)
            .code)
        return {};
    const heif_channel channel = grey ? heif_channel_Y : heif_channel_interleaved;
    const int channels = grey ? 1 : alpha ? 4 : 3;
    heif_image_add_plane(image, channel, pixels.width(), pixels.height(), samples.bits);
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(image, channel, &stride);
    for (int y = 0; y < pixels.height(); ++y) {
        if (!wide) {
            std::memcpy(plane + y * stride, pixels.constScanLine(y), std::size_t(pixels.width() * channels));
            continue;
        }
        // 16-bit samples cut to the bits asked for, in the byte order the chroma names whatever the machine's:
        // big-endian, so that writing them in this machine's order shows on the usual little-endian one.
        const auto* from = reinterpret_cast<const quint16*>(pixels.constScanLine(y));
        uint8_t* to = plane + y * stride;
        for (int x = 0; x < pixels.width(); ++x)
            for (int c = 0; c < channels; ++c)
                qToBigEndian(quint16(from[x * 4 + c] >> (16 - samples.bits)), to + 2 * (x * channels + c));
    }

    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    QByteArray file;
    if (heif_context_get_encoder_for_format(context, format, &encoder).code == heif_error_Ok) {
        heif_encoder_set_lossy_quality(encoder, 90);
        // aom as Debian 12 builds it stops on an assertion for 4:2:0 and 4:4:4 from RGB.
        heif_encoder_set_parameter(encoder, "chroma", format == heif_compression_AV1 ? "422" : samples.chroma);
        heif_encoding_options* options = heif_encoding_options_alloc();
        options->image_orientation = heif_orientation(orientation);
        heif_image_handle* handle = nullptr;
        if (heif_context_encode_image(context, image, encoder, options, &handle).code == heif_error_Ok) {
            if (!exif.isEmpty())
                heif_context_add_exif_metadata(context, handle, exif.constData(), int(exif.size()));
            heif_writer writer{1, [](heif_context*, const void* data, size_t size, void* target) {
                                   static_cast<QByteArray*>(target)->append(static_cast<const char*>(data),
                                                                            qsizetype(size));
                                   return heif_error{heif_error_Ok, heif_suberror_Unspecified, ""};
                               }};
            heif_context_write(context, &writer, &file);
            heif_image_handle_release(handle);
        }
        heif_encoding_options_free(options);
        heif_encoder_release(encoder);
    }
    heif_context_free(context);
    heif_image_release(image);
    return file;
}

// The file with the size its first image spatial extent box gives changed; nothing else.
inline QByteArray withClaimedHeifSize(QByteArray file, quint32 width, quint32 height)
{
    const qsizetype ispe = file.indexOf("ispe");
    if (ispe < 0)
        return {};
    for (int i = 0; i < 4; ++i) {
        file[ispe + 8 + i] = char(width >> (24 - 8 * i));
        file[ispe + 12 + i] = char(height >> (24 - 8 * i));
    }
    return file;
}

}  // namespace pilvoro::fixtures
