// HEIC and AVIF pictures made here with libheif's encoders, as a phone would store them.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QtEndian>

#include <libheif/heif.h>

#include <algorithm>
#include <cstring>
#include <utility>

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

// The file with its first property of the given type moved to the head of the property list and of each item's
// associations, before the size box: the same bytes in another valid order. For one-byte property indexes, as
// libheif and avifenc write. Empty where the file is, as a picture libheif could not make.
inline QByteArray withPropertyFirst(QByteArray file, const QByteArray& type)
{
    if (file.isEmpty())
        return file;
    const auto number = [&](qsizetype at) { return qFromBigEndian<quint32>(file.constData() + at); };
    const qsizetype ipco = file.indexOf("ipco") - 4, ipma = file.indexOf("ipma") - 4;
    if (ipco < 0 || ipma < 0 || file[ipma + 11] & 1)
        qFatal("no property list of one-byte indexes");
    QList<QByteArray> listed;
    for (qsizetype at = ipco + 8; at < ipco + number(ipco); at += number(at))
        listed.append(file.mid(at, number(at)));
    qsizetype moved = 0;
    while (moved < listed.size() && listed[moved].mid(4, 4) != type)
        ++moved;
    if (moved == listed.size())
        qFatal("no %s box", type.constData());
    listed.move(moved, 0);
    file.replace(ipco + 8, number(ipco) - 8, listed.join());
    // Index i (from 1) is now i + 1 below the moved one's old place; the moved one's is 1, listed first.
    for (qsizetype at = ipma + 16, items = number(ipma + 12); items > 0; --items) {
        const int count = quint8(file[at + 2]);
        QByteArray indexes = file.mid(at + 3, count);
        for (char& index : indexes) {
            const int i = index & 0x7F;
            index = char((index & 0x80) | (i == moved + 1 ? 1 : i <= moved ? i + 1 : i));
        }
        std::stable_sort(indexes.begin(), indexes.end(), [](char a, char b) { return (a & 0x7F) == 1 && (b & 0x7F) != 1; });
        file.replace(at + 3, count, indexes);
        at += 3 + count;
    }
    return file;
}

// The file with extra hidden image items that share the first item's data and properties, as a grid's tiles do:
// each in the item list, the item locations and the property associations, the data moved as the boxes before
// it grow. For libheif's own files: a meta box of boxes in boxes, a version 0 item location box of 4-byte fields.
inline QByteArray withExtraHeifItems(const QByteArray& file, int extra)
{
    const auto number = [](const QByteArray& bytes, qsizetype at, int size) {
        quint32 value = 0;
        for (int i = 0; i < size; ++i)
            value = value << 8 | quint8(bytes[at + i]);
        return value;
    };
    const auto bigEndian = [](quint32 value, int size) {
        QByteArray bytes;
        for (int i = size - 1; i >= 0; --i)
            bytes += char(value >> (8 * i));
        return bytes;
    };
    const auto box = [&](const QByteArray& type, const QByteArray& body) {
        return bigEndian(quint32(8 + body.size()), 4) + type + body;
    };
    // Each box in bytes as its type and body.
    const auto boxes = [&](const QByteArray& bytes) {
        QList<std::pair<QByteArray, QByteArray>> found;
        for (qsizetype at = 0; at + 8 <= bytes.size();) {
            const qsizetype size = number(bytes, at, 4);
            found.append({bytes.mid(at + 4, 4), bytes.mid(at + 8, size - 8)});
            at += size;
        }
        return found;
    };
    const quint16 firstExtra = 100;
    const auto meta = [&](const QByteArray& body, quint32 moved) {
        QByteArray made = body.left(4);
        for (auto [type, inside] : boxes(body.mid(4))) {
            if (type == "iinf") {
                inside = inside.left(4) + bigEndian(number(inside, 4, 2) + extra, 2) + inside.mid(6);
                for (int i = 0; i < extra; ++i)
                    inside += box("infe", QByteArray("\x02\x00\x00\x01", 4) + bigEndian(firstExtra + i, 2) +
                                              QByteArray("\0\0hvc1\0", 7));
            } else if (type == "iprp") {
                QByteArray properties;
                for (auto [kind, held] : boxes(inside)) {
                    if (kind == "ipma") {
                        held = held.left(4) + bigEndian(number(held, 4, 4) + extra, 4) + held.mid(8);
                        for (int i = 0; i < extra; ++i)  // the first two properties, essential
                            held += bigEndian(firstExtra + i, 2) + QByteArray("\x02\x81\x02", 3);
                    }
                    properties += box(kind, held);
                }
                inside = properties;
            } else if (type == "iloc") {
                if (inside.mid(4, 2) != QByteArray("\x44\x40", 2))
                    qFatal("an item location box of another layout");
                const int items = int(number(inside, 6, 2));
                for (qsizetype at = 8, item = 0; item < items; ++item) {
                    inside.replace(at + 4, 4, bigEndian(number(inside, at + 4, 4) + moved, 4));
                    at += 10 + 8 * qsizetype(number(inside, at + 8, 2));
                }
                const QByteArray first = inside.mid(8, 18);
                inside.replace(6, 2, bigEndian(quint32(items + extra), 2));
                for (int i = 0; i < extra; ++i)
                    inside += bigEndian(firstExtra + i, 2) + first.mid(2);
            }
            made += box(type, inside);
        }
        return made;
    };
    QByteArray made;
    for (const auto& [type, body] : boxes(file)) {
        if (type == "meta") {
            const quint32 moved = quint32(meta(body, 0).size() - body.size());
            made += box(type, meta(body, moved));
        } else {
            made += box(type, body);
        }
    }
    return made;
}

}  // namespace pilvoro::fixtures
