// One BMP read by our own reader from a player's picture file, row by row: 1, 4, 8, 16, 24 and 32 bits a pixel,
// uncompressed or in bit fields, stored bottom-up or top-down.
#include "BmpDecoder.h"

#include "PictureKind.h"
#include "PictureSteps.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdlib>

namespace pilvoro {

namespace {

using Reason = PictureProblem::Reason;

constexpr qint64 fileHeaderSize = 14;
// The header sizes: the oldest (OS/2 1.x and Windows 2.x, 16-bit sizes), OS/2 2.x, and Windows' ones from 3.x on.
constexpr quint32 coreHeader = 12, os2Header = 64, windowsHeader = 40;
// Compressions read here; the RLE and embedded JPEG and PNG ones are not.
constexpr quint32 uncompressed = 0, bitFields = 3, alphaBitFields = 6;

quint32 u16(const char* at)
{
    return quint8(at[0]) | quint32(quint8(at[1])) << 8;
}

quint32 u32(const char* at)
{
    return u16(at) | u16(at + 2) << 16;
}

}  // namespace

BmpDecoder::Channel::Channel(quint32 mask)
    : mask(mask), shift(mask ? std::countr_zero(mask) : 0), largest(mask >> shift)
{
}

int BmpDecoder::Channel::of(quint32 pixel) const
{
    if (largest == 0)
        return 0;
    return int((quint64((pixel & mask) >> shift) * 255 + largest / 2) / largest);
}

BmpDecoder::BmpDecoder(PictureInput& input) : PictureDecoder(input) {}

bool BmpDecoder::readExactly(char* data, qint64 size)
{
    while (size > 0) {
        const qint64 n = input_.read(data, size);
        if (n <= 0)
            return false;
        data += n;
        size -= n;
        position_ += n;
    }
    return true;
}

bool BmpDecoder::readHeader()
{
    char header[fileHeaderSize + 4 + 124 + 16];
    if (!readExactly(header, fileHeaderSize + 4))
        return false;
    pixelsAt_ = u32(header + 10);
    const quint32 headerSize = u32(header + fileHeaderSize);
    if (headerSize < coreHeader || headerSize > 124)
        return false;
    char* const info = header + fileHeaderSize;
    if (!readExactly(info + 4, headerSize - 4))
        return false;
    quint32 compression = uncompressed, colours = 0;
    qint64 width, height;
    if (headerSize == coreHeader) {
        width = u16(info + 4);
        height = u16(info + 6);
        bitsPerPixel_ = int(u16(info + 10));
    } else {
        width = qint32(u32(info + 4));
        height = qint32(u32(info + 8));
        bitsPerPixel_ = int(u16(info + 14));
        compression = u32(info + 16);
        colours = u32(info + 32);
    }
    const bool knownCompression = compression == uncompressed
                                  || (headerSize != os2Header && (compression == bitFields || compression == alphaBitFields));
    const bool knownDepth = bitsPerPixel_ == 1 || bitsPerPixel_ == 4 || bitsPerPixel_ == 8 || bitsPerPixel_ == 16
                            || bitsPerPixel_ == 24 || bitsPerPixel_ == 32;
    if (!knownCompression || !knownDepth || (compression != uncompressed && bitsPerPixel_ < 16)) {
        problem_ = {Reason::Unsupported, qint64(PictureKind::Bmp)};
        return false;
    }
    // A negative height stores the rows top-down.
    bottomUp_ = height > 0;
    height = std::abs(height);
    if (width <= 0 || height == 0)
        return false;
    size_ = QSize(int(std::min<qint64>(width, INT_MAX)), int(std::min<qint64>(height, INT_MAX)));

    if (compression == uncompressed) {
        // No masks: 5 bits a colour in 16, a byte each in 32, the fourth byte unused.
        const bool sixteen = bitsPerPixel_ == 16;
        channels_ = {Channel(sixteen ? 0x7C00 : 0xFF0000), Channel(sixteen ? 0x03E0 : 0xFF00),
                     Channel(sixteen ? 0x001F : 0xFF), Channel()};
    } else {
        // In the headers from 52 bytes on, or right after Windows 3.x's.
        const bool alphaMask = compression == alphaBitFields || headerSize >= 56;
        if (headerSize == windowsHeader && !readExactly(info + windowsHeader, alphaMask ? 16 : 12))
            return false;
        channels_ = {Channel(u32(info + 40)), Channel(u32(info + 44)), Channel(u32(info + 48)),
                     Channel(alphaMask ? u32(info + 52) : 0)};
    }
    if (bitsPerPixel_ <= 8) {
        const int entries = colours > 0 && colours < (1u << bitsPerPixel_) ? int(colours) : 1 << bitsPerPixel_;
        const int entrySize = headerSize == coreHeader ? 3 : 4;
        char entry[4];
        for (int i = 0; i < entries; ++i) {
            if (!readExactly(entry, entrySize))
                return false;
            palette_.push_back(qRgb(quint8(entry[2]), quint8(entry[1]), quint8(entry[0])));
        }
        // Indexes past the palette show black.
        palette_.resize(std::size_t(1) << bitsPerPixel_, qRgb(0, 0, 0));
    }
    return pixelsAt_ >= position_;
}

void BmpDecoder::readRow(const uchar* row, QRgb* pixels, bool& anyAlpha) const
{
    const int width = size_.width();
    switch (bitsPerPixel_) {
    case 1:
    case 4:
    case 8: {
        const int perByte = 8 / bitsPerPixel_, mask = (1 << bitsPerPixel_) - 1;
        for (int x = 0; x < width; ++x) {
            const int shift = 8 - bitsPerPixel_ * (x % perByte + 1);
            pixels[x] = palette_[(row[x / perByte] >> shift) & mask];
        }
        break;
    }
    case 24:
        for (int x = 0; x < width; ++x, row += 3)
            pixels[x] = qRgb(row[2], row[1], row[0]);
        break;
    default: {
        const int bytes = bitsPerPixel_ / 8;
        const bool alpha = channels_[3].mask != 0;
        for (int x = 0; x < width; ++x, row += bytes) {
            const quint32 pixel = bytes == 2 ? u16(reinterpret_cast<const char*>(row))
                                             : u32(reinterpret_cast<const char*>(row));
            const int a = alpha ? channels_[3].of(pixel) : 255;
            anyAlpha = anyAlpha || (alpha && a != 0);
            pixels[x] = qRgba(channels_[0].of(pixel), channels_[1].of(pixel), channels_[2].of(pixel), a);
        }
        break;
    }
    }
}

QImage BmpDecoder::readPixels()
{
    // The pixels may start after a gap.
    char skipped[4096];
    while (position_ < pixelsAt_)
        if (!readExactly(skipped, std::min<qint64>(sizeof skipped, pixelsAt_ - position_)))
            return {};
    const bool alpha = channels_[3].mask != 0;
    QImage pixels(size_, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (pixels.isNull()) {
        problem_ = tooLarge(size_, 1);
        return {};
    }
    // Each row is padded to four bytes.
    std::vector<uchar> row(std::size_t((qint64(size_.width()) * bitsPerPixel_ + 31) / 32 * 4));
    bool anyAlpha = false;
    for (int i = 0; i < size_.height(); ++i) {
        if (input_.cancelled() || !readExactly(reinterpret_cast<char*>(row.data()), qint64(row.size())))
            return {};
        const int y = bottomUp_ ? size_.height() - 1 - i : i;
        readRow(row.data(), reinterpret_cast<QRgb*>(pixels.scanLine(y)), anyAlpha);
    }
    if (!alpha)
        return pixels;
    // Many writers leave the alpha bits empty: such a picture is opaque.
    if (!anyAlpha) {
        for (int y = 0; y < pixels.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(pixels.scanLine(y));
            for (int x = 0; x < pixels.width(); ++x)
                line[x] |= 0xFF000000;
        }
        pixels.reinterpretAsFormat(QImage::Format_RGB32);
    } else {
        pixels.convertTo(QImage::Format_ARGB32_Premultiplied);
    }
    return pixels;
}

}  // namespace pilvoro
