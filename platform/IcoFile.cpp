// The application's icon read from its ICO file without Qt's image plug-ins.
#include "IcoFile.h"

#include <QFile>
#include <QPixmap>
#include <QtEndian>

namespace pilvoro {

namespace {

// An ICO larger than a 256×256 palette picture with its mask is not one this reader takes.
constexpr qint64 largestFile = 6 + 16 + 40 + 256 * 4 + 256 * 256 + 256 * 256 / 8;

quint16 word(QByteArrayView bytes, qsizetype at) { return qFromLittleEndian<quint16>(bytes.data() + at); }
quint32 dword(QByteArrayView bytes, qsizetype at) { return qFromLittleEndian<quint32>(bytes.data() + at); }

// BMP rows are padded to whole 32-bit words.
qsizetype rowBytes(int width, int bitsPerPixel) { return (qsizetype(width) * bitsPerPixel + 31) / 32 * 4; }

}  // namespace

std::optional<QImage> readPaletteIco(QByteArrayView bytes)
{
    // The directory: reserved 0, type 1 (an icon), one entry of 16 bytes.
    constexpr qsizetype directory = 6 + 16;
    if (bytes.size() < directory || word(bytes, 0) != 0 || word(bytes, 2) != 1 || word(bytes, 4) != 1)
        return std::nullopt;
    // A width or height of 0 in the entry means 256.
    const int width = quint8(bytes[6]) ? quint8(bytes[6]) : 256;
    const int height = quint8(bytes[7]) ? quint8(bytes[7]) : 256;
    const quint32 stored = dword(bytes, 14);
    const quint32 offset = dword(bytes, 18);
    if (offset > quint64(bytes.size()) || stored > quint64(bytes.size()) - offset)
        return std::nullopt;
    const QByteArrayView bitmap = bytes.sliced(offset, stored);

    // The bitmap: a 40-byte header, the palette, the colour rows and the mask rows, both bottom row first.
    constexpr qsizetype header = 40;
    if (bitmap.size() < header || dword(bitmap, 0) != header)
        return std::nullopt;
    const qint32 bitmapWidth = qint32(dword(bitmap, 4));
    const qint32 bitmapHeight = qint32(dword(bitmap, 8));
    const quint32 colours = dword(bitmap, 32) ? dword(bitmap, 32) : 256;
    // The bitmap's height counts the colour rows and the mask rows.
    if (bitmapWidth != width || bitmapHeight != 2 * height || word(bitmap, 12) != 1 || word(bitmap, 14) != 8
        || dword(bitmap, 16) != 0 || colours > 256)
        return std::nullopt;
    const qsizetype colourRow = rowBytes(width, 8);
    const qsizetype maskRow = rowBytes(width, 1);
    const qsizetype pixels = header + qsizetype(colours) * 4;
    const qsizetype mask = pixels + colourRow * height;
    if (bitmap.size() < mask + maskRow * height)
        return std::nullopt;

    QRgb palette[256];
    for (quint32 i = 0; i < colours; ++i) {
        const char* blueGreenRed = bitmap.data() + header + i * 4;
        palette[i] = qRgb(quint8(blueGreenRed[2]), quint8(blueGreenRed[1]), quint8(blueGreenRed[0]));
    }
    // Opaque colours and fully transparent pixels are the same premultiplied or not: the picture is made in the
    // format Qt's reader gives, without the painter it would take to apply the mask.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return std::nullopt;
    for (int y = 0; y < height; ++y) {
        const qsizetype fromBottom = height - 1 - y;
        const auto* colour = reinterpret_cast<const uchar*>(bitmap.data() + pixels + colourRow * fromBottom);
        const auto* transparent = reinterpret_cast<const uchar*>(bitmap.data() + mask + maskRow * fromBottom);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // An index past the palette has no colour; Qt's reader is left to make of it what it will.
            if (colour[x] >= colours)
                return std::nullopt;
            // A set mask bit is a transparent pixel.
            line[x] = transparent[x / 8] & (0x80 >> (x % 8)) ? 0 : palette[colour[x]];
        }
    }
    return image;
}

QIcon iconFromIco(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.size() <= largestFile) {
        const QByteArray bytes = file.read(largestFile);
        if (const std::optional<QImage> image = readPaletteIco(bytes))
            return QIcon(QPixmap::fromImage(*image));
    }
    return QIcon(path);
}

}  // namespace pilvoro
