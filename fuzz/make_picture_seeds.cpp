// Writes the picture fuzzer's seeds into a folder: small JPEGs of every kind with EXIF blocks for every
// orientation value and broken ones, PNGs of every layout, HEIC, AVIF, WebP, JPEG XL, TIFF, GIF and BMP files of
// their layouts, damaged files, and the tests' pictures that other programs wrote.
#include "FormatFixtures.h"
#include "HeifFixtures.h"
#include "PictureFixtures.h"

#include <QDir>
#include <QFile>

#include <cstdio>

using namespace pilvoro::fixtures;

// Takes exactly one argument, the folder to fill; exits with 2 on wrong usage, and with 1 when the
// folder cannot be made or any seed fails to be written or read.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // mkpath(".") makes the folder and any missing parents, and succeeds as well when the folder
    // already exists.
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    int failures = 0;
    // Failures are counted rather than ending the run, so one file that cannot be written still
    // leaves every other seed in place; a write shorter than the bytes counts as a failure just as
    // a failed open does.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            ++failures;
    };

    // Small enough to fuzz quickly, large enough (over 60×45) to be used.
    const QImage picture = quadrants(96, 72);
    const QByteArray jpeg = jpegOf(picture);
    // Values 0 and 9 fall outside the EXIF range 1..8, so readers meet out-of-range orientations
    // as well; every value is written twice, with exifBlock's second argument off and on.
    for (int orientation = 0; orientation <= 9; ++orientation) {
        write(QStringLiteral("exif-%1.jpg").arg(orientation), withApp1(jpeg, exifBlock(orientation)));
        write(QStringLiteral("exif-motorola-%1.jpg").arg(orientation), withApp1(jpeg, exifBlock(orientation, true)));
    }
    // Only the first 20 bytes of the block are kept, so parsing runs out of data partway through.
    write(QStringLiteral("exif-cut-short.jpg"), withApp1(jpeg, exifBlock(6).left(20)));
    QByteArray farIfd = exifBlock(6);
    // Offset 6 skips the six-byte "Exif\0\0" header and 4 more lands in the TIFF header's
    // first-IFD offset; writing 0xF0 there moves that offset away from the real entries.
    farIfd[6 + 4] = char(0xF0);
    write(QStringLiteral("exif-ifd-outside.jpg"), withApp1(jpeg, farIfd));
    QByteArray longType = exifBlock(6);
    // 6 + 8 reaches the first IFD, 2 skips its entry count and 2 more the first entry's tag, so
    // the byte set to 4 is the first byte of that entry's type field.
    longType[6 + 8 + 2 + 2] = 4;
    write(QStringLiteral("exif-long-type.jpg"), withApp1(jpeg, longType));
    // Two APP1 blocks with different orientations, 3 and then 8, in one stream.
    write(QStringLiteral("exif-twice.jpg"), withApp1(withApp1(jpeg, exifBlock(3)), exifBlock(8)));

    write(QStringLiteral("progressive.jpg"), withApp1(jpegOf(picture, Coding::Progressive), exifBlock(6)));
    write(QStringLiteral("separate-scans.jpg"), jpegOf(picture, Coding::SeparateScans));
    write(QStringLiteral("greyscale.jpg"), jpegOf(picture, Coding::Greyscale));
    write(QStringLiteral("cmyk-adobe.jpg"), jpegOf(picture, Coding::CmykAdobe));
    write(QStringLiteral("cmyk-plain.jpg"), jpegOf(picture, Coding::CmykPlain));
    write(QStringLiteral("ycck-adobe.jpg"), jpegOf(picture, Coding::YcckAdobe));
    write(QStringLiteral("progressive-cmyk.jpg"), jpegOf(picture, Coding::ProgressiveCmyk));
    // Keeps only the first half of the stream, so decoding stops short of the image data's end.
    write(QStringLiteral("cut-off.jpg"), jpeg.left(jpeg.size() / 2));
    write(QStringLiteral("claims-10000x10000.jpg"), withClaimedSize(jpeg, 10000, 10000));

    write(QStringLiteral("picture.png"), pngOf(picture));
    write(QStringLiteral("transparent.png"), pngOf(quadrants(96, 72, Qt::transparent, QColor(0, 0, 0, 128))));
    write(QStringLiteral("16-bit.png"), pngOf(picture.convertToFormat(QImage::Format_RGBA64)));
    write(QStringLiteral("palette.png"), pngOf(picture.convertToFormat(QImage::Format_Indexed8)));
    write(QStringLiteral("claims-8001x5000.png"), pngClaimingSize(8001, 5000));
    const QImage translucent = quadrants(96, 72, Qt::transparent, QColor(0, 0, 0, 128));
    write(QStringLiteral("grey-16-bit.png"), pngWritten(picture, PNG_COLOR_TYPE_GRAY, 16));
    write(QStringLiteral("grey-alpha.png"), pngWritten(translucent, PNG_COLOR_TYPE_GRAY_ALPHA, 8));
    write(QStringLiteral("rgba-16-bit-interlaced.png"), pngWritten(translucent, PNG_COLOR_TYPE_RGB_ALPHA, 16, true));
    write(QStringLiteral("palette-transparent.png"), pngWritten(translucent, PNG_COLOR_TYPE_PALETTE, 8));
    QByteArray withExif = pngOf(picture);
    const QByteArray exif = exifBlock(6).mid(6);
    // Byte 33 is just past the 8-byte PNG signature and the 25-byte IHDR chunk, so eXIf becomes
    // the second chunk; the two 16-bit halves make its 32-bit big-endian length, mid(6) drops the
    // EXIF header since the chunk holds the TIFF data alone, and the CRC is four zero bytes.
    withExif.insert(33, bigEndian16(0) + bigEndian16(int(exif.size())) + "eXIf" + exif + QByteArray(4, '\0'));
    write(QStringLiteral("exif-chunk.png"), withExif);

    // Where libheif has the encoders; these seeds lead the fuzzer into libheif and its codecs.
    const QByteArray heic = heifOf(picture, heif_compression_HEVC, 6, exifBlock(6).mid(6));
    // An empty result means no HEVC encoder was available, and the HEIC seeds are skipped.
    if (!heic.isEmpty()) {
        write(QStringLiteral("turned.heic"), heic);
        write(QStringLiteral("claims-10001x10000.heic"), withClaimedHeifSize(heic, 10001, 10000));
        // The first half of the HEIC file only, cutting its boxes off partway.
        write(QStringLiteral("cut-off.heic"), heic.left(heic.size() / 2));
        // The rotation listed before a size box holding the turned size: read a second time on later libheif.
        write(QStringLiteral("turned-size-first.heic"), withPropertyFirst(withClaimedHeifSize(heic, 72, 96), "irot"));
    }
    // An empty result means no AV1 encoder was available, and the AVIF seed is skipped.
    const QByteArray avif = heifOf(translucent, heif_compression_AV1, 2);
    if (!avif.isEmpty())
        write(QStringLiteral("transparent-mirrored.avif"), avif);

    const QImage reversed = quadrants(96, 72, yellow, blue, green, red);
    write(QStringLiteral("lossy.webp"), webpWithExif(webpOf(picture), exifBlock(6).mid(6)));
    write(QStringLiteral("exif-mark.webp"), webpWithExif(webpOf(picture), exifBlock(3)));
    write(QStringLiteral("lossless-transparent.webp"), webpOf(translucent, true));
    write(QStringLiteral("animated.webp"), animatedWebpOf({picture, reversed, translucent}));
    write(QStringLiteral("picture.jxl"), jxlOf(picture));
    write(QStringLiteral("turned-transparent.jxl"), jxlOf(translucent, 6));
    write(QStringLiteral("strips.tif"), tiffOf(picture, {.orientation = 6}));
    write(QStringLiteral("tiles-16-bit-transparent.tif"), tiffOf(translucent, {.bitsPerSample = 16, .tiled = true}));
    write(QStringLiteral("dng.tif"), tiffOf(picture, {.dngVersion = true}));
    write(QStringLiteral("thumbnail-first.tif"), tiffOf(picture, {.reducedFirstPage = true}));
    write(QStringLiteral("picture.gif"), gifOf({picture}));
    write(QStringLiteral("interlaced-animated.gif"), gifOf({translucent, reversed}, true));
    // bmpOf's third argument is true only for the 4-bit file.
    for (const int bits : {1, 4, 8, 16, 24, 32})
        write(QStringLiteral("%1-bit.bmp").arg(bits), bmpOf(picture, bits, bits == 4));
    write(QStringLiteral("alpha.bmp"), bmpOf(translucent, 32, true, true));
    write(QStringLiteral("2-bit.bmp"), bmpOf(picture, 2));
    write(QStringLiteral("runs-8.bmp"), bmpOfRuns(8, 96, 72, QByteArray("\x60\1\0\0\0\2\4\2\0\3\1\2\3\0\0\1", 16)));
    write(QStringLiteral("runs-4.bmp"), bmpOfRuns(4, 96, 72, QByteArray("\x60\x12\0\0\0\5\x31\x20\x10\0\0\1", 12)));
    write(QStringLiteral("signed-tiles.tif"),
          tiffOf(picture, {.bitsPerSample = 16, .tiled = true, .signedSamples = true}));
    write(QStringLiteral("fax-without-line-ends.tif"), faxTiffOf(picture, COMPRESSION_CCITTFAX3, FAXMODE_NOEOL));
    write(QStringLiteral("fax-modified-huffman.tif"), faxTiffOf(picture, COMPRESSION_CCITTRLE));
    write(QStringLiteral("index-past-palette.webp"), webpIndexingPastItsPalette(96, 72));
    // AVIF sequences, crops, turns and grids; RLE and OS/2 BMPs; TIFFs of floating point and unusual integers; WebPs
    // with filtered transparency.
    const QDir written(QStringLiteral(PICTURE_FILES));
    // Pictures written by other programs are copied as they are; a file that cannot be opened adds
    // a failure.
    for (const QString& name : written.entryList({"*.avif", "*.avifs", "*.bmp", "*.tif", "*.webp"}, QDir::Files)) {
        QFile file(written.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            ++failures;
        write(name, file.readAll());
    }
    // Exits with 0 only when every seed was written in full.
    return failures == 0 ? 0 : 1;
}
