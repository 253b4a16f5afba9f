// One BMP read by our own reader from a player's picture file, row by row: 1, 2, 4, 8, 16, 24 and 32 bits a pixel,
// uncompressed, in bit fields or run-length encoded, stored bottom-up or top-down, under Windows' or OS/2's headers.
#include "BmpDecoder.h"

#include "PictureKind.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace pilvoro {

namespace {

constexpr qint64 fileHeaderSize = 14;
// The header sizes: the oldest (OS/2 1.x and Windows 2.x, 16-bit sizes), OS/2 2.x (16 to 64 bytes, the fields past
// its end zero), and Windows' ones from 3.x on.
constexpr quint32 coreHeader = 12, shortestOs2Header = 16, os2Header = 64, windowsHeader = 40;
// Compressions read here; the embedded JPEG and PNG ones and OS/2's Huffman and 24-bit runs are not.
constexpr quint32 uncompressed = 0, rle8 = 1, rle4 = 2, bitFields = 3, alphaBitFields = 6;

quint32 u16(const char* at) { return qFromLittleEndian<quint16>(at); }
quint32 u32(const char* at) { return qFromLittleEndian<quint32>(at); }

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
    // Bytes of the palette that are pixels too come again from what was kept of them.
    if (!again_.empty()) {
        const std::size_t n = std::min(std::size_t(size), again_.size());
        std::memcpy(data, again_.data(), n);
        again_.erase(again_.begin(), again_.begin() + qsizetype(n));
        data += n;
        size -= qint64(n);
    }
    const qint64 n = input_.readUpTo(data, size);
    position_ += n;
    return n == size;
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
    std::fill(info + headerSize, header + sizeof header, '\0');
    const bool os2 = headerSize == os2Header || (headerSize >= shortestOs2Header && headerSize < windowsHeader);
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
    const bool knownCompression = compression == uncompressed || (compression == rle8 && bitsPerPixel_ == 8)
                                  || (compression == rle4 && bitsPerPixel_ == 4)
                                  || (!os2 && (compression == bitFields || compression == alphaBitFields)
                                      && bitsPerPixel_ >= 16);
    const bool knownDepth = bitsPerPixel_ == 1 || bitsPerPixel_ == 2 || bitsPerPixel_ == 4 || bitsPerPixel_ == 8
                            || bitsPerPixel_ == 16 || bitsPerPixel_ == 24 || bitsPerPixel_ == 32;
    if (!knownCompression || !knownDepth) {
        problem_ = {Reason::Unsupported, qint64(PictureKind::Bmp)};
        return false;
    }
    // A negative height stores the rows top-down.
    bottomUp_ = height > 0;
    height = std::abs(height);
    if (width <= 0 || height == 0)
        return false;
    size_ = QSize(int(std::min<qint64>(width, INT_MAX)), int(std::min<qint64>(height, INT_MAX)));

    runLength_ = compression == rle8 || compression == rle4;
    if (compression != bitFields && compression != alphaBitFields) {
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
    const qint64 headersEnd = position_;
    if (bitsPerPixel_ <= 8) {
        const int count = colours > 0 && colours < (1u << bitsPerPixel_) ? int(colours) : 1 << bitsPerPixel_;
        const int entrySize = headerSize == coreHeader ? 3 : 4;
        std::vector<char> entries(std::size_t(count * entrySize));
        if (!readExactly(entries.data(), qint64(entries.size())))
            return false;
        for (int i = 0; i < count; ++i) {
            const char* entry = entries.data() + i * entrySize;
            palette_.push_back(qRgb(quint8(entry[2]), quint8(entry[1]), quint8(entry[0])));
        }
        // The part from where the pixels start is read again as pixels.
        if (pixelsAt_ < position_ && pixelsAt_ >= headersEnd)
            again_.assign(entries.end() - (position_ - pixelsAt_), entries.end());
        // Indexes past the palette show black.
        palette_.resize(std::size_t(1) << bitsPerPixel_, qRgb(0, 0, 0));
    }
    // Some writers point the pixels inside the palette, where viewers read them from anyway.
    return pixelsAt_ >= headersEnd;
}

void BmpDecoder::readRow(const uchar* row, QRgb* pixels, bool& anyAlpha) const
{
    const int width = size_.width();
    switch (bitsPerPixel_) {
    case 1:
    case 2:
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

bool BmpDecoder::readByte(uchar& byte)
{
    if (next_ == read_) {
        if (input_.cancelled())
            return false;
        const qint64 n = again_.empty() ? input_.read(reinterpret_cast<char*>(buffer_.data()), qint64(buffer_.size()))
                                        : qint64(std::min(buffer_.size(), again_.size()));
        if (n <= 0)
            return false;
        if (!again_.empty()) {
            std::memcpy(buffer_.data(), again_.data(), std::size_t(n));
            again_.erase(again_.begin(), again_.begin() + qsizetype(n));
        }
        next_ = 0;
        read_ = std::size_t(n);
    }
    byte = buffer_[next_++];
    return true;
}

bool BmpDecoder::readRuns(QImage& pixels)
{
    // Pixels that no run draws stay white.
    pixels.fill(Qt::white);
    const int width = size_.width(), height = size_.height();
    const bool four = bitsPerPixel_ == 4;
    int x = 0, row = 0;  // row counts from the first stored
    const auto draw = [&](int index) {
        if (x < width && row < height)
            reinterpret_cast<QRgb*>(pixels.scanLine(bottomUp_ ? height - 1 - row : row))[x] = palette_[index];
        ++x;
    };
    uchar count, value;
    while (row < height) {
        if (!readByte(count) || !readByte(value))
            return false;
        if (count > 0) {
            // A run, clipped at the end of its row; in 4 bits, of two indexes in turn.
            for (int i = 0; i < count && x < width; ++i)
                draw(four ? (i % 2 ? value & 0xF : value >> 4) : value);
        } else if (value == 0) {
            x = 0;
            ++row;
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            uchar right, up;
            if (!readByte(right) || !readByte(up))
                return false;
            x = std::min(x + right, width);
            row += up;
        } else {
            // Indexes as they are, in whole pairs of bytes.
            const int bytes = four ? (value + 1) / 2 : value;
            uchar index = 0;
            for (int i = 0; i < value; ++i) {
                if ((!four || i % 2 == 0) && !readByte(index))
                    return false;
                draw(four ? (i % 2 ? index & 0xF : index >> 4) : index);
            }
            if (bytes % 2 && !readByte(index))
                return false;
        }
    }
    return true;
}

QImage BmpDecoder::readPixels()
{
    // The pixels may start after a gap.
    char skipped[4096];
    while (position_ < pixelsAt_)
        if (!readExactly(skipped, std::min<qint64>(sizeof skipped, pixelsAt_ - position_)))
            return {};
    const bool alpha = channels_[3].mask != 0;
    QImage pixels = storedPicture(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (pixels.isNull())
        return {};
    if (runLength_)
        return readRuns(pixels) ? pixels : QImage();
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
    if (!anyAlpha)
        makeOpaque(pixels);
    else
        pixels.convertTo(QImage::Format_ARGB32_Premultiplied);
    return pixels;
}

}  // namespace pilvoro
