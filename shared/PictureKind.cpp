// Tells a player's file by its first bytes.
#include "PictureKind.h"

#include <QByteArrayView>
#include <QList>

#include <algorithm>
#include <initializer_list>

namespace pilvoro {

namespace {

bool startsWith(QByteArrayView bytes, QByteArrayView mark, qsizetype at = 0)
{
    return bytes.size() >= at + mark.size() && bytes.sliced(at, mark.size()) == mark;
}

bool oneOf(QByteArrayView brand, std::initializer_list<const char*> brands)
{
    for (const char* known : brands)
        if (brand == QByteArrayView(known))
            return true;
    return false;
}

// An ISO media file's first box: "ftyp", a major brand, a version, then compatible brands to the box's end.
PictureKind kindOfBrands(QByteArrayView start)
{
    const auto size = [&] {
        const auto byte = [&](int i) { return quint32(quint8(start[i])); };
        return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
    }();
    const qsizetype end = std::min<qsizetype>(start.size(), size);
    QList<QByteArrayView> brands{start.sliced(8, 4)};
    for (qsizetype at = 16; at + 4 <= end; at += 4)
        brands << start.sliced(at, 4);
    // The major brand says most; a camera's raw photo says it there.
    if (oneOf(brands.first(), {"crx "}))
        return PictureKind::CameraRaw;
    for (const QByteArrayView brand : brands) {
        if (oneOf(brand, {"avif", "avis"}))
            return PictureKind::Avif;
        if (oneOf(brand, {"heic", "heix", "heim", "heis", "hevc", "hevx", "hevm", "hevs", "mif1", "msf1", "mif2"}))
            return PictureKind::Heif;
    }
    return PictureKind::NotAPicture;
}

// An SVG file is text: after a byte-order mark and space, an XML declaration, a comment or a document type
// before its <svg element, or that element itself.
bool isSvg(QByteArrayView start)
{
    if (startsWith(start, "\xEF\xBB\xBF"))
        start = start.sliced(3);
    start = start.trimmed();
    if (startsWith(start, "<svg"))
        return true;
    return (startsWith(start, "<?xml") || startsWith(start, "<!--") || startsWith(start, "<!DOCTYPE"))
           && start.indexOf("<svg") >= 0;
}

}  // namespace

PictureKind pictureKind(const QByteArray& file)
{
    const QByteArrayView start = QByteArrayView(file).first(std::min(file.size(), pictureKindBytes));
    if (startsWith(start, "\xFF\xD8\xFF"))
        return PictureKind::Jpeg;
    if (startsWith(start, "\x89PNG\r\n\x1A\n"))
        return PictureKind::Png;
    if (startsWith(start, "ftyp", 4) && start.size() >= 12)
        return kindOfBrands(start);
    if (startsWith(start, "RIFF") && startsWith(start, "WEBP", 8))
        return PictureKind::WebP;
    if (startsWith(start, "\xFF\x0A") || startsWith(start, QByteArrayView("\0\0\0\x0CJXL \r\n\x87\n", 12)))
        return PictureKind::JpegXl;
    // Raw formats of their own; those built on TIFF are told apart by reading it.
    for (const char* raw : {"FUJIFILMCCD-RAW", "FOVb", "IIRO", "IIRS", "MMOR"})
        if (startsWith(start, raw))
            return PictureKind::CameraRaw;
    if (startsWith(start, QByteArrayView("IIU\0", 4)) || startsWith(start, QByteArrayView("II\x1A\0\0\0HEAPCCDR", 14)))
        return PictureKind::CameraRaw;
    if (startsWith(start, QByteArrayView("II*\0", 4)) || startsWith(start, QByteArrayView("MM\0*", 4))
        || startsWith(start, QByteArrayView("II+\0", 4)) || startsWith(start, QByteArrayView("MM\0+", 4)))
        return PictureKind::Tiff;
    if (startsWith(start, "GIF87a") || startsWith(start, "GIF89a"))
        return PictureKind::Gif;
    if (startsWith(start, "BM") && start.size() >= 18) {
        // The size of the header after the file's: one of the few that BMP has.
        const quint32 headerSize = quint8(start[14]) | quint8(start[15]) << 8 | quint8(start[16]) << 16
                                   | quint32(quint8(start[17])) << 24;
        for (const quint32 known : {12, 40, 52, 56, 64, 108, 124})
            if (headerSize == known)
                return PictureKind::Bmp;
    }
    if (startsWith(start, "8BPS"))
        return PictureKind::PhotoshopDocument;
    if (isSvg(start))
        return PictureKind::SvgDrawing;
    return PictureKind::NotAPicture;
}

}  // namespace pilvoro
