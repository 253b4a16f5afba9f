// HEIC and AVIF pictures made here with libheif's encoders, as a phone would store them.
#pragma once

#include <QByteArray>
#include <QImage>

#include <libheif/heif.h>

#include <cstring>

namespace pilvoro::fixtures {

// The encoder libheif has for format, if any: Debian 13 packs them as plug-ins of their own.
inline bool canEncode(heif_compression_format format)
{
    heif_init(nullptr);
    return heif_have_encoder_for_format(format);
}

// The picture as a HEIF file of the given compression, with its rotation or mirror boxes made from orientation
// (numbered as EXIF numbers them) and, when exif is not empty, that EXIF block (without "Exif\0\0") beside it.
// Empty when libheif cannot make it.
inline QByteArray heifOf(const QImage& picture, heif_compression_format format, int orientation = 1,
                         const QByteArray& exif = {})
{
    heif_init(nullptr);
    const bool alpha = picture.hasAlphaChannel();
    const QImage pixels = picture.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    heif_image* image = nullptr;
    if (heif_image_create(pixels.width(), pixels.height(), heif_colorspace_RGB,
                          alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, &image)
            .code)
        return {};
    heif_image_add_plane(image, heif_channel_interleaved, pixels.width(), pixels.height(), 8);
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(plane + y * stride, pixels.constScanLine(y), std::size_t(pixels.bytesPerLine()));

    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    QByteArray file;
    if (heif_context_get_encoder_for_format(context, format, &encoder).code == heif_error_Ok) {
        heif_encoder_set_lossy_quality(encoder, 90);
        // aom as Debian 12 builds it stops on an assertion for 4:2:0 and 4:4:4 from RGB.
        if (format == heif_compression_AV1)
            heif_encoder_set_parameter(encoder, "chroma", "422");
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
