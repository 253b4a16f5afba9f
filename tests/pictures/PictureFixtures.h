// Picture files made in memory: for the picture tests and the picture fuzzer's seeds.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageWriter>

#include <cstdio>  // jpeglib.h uses FILE and size_t without including their headers
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

namespace pilvoro::fixtures {

inline const QColor red(220, 30, 30), green(30, 200, 60), blue(30, 60, 220), yellow(240, 220, 40);

// Four flat colours split in the middle; the split lies on JPEG's 8×8 blocks for the sizes used here.
inline QImage quadrants(int width, int height, QColor topLeft = red, QColor topRight = green, QColor bottomLeft = blue,
                 QColor bottomRight = yellow)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool left = x < width / 2, top = y < height / 2;
            image.setPixelColor(x, y, top ? (left ? topLeft : topRight) : (left ? bottomLeft : bottomRight));
        }
    return image;
}

// Gradients under a 40-pixel checkerboard: a crop a few pixels off shows.
inline QImage textured(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x / 40 + y / 40) % 2 ? 220 : 20));
    return image;
}

// A photo's worth of noise, which no decoder gets through quickly.
inline QImage noise(int width, int height)
{
    std::mt19937 generator(7);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = generator() | 0xFF000000;
    }
    return image;
}

enum class Coding { Baseline, SeparateScans, Progressive, ProgressiveCmyk, Greyscale, CmykAdobe, CmykPlain, YcckAdobe };

// Encoded with libjpeg itself, 4:4:4, so flat areas stay flat and the test needs no image plug-in.
inline QByteArray jpegOf(const QImage& picture, Coding coding = Coding::Baseline)
{
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    jpeg_mem_dest(&cinfo, &out, &outSize);
    cinfo.image_width = picture.width();
    cinfo.image_height = picture.height();
    const bool cmyk = coding == Coding::CmykAdobe || coding == Coding::CmykPlain || coding == Coding::YcckAdobe ||
                      coding == Coding::ProgressiveCmyk;
    cinfo.input_components = coding == Coding::Greyscale ? 1 : cmyk ? 4 : 3;
    cinfo.in_color_space = coding == Coding::Greyscale ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    if (cmyk) {
        jpeg_set_colorspace(&cinfo, coding == Coding::YcckAdobe ? JCS_YCCK : JCS_CMYK);
        cinfo.write_Adobe_marker = coding != Coding::CmykPlain;
    }
    for (int c = 0; c < cinfo.num_components; ++c)
        cinfo.comp_info[c].h_samp_factor = cinfo.comp_info[c].v_samp_factor = 1;
    if (coding == Coding::Progressive || coding == Coding::ProgressiveCmyk)
        jpeg_simple_progression(&cinfo);
    // Sequential, but one scan a component: libjpeg must hold every coefficient, as for a progressive file.
    const jpeg_scan_info separateScans[] = {{1, {0}, 0, 63, 0, 0}, {1, {1}, 0, 63, 0, 0}, {1, {2}, 0, 63, 0, 0}};
    if (coding == Coding::SeparateScans) {
        cinfo.scan_info = separateScans;
        cinfo.num_scans = 3;
    }
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row(picture.width() * cinfo.input_components);
    while (cinfo.next_scanline < cinfo.image_height) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, int(cinfo.next_scanline));
            JSAMPLE* sample = &row[x * cinfo.input_components];
            if (coding == Coding::Greyscale) {
                sample[0] = JSAMPLE(qGreen(p));
            } else if (cmyk) {
                // The light each ink lets through; Adobe's files store exactly that, plain CMYK its inverse.
                const int k = std::max({qRed(p), qGreen(p), qBlue(p), 1});
                const int light[4] = {qRed(p) * 255 / k, qGreen(p) * 255 / k, qBlue(p) * 255 / k, k};
                for (int i = 0; i < 4; ++i)
                    sample[i] = JSAMPLE(coding == Coding::CmykPlain ? 255 - light[i] : light[i]);
            } else {
                sample[0] = JSAMPLE(qRed(p));
                sample[1] = JSAMPLE(qGreen(p));
                sample[2] = JSAMPLE(qBlue(p));
            }
        }
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&cinfo, &line, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray stream(reinterpret_cast<const char*>(out), qsizetype(outSize));
    std::free(out);
    return stream;
}

inline QByteArray pngOf(const QImage& picture, int compression = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setCompression(compression);
    if (!writer.write(picture))
        qFatal("cannot write a PNG");
    return bytes;
}

