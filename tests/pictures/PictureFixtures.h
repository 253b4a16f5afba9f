// Picture files made in memory: for the picture tests and the picture fuzzer's seeds.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageWriter>

#include <cstdio>  // jpeglib.h uses FILE and size_t without including their headers
#include <jpeglib.h>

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