// Written with libpng itself, in layouts Qt's writer does not make. colourType and bitDepth as PNG_COLOR_TYPE_*
// and 8 or 16 (8 for a palette of the picture's colours, any alpha in tRNS); grey takes each pixel's green.
inline QByteArray pngWritten(const QImage& picture, int colourType, int bitDepth, bool interlaced = false)
{
    QByteArray bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png)))
        qFatal("cannot write a PNG");
    png_set_write_fn(
        png, &bytes,
        [](png_structp p, png_bytep data, size_t length) {
            static_cast<QByteArray*>(png_get_io_ptr(p))->append(reinterpret_cast<const char*>(data), qsizetype(length));
        },
        nullptr);
    png_set_IHDR(png, info, png_uint_32(picture.width()), png_uint_32(picture.height()), bitDepth, colourType,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<QRgb> palette;
    if (colourType == PNG_COLOR_TYPE_PALETTE) {
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (std::find(palette.begin(), palette.end(), picture.pixel(x, y)) == palette.end())
                    palette.push_back(picture.pixel(x, y));
        std::vector<png_color> colours;
        std::vector<png_byte> alphas;
        for (const QRgb colour : palette) {
            colours.push_back({png_byte(qRed(colour)), png_byte(qGreen(colour)), png_byte(qBlue(colour))});
            alphas.push_back(png_byte(qAlpha(colour)));
        }
        png_set_PLTE(png, info, colours.data(), int(colours.size()));
        if (std::any_of(alphas.begin(), alphas.end(), [](png_byte alpha) { return alpha != 255; }))
            png_set_tRNS(png, info, alphas.data(), int(alphas.size()), nullptr);
    }
    png_write_info(png, info);

    const int channels = png_get_channels(png, info), bytesPerSample = bitDepth / 8;
    std::vector<png_byte> image(std::size_t(picture.width()) * picture.height() * channels * bytesPerSample);
    std::vector<png_bytep> rows;
    png_bytep sample = image.data();
    for (int y = 0; y < picture.height(); ++y) {
        rows.push_back(sample);
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            std::vector<int> values;
            switch (colourType) {
            case PNG_COLOR_TYPE_PALETTE: values = {int(std::find(palette.begin(), palette.end(), p) - palette.begin())}; break;
            case PNG_COLOR_TYPE_GRAY: values = {qGreen(p)}; break;
            case PNG_COLOR_TYPE_GRAY_ALPHA: values = {qGreen(p), qAlpha(p)}; break;
            case PNG_COLOR_TYPE_RGB: values = {qRed(p), qGreen(p), qBlue(p)}; break;
            default: values = {qRed(p), qGreen(p), qBlue(p), qAlpha(p)}; break;
            }
            for (const int value : values) {
                // 16 bits: the 8-bit value repeated, which is its exact 16-bit equivalent.
                for (int b = 0; b < bytesPerSample; ++b)
                    *sample++ = png_byte(value);
            }
        }
    }
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

inline QByteArray bigEndian16(int value)
{
    const char bytes[] = {char(value >> 8), char(value & 0xFF)};
    return QByteArray(bytes, 2);
}

// The payload of an APP1 marker: "Exif", a TIFF header and IFD0 holding the orientation alone.
inline QByteArray exifBlock(int orientation, bool motorola = false)
{
    const auto u16 = [&](int v) {
        const QByteArray bytes = bigEndian16(v);
        return motorola ? bytes : QByteArray(1, bytes[1]) + bytes[0];
    };
    const auto u32 = [&](int v) { return motorola ? u16(v >> 16) + u16(v & 0xFFFF) : u16(v & 0xFFFF) + u16(v >> 16); };
    return QByteArray("Exif\0\0", 6) + (motorola ? "MM" : "II") + u16(42) + u32(8)  // IFD0 right after
           + u16(1) + u16(0x0112) + u16(3) + u32(1) + u16(orientation) + u16(0)      // one SHORT entry
           + u32(0);                                                                  // no further IFD
}

// The stream with an APP1 marker holding payload right after its start marker.
inline QByteArray withApp1(const QByteArray& jpeg, const QByteArray& payload)
{
    return jpeg.left(2) + "\xFF\xE1" + bigEndian16(int(payload.size()) + 2) + payload + jpeg.mid(2);
}

// The stream with its frame header (baseline or progressive) claiming another size; nothing else changes.
inline QByteArray withClaimedSize(QByteArray jpeg, int width, int height)
{
    qsizetype sof = jpeg.indexOf("\xFF\xC0");
    if (sof < 0)
        sof = jpeg.indexOf("\xFF\xC2");
    if (sof < 0)
        qFatal("no frame header");
    jpeg.replace(sof + 5, 4, bigEndian16(height) + bigEndian16(width));
    return jpeg;
}

inline quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
    }
    return ~crc;
}

// The PNG with its header chunk claiming another size, its checksum made right again.
inline QByteArray pngClaimingSize(int width, int height)
{
    QByteArray png = pngOf(quadrants(16, 12));
    const auto u32 = [](quint32 v) { return bigEndian16(int(v >> 16)) + bigEndian16(int(v & 0xFFFF)); };
    png.replace(16, 8, u32(quint32(width)) + u32(quint32(height)));
    png.replace(29, 4, u32(crc32(png.mid(12, 17))));
    return png;
}

}  // namespace pilvoro::fixtures
