// Tests of a player's own picture: upright, cropped and scaled to 600×450, or refused with a reason.
#include "FormatFixtures.h"
#include "HeifFixtures.h"
#include "JpegDecoder.h"
#include "PictureFixtures.h"
#include "PictureInput.h"
#include "PlayerPicture.h"
#include "BmpDecoder.h"
#include "HeifDecoder.h"
#include "PngDecoder.h"

#include <QBuffer>
#include <QColor>
#include <QPainter>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <webp/decode.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <thread>
#include <utility>

using namespace pilvoro;
using namespace pilvoro::fixtures;

namespace {

// Formats only red, green and blue as "(r,g,b)", dropping alpha, for the failure message in
// corners().
QString describe(QColor colour)
{
    return QStringLiteral("(%1,%2,%3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// What one decoder makes of a file's bytes: whether its header was read, the size it gives and its pixels.
struct Decoded {
    // False in the default value that decoded() returns when readHeader() fails; size and pixels
    // then stay empty and null.
    bool header = false;
    QSize size;
    QImage pixels;
};

// Runs one decoder on its own, without preparePictureData: the bytes go into a read-only QBuffer
// over the local copy, and PictureInput is given the whole length as the file's size. The size is
// taken after readHeader() succeeds and before readPixels(), in the order the decoder is driven by
// the rest of the program.
template <class Decoder>
Decoded decoded(QByteArray file)
{
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    PictureInput input(buffer, file.size(), nullptr);
    Decoder decoder(input);
    if (!decoder.readHeader())
        return {};
    const QSize size = decoder.size();
    return {true, size, decoder.readPixels()};
}

// Compares each of red, green and blue separately and ignores alpha; for example, (195,46,40)
// against (200,40,40) passes with a tolerance of 8 because no channel is more than 6 apart.
bool near(QColor got, QColor expected, int tolerance)
{
    return std::abs(got.red() - expected.red()) <= tolerance && std::abs(got.green() - expected.green()) <= tolerance &&
           std::abs(got.blue() - expected.blue()) <= tolerance;
}

// Mean difference per channel between two pictures of one size.
double meanDifference(const QImage& a, const QImage& b)
{
    // Both images are converted to RGB32 so that pixel() gives one layout; alpha does not enter
    // the sum. Each pixel of x is looked up at the same place in y, so b must be at least as large
    // as a.
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    // Divides the summed absolute differences by three channels times the pixel count; for
    // example, 600×450 pictures that differ by 3 in red alone everywhere give 3·270000 /
    // (3·270000) = 1.0.
    return sum / (3.0 * x.width() * x.height());
}

// The bytes of a literal, its zeros included.
template <std::size_t N>
QByteArray bytesOf(const char (&text)[N])
{
    // N counts the literal's terminating zero, so N − 1 keeps every byte written, including
    // embedded \0 runs that the const char* constructor would stop at; bytesOf("\6\1\0\0") is 4
    // bytes long.
    return QByteArray(text, N - 1);
}

// A picture another program wrote, from the tests' files.
QByteArray fileBytes(const QString& name)
{
    // PICTURE_FILES is joined to "/" as a string literal; a missing file aborts the whole run with
    // qFatal rather than failing only one row.
    QFile file(QStringLiteral(PICTURE_FILES "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot open %s", qPrintable(file.fileName()));
    return file.readAll();
}

// The picture that such a file shows, as a PNG beside it.
QImage filePicture(const QString& name)
{
    // QImage picks the reader from the file's contents; the result is a null image if the file
    // cannot be loaded.
    return QImage(QStringLiteral(PICTURE_FILES "/") + name);
}

// The whole of a WebP as libwebp decodes it, without cropping.
QImage webpDecoded(const QByteArray& webp)
{
    int width = 0, height = 0;
    // libwebp allocates the RGBA buffer itself; the QImage built over it does not own it, so
    // copy() takes the pixels before WebPFree releases the buffer.
    uint8_t* rgba = WebPDecodeRGBA(reinterpret_cast<const uint8_t*>(webp.constData()), std::size_t(webp.size()), &width,
                                   &height);
    if (!rgba)
        qFatal("cannot decode a WebP");
    const QImage image = QImage(rgba, width, height, QImage::Format_RGBA8888).copy();
    WebPFree(rgba);
    return image;
}

// Paints the image with its alpha over a white RGB32 canvas, the way the corners rows expect
// transparent parts to come out, for use as an expected picture in crop_data.
QImage overWhite(const QImage& image)
{
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, image);
    return flat;
}

// The PNG with one more chunk right after its header chunk; its checksum made wrong when asked.
QByteArray withChunk(QByteArray png, const QByteArray& type, const QByteArray& data, bool badChecksum = false)
{
    // Writes a 32-bit value big-endian as two 16-bit halves, the high half first.
    const auto u32 = [](quint32 v) { return bigEndian16(int(v >> 16)) + bigEndian16(int(v & 0xFFFF)); };
    // A PNG chunk's CRC covers its type and data but not its length; XOR with 1 flips the lowest
    // bit, so the chunk fails its check while staying well formed.
    const quint32 checksum = crc32(type + data) ^ (badChecksum ? 1 : 0);
    // Offset 33 is the 8-byte PNG signature plus the 25-byte IHDR chunk (4 length, 4 type, 13
    // data, 4 CRC), so the new chunk comes straight after the header chunk.
    png.insert(33, u32(quint32(data.size())) + type + data + u32(checksum));
    return png;
}

// The first box of an ISO media file, with its brands.
QByteArray mediaBox(const QByteArray& major, const QList<QByteArray>& compatible)
{
    // The box body is the type "ftyp", the 4-byte major brand, 4 zero bytes of minor version, then
    // 4 bytes per compatible brand.
    QByteArray box = "ftyp" + major + QByteArray(4, '\0');
    for (const QByteArray& brand : compatible)
        box += brand;
    // The size field counts its own 4 bytes; its high 16 bits are written as zero, so this holds
    // only for boxes under 65536 bytes. Two brands give 4 + 4 + 4 + 4 + 8 = 24.
    return bigEndian16(0) + bigEndian16(int(box.size() + 4)) + box;
}

// A picture with every alpha from opaque to clear, in colours that differ pixel by pixel.
QImage translucent(int width, int height)
{
    // ARGB32 is not premultiplied, so setPixel keeps each colour as given even where alpha is 0;
    // the multipliers 19, 23 and 7 make neighbouring pixels differ in every channel.
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(x * 19 % 256, y * 23 % 256, (x + y) * 7 % 256, (x * 5 + y * 11) % 256));
    return image;
}

// What this process writes on its standard error while it is held.
class StderrCapture {
public:
    // The original standard error is duplicated first, so that written() can put it back after fd
    // 2 has pointed at the temporary file.
    StderrCapture() : saved_(dup(STDERR_FILENO))
    {
        // Flushing before dup2 sends text already buffered by stdio to the real standard error
        // rather than into the capture; dup2 on the descriptor also catches libraries that write
        // to fd 2 directly.
        file_.open();
        std::fflush(stderr);
        dup2(file_.handle(), STDERR_FILENO);
    }
    // Meant to be called once, straight after the code under watch. It flushes, points fd 2 back
    // at the saved descriptor, closes that copy and rereads the file from its start. No destructor
    // restores fd 2, so a capture never read leaves standard error redirected.
    QByteArray written()
    {
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        file_.seek(0);
        return file_.readAll();
    }

private:
    QTemporaryFile file_;
    int saved_;
};

// A file of the size given that fails every read, and counts them.
class UnreadableFile : public QIODevice {
public:
    // Opens itself at construction, so the code under test gets an open device whose size()
    // reports any length without holding a byte.
    explicit UnreadableFile(qint64 size) : size_(size) { open(QIODevice::ReadOnly); }
    qint64 size() const override { return size_; }
    int reads = 0;

protected:
    // Every read fails and is counted; tooLargeAFile_isNotRead expects the count to stay 0, which
    // shows that the size alone decides the refusal.
    qint64 readData(char*, qint64) override
    {
        ++reads;
        return -1;
    }
    // Writes are refused too; the device only stands for a file opened for reading.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 size_;
};

// Bytes whose file held only the first openedSize of them when it was opened.
class ChangingFile : public QBuffer {
public:
    // The bytes are held in a member, so the buffer that setBuffer points at lives as long as the
    // device; setBuffer has to come before open.
    ChangingFile(const QByteArray& bytes, qint64 openedSize) : bytes_(bytes), openedSize_(openedSize)
    {
        setBuffer(&bytes_);
        open(QIODevice::ReadOnly);
    }
    // Reports the size as it was when opened, while reads still return all of bytes_. An
    // openedSize smaller than the bytes stands for a file that grew after opening; a larger one
    // stands for a file that shrank.
    qint64 size() const override { return openedSize_; }

private:
    QByteArray bytes_;
    qint64 openedSize_;
};

}  // namespace

// Each private slot with a _data partner runs once per row that partner adds; the moc file
// included at the end supplies Q_OBJECT's code.
class TestPlayerPicture : public QObject {
    Q_OBJECT

private slots:
    void corners_data();
    void corners();
    void crop_data();
    void crop();
    void problem_data();
    void problem();
    void problemOfAPath_data();
    void problemOfAPath();
    void fileProblem_data();
    void fileProblem();
    void tooLargeAFile_isNotRead_data();
    void tooLargeAFile_isNotRead();
    void fileChangingWhileRead_data();
    void fileChangingWhileRead();
    void pngPixels_data();
    void pngPixels();
    void jpegScale_data();
    void jpegScale();
    void cancelled_data();
    void cancelled();
    void bmpRuns_data();
    void bmpRuns();
    void heifCropBoxFirst();
};

// Each row gives a file and the colours expected 4 pixels in from the four corners of the prepared
// 600×450 picture; rows whose file is empty are skipped by corners().
void TestPlayerPicture::corners_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QColor>("topLeft");
    QTest::addColumn<QColor>("topRight");
    QTest::addColumn<QColor>("bottomLeft");
    QTest::addColumn<QColor>("bottomRight");

    // Stored red | green over blue | yellow, 800×600; each orientation says how to turn it upright.
    const QByteArray stored = jpegOf(quadrants(800, 600));
    // Every orientation row adds its EXIF block to the same stored JPEG, so the orientation is the
    // only thing that changes the corners.
    const auto oriented = [&](const QByteArray& exif) { return withApp1(stored, exif); };
    QTest::newRow("no EXIF") << stored << red << green << blue << yellow;
    QTest::newRow("1 upright") << oriented(exifBlock(1)) << red << green << blue << yellow;
    // Orientation 2 mirrors left to right: the stored red | green over blue | yellow becomes green
    // | red over yellow | blue.
    QTest::newRow("2 mirrored") << oriented(exifBlock(2)) << green << red << yellow << blue;
    QTest::newRow("3 upside down") << oriented(exifBlock(3)) << yellow << blue << green << red;
    QTest::newRow("4 flipped") << oriented(exifBlock(4)) << blue << yellow << red << green;
    QTest::newRow("5 transposed") << oriented(exifBlock(5)) << red << blue << green << yellow;
    // Orientation 6 turns the stored picture a quarter turn clockwise to stand it upright: stored
    // bottom-left blue reaches the top-left, and stored top-left red reaches the top-right.
    QTest::newRow("6 turned left") << oriented(exifBlock(6)) << blue << red << yellow << green;
    QTest::newRow("7 transversed") << oriented(exifBlock(7)) << yellow << green << blue << red;
    QTest::newRow("8 turned right") << oriented(exifBlock(8)) << green << yellow << red << blue;
    // The second argument asks for the block in big-endian byte order; the corners must match the
    // row for orientation 6 above.
    QTest::newRow("6 in Motorola order") << oriented(exifBlock(6, true)) << blue << red << yellow << green;
    // A block that cannot be read counts as upright; so does the second of two blocks.
    QTest::newRow("0 out of range") << oriented(exifBlock(0)) << red << green << blue << yellow;
    QTest::newRow("9 out of range") << oriented(exifBlock(9)) << red << green << blue << yellow;
    QTest::newRow("EXIF block cut short") << oriented(exifBlock(6).left(20)) << red << green << blue << yellow;
    QByteArray longType = exifBlock(6);
    longType[6 + 8 + 2 + 2] = 4;  // the entry's type: LONG, not SHORT
    QTest::newRow("orientation not a SHORT") << oriented(longType) << red << green << blue << yellow;
    QByteArray farIfd = exifBlock(6);
    farIfd[6 + 4] = char(0xF0);  // IFD0 beyond the block
    QTest::newRow("IFD0 outside the block") << oriented(farIfd) << red << green << blue << yellow;
    QByteArray lastByteIfd = exifBlock(6);
    // The value is the block's size less the 6-byte Exif mark that mid(6) strips elsewhere, less
    // one, which puts IFD0 on the block's last byte.
    lastByteIfd[6 + 4] = char(lastByteIfd.size() - 6 - 1);  // IFD0 at the block's last byte: no room for its count
    QTest::newRow("IFD0 at the block's last byte") << oriented(lastByteIfd) << red << green << blue << yellow;
    QTest::newRow("not EXIF, e.g. XMP") << oriented(QByteArray("http://ns.adobe.com/xap/1.0/\0<x/>", 34))
                                        << red << green << blue << yellow;
    QTest::newRow("second EXIF block ignored") << withApp1(oriented(exifBlock(3)), exifBlock(1))
                                               << red << green << blue << yellow;

    const QColor darkGrey(100, 100, 100);
    // Inks off the pure primaries, with a dark grey, so the CMYK and YCCK rows check the
    // conversion of mixed colours and of black ink.
    const QImage inks = quadrants(800, 600, QColor(200, 40, 40), QColor(40, 180, 60), blue, darkGrey);
    QTest::newRow("progressive") << jpegOf(quadrants(800, 600), Coding::Progressive) << red << green << blue
                                 << yellow;
    QTest::newRow("greyscale") << jpegOf(quadrants(800, 600, Qt::black, QColor(90, 90, 90), QColor(170, 170, 170),
                                                   Qt::white),
                                         Coding::Greyscale)
                               << QColor(Qt::black) << QColor(90, 90, 90) << QColor(170, 170, 170)
                               << QColor(Qt::white);
    QTest::newRow("CMYK, Adobe's inverted form") << jpegOf(inks, Coding::CmykAdobe) << QColor(200, 40, 40)
                                                 << QColor(40, 180, 60) << blue << darkGrey;
    QTest::newRow("CMYK without Adobe's marker") << jpegOf(inks, Coding::CmykPlain) << QColor(200, 40, 40)
                                                 << QColor(40, 180, 60) << blue << darkGrey;
    QTest::newRow("YCCK, Adobe's inverted form") << jpegOf(inks, Coding::YcckAdobe) << QColor(200, 40, 40)
                                                 << QColor(40, 180, 60) << blue << darkGrey;
    QTest::newRow("PNG") << pngOf(quadrants(800, 600)) << red << green << blue << yellow;
    QTest::newRow("PNG, transparency over white")
        << pngOf(quadrants(800, 600, Qt::transparent, QColor(0, 0, 0, 128), blue, yellow)) << QColor(Qt::white)
        << QColor(127, 127, 127) << blue << yellow;
    QTest::newRow("PNG, 16 bits a channel")
        << pngOf(quadrants(800, 600).convertToFormat(QImage::Format_RGBA64)) << red << green << blue << yellow;
    const QList<QRgb> palette{red.rgb(), green.rgb(), blue.rgb(), yellow.rgb()};
    QTest::newRow("PNG with a palette") << pngOf(quadrants(800, 600).convertToFormat(QImage::Format_Indexed8, palette))
                                        << red << green << blue << yellow;
    // Layouts only libpng writes here; transparent parts show white.
    const QColor clear(0, 0, 0, 0), halfBlack(0, 0, 0, 128), grey(127, 127, 127), white(Qt::white);
    const QImage greys = quadrants(800, 600, Qt::black, QColor(90, 90, 90), QColor(170, 170, 170), Qt::white);
    QTest::newRow("PNG, 16-bit grey") << pngWritten(greys, PNG_COLOR_TYPE_GRAY, 16) << QColor(Qt::black)
                                      << QColor(90, 90, 90) << QColor(170, 170, 170) << white;
    QTest::newRow("PNG, grey and alpha") << pngWritten(quadrants(800, 600, clear, halfBlack, Qt::black, Qt::white),
                                                       PNG_COLOR_TYPE_GRAY_ALPHA, 8)
                                         << white << grey << QColor(Qt::black) << white;
    QTest::newRow("PNG, 16-bit RGBA") << pngWritten(quadrants(800, 600, clear, halfBlack, blue, yellow),
                                                    PNG_COLOR_TYPE_RGB_ALPHA, 16)
                                      << white << grey << blue << yellow;
    QTest::newRow("PNG, palette with transparency")
        << pngWritten(quadrants(800, 600, clear, halfBlack, blue, yellow), PNG_COLOR_TYPE_PALETTE, 8) << white << grey
        << blue << yellow;
    QTest::newRow("PNG, interlaced") << pngWritten(quadrants(800, 600), PNG_COLOR_TYPE_RGB, 8, true) << red << green
                                     << blue << yellow;
    QTest::newRow("PNG, interlaced 16-bit grey") << pngWritten(greys, PNG_COLOR_TYPE_GRAY, 16, true)
                                                 << QColor(Qt::black) << QColor(90, 90, 90) << QColor(170, 170, 170)
                                                 << white;
    // A PNG's eXIf chunk holds the block without the "Exif" that starts an APP1 marker.
    QTest::newRow("PNG turned left by its eXIf chunk")
        << withChunk(pngOf(quadrants(800, 600)), "eXIf", exifBlock(6).mid(6)) << blue << red << yellow << green;

    // As phones store them, but small, so that encoding them here is quick. A HEIC at least as large as the whole
    // picture is averaged down from its decoded planes; a smaller one, or one with transparency, is not.
    const QImage photo = quadrants(640, 480);
    // heifOf gives an empty file when this build has no encoder for the format; corners() then
    // skips the row.
    QTest::newRow("HEIC") << heifOf(photo, heif_compression_HEVC) << red << green << blue << yellow;
    QTest::newRow("AVIF") << heifOf(photo, heif_compression_AV1) << red << green << blue << yellow;
    QTest::newRow("HEIC, 10 bits") << heifOf(photo, heif_compression_HEVC, 1, {}, {.bits = 10}) << red << green
                                   << blue << yellow;
    QTest::newRow("AVIF, 12 bits") << heifOf(photo, heif_compression_AV1, 1, {}, {.bits = 12}) << red << green
                                   << blue << yellow;
    QTest::newRow("HEIC, 4:4:4") << heifOf(photo, heif_compression_HEVC, 1, {}, {.chroma = "444"}) << red << green
                                 << blue << yellow;
    QTest::newRow("HEIC, luma alone") << heifOf(greys.scaled(640, 480).convertToFormat(QImage::Format_Grayscale8),
                                                heif_compression_HEVC)
                                      << QColor(Qt::black) << QColor(90, 90, 90) << QColor(170, 170, 170) << white;
    // 320×240 is under 600×450, so the picture is scaled up rather than averaged down.
    QTest::newRow("HEIC smaller than the whole picture") << heifOf(quadrants(320, 240), heif_compression_HEVC) << red
                                                         << green << blue << yellow;
    QTest::newRow("AVIF, transparency over white")
        << heifOf(quadrants(640, 480, Qt::transparent, QColor(0, 0, 0, 128), blue, yellow), heif_compression_AV1)
        << white << grey << blue << yellow;
    // The container's rotation is what the phone meant: an EXIF orientation beside it is not applied again.
    const QImage large = quadrants(800, 600);
    QTest::newRow("HEIC turned left by its container, EXIF saying the same")
        << heifOf(large, heif_compression_HEVC, 6, exifBlock(6).mid(6)) << blue << red << yellow << green;
    QTest::newRow("HEIC turned left by its container, EXIF saying upright")
        << heifOf(large, heif_compression_HEVC, 6, exifBlock(1).mid(6)) << blue << red << yellow << green;
    // libheif's writers disagree on both the order and the size: 1.15 lists the rotation first and gives the size
    // box the turned size, later ones list the size box first with the coded size. Both kinds are read.
    const std::pair<const char*, heif_compression_format> containers[]{{"HEIC", heif_compression_HEVC},
                                                                        {"AVIF", heif_compression_AV1}};
    // Four rows, one for each format and size kind; withClaimedHeifSize writes 600×800 for the
    // turned size and 800×600 for the coded one, with the rotation property moved ahead of it.
    for (const auto& [name, format] : containers)
        for (const bool turned : {false, true})
            QTest::addRow("%s turned by a rotation box listed before its size box, which holds the %s size", name,
                          turned ? "turned" : "coded")
                << withPropertyFirst(withClaimedHeifSize(heifOf(large, format, 6), turned ? 600 : 800,
                                                         turned ? 800 : 600),
                                     "irot")
                << blue << red << yellow << green;
    QTest::newRow("AVIF mirrored by its container") << heifOf(photo, heif_compression_AV1, 2) << green << red
                                                    << yellow << blue;

    // The other formats, each written by its own library (BMP by hand); orientations as for JPEG above.
    const QImage pixels = quadrants(800, 600), reversed = quadrants(800, 600, yellow, blue, green, red);
    const QImage seeThrough = quadrants(800, 600, clear, halfBlack, blue, yellow);
    QTest::newRow("WebP, lossy") << webpOf(pixels) << red << green << blue << yellow;
    QTest::newRow("WebP, lossless") << webpOf(pixels, true) << red << green << blue << yellow;
    QTest::newRow("WebP, transparency over white") << webpOf(seeThrough, true) << white << grey << blue << yellow;
    QTest::newRow("WebP, EXIF 6") << webpWithExif(webpOf(pixels), exifBlock(6).mid(6)) << blue << red << yellow
                                  << green;
    // The block here keeps its 6-byte Exif mark, while the row above strips it; both must give the
    // same upright result.
    QTest::newRow("WebP, EXIF 8 with a JPEG's Exif mark") << webpWithExif(webpOf(pixels), exifBlock(8)) << green << yellow
                                                   << red << blue;
    QTest::newRow("WebP, EXIF 3, smaller than the whole picture")
        << webpWithExif(webpOf(quadrants(200, 150), true), exifBlock(3).mid(6)) << yellow << blue << green << red;
    QTest::newRow("WebP, animated: the first frame") << animatedWebpOf({pixels, reversed}) << red << green << blue
                                                     << yellow;
    QTest::newRow("JPEG XL") << jxlOf(pixels) << red << green << blue << yellow;
    QTest::newRow("JPEG XL, transparency over white") << jxlOf(seeThrough) << white << grey << blue << yellow;
    QTest::newRow("JPEG XL, orientation 6") << jxlOf(pixels, 6) << blue << red << yellow << green;
    QTest::newRow("JPEG XL, orientation 2") << jxlOf(pixels, 2) << green << red << yellow << blue;
    QTest::newRow("TIFF in strips") << tiffOf(pixels) << red << green << blue << yellow;
    QTest::newRow("TIFF in tiles") << tiffOf(pixels, {.tiled = true}) << red << green << blue << yellow;
    QTest::newRow("TIFF, 16 bits, transparency over white") << tiffOf(seeThrough, {.bitsPerSample = 16}) << white
                                                            << grey << blue << yellow;
    QTest::newRow("TIFF, Orientation 6") << tiffOf(pixels, {.orientation = 6}) << blue << red << yellow << green;
    QTest::newRow("TIFF, Orientation 2, in tiles") << tiffOf(pixels, {.orientation = 2, .tiled = true}) << green
                                                   << red << yellow << blue;
    QTest::newRow("TIFF, signed 16 bits, in tiles") << tiffOf(pixels, {.bitsPerSample = 16, .tiled = true,
                                                                       .signedSamples = true})
                                                    << red << green << blue << yellow;
    QTest::newRow("TIFF, Orientation 7") << tiffOf(pixels, {.orientation = 7}) << yellow << green << blue << red;
    QTest::newRow("GIF") << gifOf({pixels}) << red << green << blue << yellow;
    QTest::newRow("GIF, interlaced") << gifOf({pixels}, true) << red << green << blue << yellow;
    QTest::newRow("GIF, transparency over white") << gifOf({quadrants(800, 600, clear, green, blue, yellow)}) << white
                                                  << green << blue << yellow;
    QTest::newRow("GIF, codes from 12 bits") << gifWithWideCodes(pixels) << red << green << blue << yellow;
    QTest::newRow("GIF, animated: the first frame") << gifOf({pixels, reversed}) << red << green << blue << yellow;
    QTest::newRow("BMP, 24 bits") << bmpOf(pixels, 24) << red << green << blue << yellow;
    QTest::newRow("BMP, 32 bits, top-down") << bmpOf(pixels, 32, true) << red << green << blue << yellow;
    QTest::newRow("BMP, 32 bits with alpha") << bmpOf(seeThrough, 32, false, true) << white << grey << blue << yellow;
    QTest::newRow("BMP, 16 bits in bit fields") << bmpOf(pixels, 16) << red << green << blue << yellow;
    QTest::newRow("BMP, 8 bits") << bmpOf(pixels, 8) << red << green << blue << yellow;
    QTest::newRow("BMP, 4 bits, top-down") << bmpOf(pixels, 4, true) << red << green << blue << yellow;
    QTest::newRow("BMP, 2 bits") << bmpOf(pixels, 2) << red << green << blue << yellow;
    // Its palette said to be whole (256 colours) where it holds 4, the pixels right after them.
    QByteArray shortPalette = bmpOf(pixels, 8);
    // Offset 46 holds the BMP info header's count of palette colours; 0 there means 2^8 = 256
    // colours, while the pixel offset still points right after the 4 entries written.
    shortPalette.replace(46, 4, littleEndian(0));
    QTest::newRow("BMP, pixels starting inside the palette") << shortPalette << red << green << blue << yellow;
    // OS/2 2.x's shortest header: Windows 3.x's first 16 bytes.
    QByteArray os2 = bmpOf(pixels, 8);
    // Cuts the 40-byte info header down to its first 16 bytes by dropping the 24 after them.
    os2.remove(14 + 16, 24);
    // Offset 14 is the info header's own size field, now 16.
    os2.replace(14, 4, littleEndian(16));
    // Offset 10 is where the pixels start: 14 bytes of file header, 16 of info header and 4
    // palette entries of 4 bytes each, 46 in all.
    os2.replace(10, 4, littleEndian(14 + 16 + 4 * 4));
    QTest::newRow("BMP, OS/2 2.x header of 16 bytes") << os2 << red << green << blue << yellow;
    const QColor black(Qt::black);
    QTest::newRow("BMP, 1 bit") << bmpOf(quadrants(800, 600, black, white, white, black), 1) << black << white << white
                                << black;
}

// Checks the prepared picture has no problem, is 600×450, and shows each expected colour within 8
// a channel at the four sampled points.
void TestPlayerPicture::corners()
{
    QFETCH(QByteArray, file);
    QFETCH(QColor, topLeft);
    QFETCH(QColor, topRight);
    QFETCH(QColor, bottomLeft);
    QFETCH(QColor, bottomRight);
    // Only a fixture without an encoder yields an empty file here; no corners row means an empty
    // file otherwise.
    if (file.isEmpty())
        QSKIP("libheif has no encoder for this format here");

    const PreparedPicture prepared = preparePictureData(file);
    QCOMPARE(prepared.problem.text(), QString());
    QCOMPARE(prepared.whole.size(), QSize(600, 450));
    const struct {
        QPoint at;
        QColor expected;
    } corners[] = {{{4, 4}, topLeft}, {{595, 4}, topRight}, {{4, 445}, bottomLeft}, {{595, 445}, bottomRight}};
    for (const auto& corner : corners) {
        const QColor got = prepared.whole.pixelColor(corner.at);
        QVERIFY2(near(got, corner.expected, 8),
                 qPrintable(QStringLiteral("(%1,%2) is %3, expected %4")
                                .arg(corner.at.x())
                                .arg(corner.at.y())
                                .arg(describe(got), describe(corner.expected))));
    }
}

// The kept rectangle is the largest whole multiple of 4×3 that fits, centred and rounded down:
// units = min(width / 4, height / 3), each side then units times 4 or 3, and each offset half the
// leftover.
void TestPlayerPicture::crop_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QImage>("source");
    QTest::addColumn<QRect>("kept");  // the part of the source that becomes the whole picture
    // Mean difference a channel allowed: JPEG and scaling blur the checkerboard's edges a little, and a
    // picture decoded at a reduced scale a little more; a crop 4 pixels off differs by 12 or more.
    QTest::addColumn<double>("tolerance");

    const QImage wide = textured(1600, 600), tall = textured(600, 1650), square = textured(1024, 1024);
    const QImage exact = textured(800, 600), small = textured(200, 150), photo = textured(3000, 2000);
    // 1600×600 gives min(400, 200) = 200 units, so 800×600 at x = (1600 − 800) / 2 = 400.
    QTest::newRow("wide: the sides go") << jpegOf(wide) << wide << QRect(400, 0, 800, 600) << 2.0;
    // 600×1650 gives min(150, 550) = 150 units, so 600×450 at y = (1650 − 450) / 2 = 600.
    QTest::newRow("tall: top and bottom go") << jpegOf(tall) << tall << QRect(0, 600, 600, 450) << 2.0;
    QTest::newRow("square: top and bottom go") << jpegOf(square) << square << QRect(0, 128, 1024, 768) << 2.0;
    QTest::newRow("4:3 already: all kept") << jpegOf(exact) << exact << QRect(0, 0, 800, 600) << 2.0;
    // 3000×2000 gives min(750, 666) = 666 units, so 2664×1998 at ((3000 − 2664) / 2, (2000 − 1998)
    // / 2) = (168, 1).
    QTest::newRow("3:2 photo, decoded at a quarter") << jpegOf(photo) << photo << QRect(168, 1, 2664, 1998) << 8.0;
    QTest::newRow("smaller than the whole picture: scaled up") << jpegOf(small) << small << QRect(0, 0, 200, 150)
                                                               << 2.0;
    QTest::newRow("PNG, wide") << pngOf(wide) << wide << QRect(400, 0, 800, 600) << 0.0;
    QTest::newRow("PNG, tall") << pngOf(tall) << tall << QRect(0, 600, 600, 450) << 0.0;
    // The pixel left over on one side is the right one, the row the bottom one.
    const QImage oddColumn = textured(1201, 900), oddRow = textured(600, 451);
    QTest::newRow("PNG, a column left over") << pngOf(oddColumn) << oddColumn << QRect(0, 0, 1200, 900) << 0.0;
    QTest::newRow("PNG, a row left over") << pngOf(oddRow) << oddRow << QRect(0, 0, 600, 450) << 0.0;
    // libwebp crops and scales while it decodes.
    QTest::newRow("WebP, wide") << webpOf(wide, true) << wide << QRect(400, 0, 800, 600) << 3.0;
    QTest::newRow("WebP, tall") << webpOf(tall, true) << tall << QRect(0, 600, 600, 450) << 3.0;
    QTest::newRow("WebP, 3:2 photo") << webpOf(photo, true) << photo << QRect(168, 1, 2664, 1998) << 3.0;
    // Averaged down from planes of luma and of chroma at half the width and height.
    QTest::newRow("HEIC, wide") << heifOf(wide, heif_compression_HEVC) << wide << QRect(400, 0, 800, 600) << 3.0;
    QTest::newRow("HEIC, tall") << heifOf(tall, heif_compression_HEVC) << tall << QRect(0, 600, 600, 450) << 3.0;
    const QImage odd = textured(1601, 1001);
    // 1601×1001 gives min(400, 333) = 333 units, so 1332×999 at (269 / 2, 2 / 2) = (134, 1).
    QTest::newRow("HEIC, odd sides") << heifOf(odd, heif_compression_HEVC) << odd << QRect(134, 1, 1332, 999) << 3.0;
    // Codes standing for long strings, the table filled and started again.
    const QImage fewColours = textured(800, 600).convertToFormat(QImage::Format_Indexed8).convertToFormat(
        QImage::Format_RGB32);
    QTest::newRow("GIF, codes from 12 bits") << gifWithWideCodes(fewColours) << fewColours << QRect(0, 0, 800, 600)
                                             << 0.5;

    // Written by ImageMagick; each beside the picture it shows.
    const QImage quarters = filePicture("quarters.png");
    const QRect all(0, 0, 160, 120);
    QTest::newRow("BMP, RLE8") << fileBytes("quarters-rle8.bmp") << quarters << all << 0.5;
    QTest::newRow("BMP, OS/2 1.x") << fileBytes("quarters-os2.bmp") << quarters << all << 0.5;
    // Written by avifenc: lossy, so a little off their pictures; a crop 4 pixels off differs by 12 or more.
    QTest::newRow("AVIF sequence: the first frame") << fileBytes("quarters-sequence.avifs") << quarters << all << 3.0;
    QTest::newRow("AVIF turned by its container") << fileBytes("quarters-irot.avif") << quarters << all << 3.0;
    QTest::newRow("AVIF mirrored top to bottom by its container") << fileBytes("quarters-imir.avif") << quarters
                                                                  << all << 3.0;
    QTest::newRow("AVIF turned, then mirrored left to right") << fileBytes("quarters-irot-imir.avif") << quarters
                                                              << all << 3.0;
    QTest::newRow("AVIF cropped by its container") << fileBytes("quarters-clap.avif") << quarters << all << 3.0;
    QTest::newRow("AVIF cropped by a crop box listed before its size box")
        << withPropertyFirst(fileBytes("quarters-clap.avif"), "clap") << quarters << all << 3.0;
    QTest::newRow("AVIF, 10 bits") << fileBytes("quarters-10bit.avif") << quarters << all << 3.0;
    QTest::newRow("AVIF, 12 bits, 4:4:4") << fileBytes("quarters-12bit.avif") << quarters << all << 3.0;
    QTest::newRow("AVIF, a grid of two") << fileBytes("quarters-grid.avif") << quarters << all << 3.0;
    QTest::newRow("AVIF, grey") << fileBytes("quarters-grey.avif") << filePicture("quarters-grey.png") << all << 3.0;
    QTest::newRow("AVIF, transparency over white") << fileBytes("see-through.avif")
                                                   << filePicture("see-through-over-white.png") << all << 3.0;
    // Written by cwebp: transparency filtered, the crop starting below the first row.
    const QImage tallOverWhite = filePicture("tall-over-white.png");
    QTest::newRow("WebP, transparency filtered by gradient") << fileBytes("tall-gradient-alpha.webp") << tallOverWhite
                                                             << QRect(0, 40, 160, 120) << 3.0;
    // Filtered horizontally, which libwebp's cropped decoding gets wrong; beside its whole decoding.
    QByteArray horizontal = fileBytes("tall-vertical-alpha.webp");
    // +8 steps over the "ALPH" tag and its 4-byte chunk size to the chunk's header byte.
    const qsizetype alphaHeader = horizontal.indexOf("ALPH") + 8;
    // Bits 2 and 3 of that byte hold the WebP alpha filtering method; they are cleared and set to
    // 1, horizontal filtering, and the expected picture comes from libwebp's whole decoding of the
    // altered file.
    horizontal[alphaHeader] = char((horizontal[alphaHeader] & ~0x0C) | 0x04);
    QTest::newRow("WebP, transparency filtered horizontally") << horizontal << overWhite(webpDecoded(horizontal))
                                                              << QRect(0, 40, 160, 120) << 1.0;
    // Written so by cwebp through a palette: libwebp's cropped decoding skips the rows above the crop.
    QTest::newRow("WebP, transparency through a palette, filtered horizontally")
        << fileBytes("tall-horizontal-alpha.webp") << filePicture("tall-bands-over-white.png")
        << QRect(0, 40, 160, 120) << 3.0;
    // Shown as libwebp's full decoding shows it, its alpha dropped as the picture has none: red over black.
    const QByteArray pastPalette = webpIndexingPastItsPalette(160, 120);
    const QImage pastPaletteShown = webpDecoded(pastPalette).convertToFormat(QImage::Format_RGB32);
    // The expected picture is libwebp's own full decoding, so this guard stops the run if the
    // local libwebp shows the file some other way than red above black.
    if (pastPaletteShown.pixel(80, 30) != qRgb(255, 0, 0) || pastPaletteShown.pixel(80, 90) != qRgb(0, 0, 0))
        qFatal("libwebp shows the palette WebP otherwise");
    QTest::newRow("WebP, a palette index past the palette") << pastPalette << pastPaletteShown << all << 0.5;
    // Faxes without end-of-line codes, the codes of each row straight after the last's, and one with them.
    const QImage blackAndWhite = filePicture("quarters-grey.png").convertToFormat(QImage::Format_Mono,
                                                                                 Qt::ThresholdDither);
    QTest::newRow("TIFF fax, modified Huffman") << faxTiffOf(blackAndWhite, COMPRESSION_CCITTRLE) << blackAndWhite
                                                << all << 0.5;
    QTest::newRow("TIFF fax, Group 3 1-D without end-of-line codes")
        << faxTiffOf(blackAndWhite, COMPRESSION_CCITTFAX3, FAXMODE_NOEOL) << blackAndWhite << all << 0.5;
    QTest::newRow("TIFF fax, Group 3 1-D") << faxTiffOf(blackAndWhite, COMPRESSION_CCITTFAX3) << blackAndWhite
                                           << all << 0.5;
    // Written by ImageMagick.
    const QImage grey = filePicture("quarters-grey.png");
    QTest::newRow("TIFF, 32-bit floating point, predictor 3") << fileBytes("quarters-float32.tif") << quarters << all
                                                              << 0.5;
    QTest::newRow("TIFF, 64-bit floating point") << fileBytes("quarters-float64.tif") << quarters << all << 0.5;
    QTest::newRow("TIFF, floating point, transparency over white") << fileBytes("see-through-float32.tif")
                                                                   << filePicture("see-through-over-white.png")
                                                                   << all << 1.5;
    QTest::newRow("TIFF, 12-bit grey") << fileBytes("quarters-grey12.tif") << grey << all << 0.5;
    QTest::newRow("TIFF, 32-bit integers") << fileBytes("quarters-uint32.tif") << quarters << all << 0.5;
    QTest::newRow("TIFF, 16-bit CMYK") << fileBytes("quarters-cmyk16.tif") << quarters << all << 0.5;
    QTest::newRow("AVIF photo, 10 bits 4:2:0, turned by its container")
        << fileBytes("photo-irot.avif") << filePicture("photo.png") << QRect(0, 0, 640, 480) << 3.0;
}

// Crops the source to the kept rectangle, scales it smoothly to 600×450, and checks that the
// prepared picture's mean difference per channel stays within the row's tolerance.
void TestPlayerPicture::crop()
{
    QFETCH(QByteArray, file);
    QFETCH(QImage, source);
    QFETCH(QRect, kept);
    QFETCH(double, tolerance);
    if (file.isEmpty())
        QSKIP("libheif has no encoder for this format here");

    const PreparedPicture prepared = preparePictureData(file);
    QCOMPARE(prepared.problem.text(), QString());
    QCOMPARE(prepared.whole.size(), QSize(600, 450));
    // The kept rectangles are already 4:3, so ignoring the aspect ratio here does not distort the
    // expected picture.
    const QImage expected = source.copy(kept).scaled(600, 450, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double difference = meanDifference(prepared.whole, expected);
    QVERIFY2(difference <= tolerance, qPrintable(QStringLiteral("differs by %1 a channel").arg(difference)));
}

// Each row pairs a file with the exact problem text expected; an empty text means the picture must
// come out at 600×450.
void TestPlayerPicture::problem_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("problem");  // empty: the picture can be used

    const QByteArray jpeg = jpegOf(quadrants(800, 600));
    const QByteArray progressive = jpegOf(quadrants(800, 600), Coding::Progressive);
    const QByteArray png = pngOf(quadrants(800, 600));
    // The position of the JPEG start-of-scan marker; the damage below is placed after it, inside
    // the entropy-coded data.
    const qsizetype scan = jpeg.indexOf("\xFF\xDA");

    QTest::newRow("empty") << QByteArray() << "not a picture";
    QTest::newRow("text") << QByteArray("a shopping list\n") << "not a picture";
    QTest::newRow("GIF without a frame") << QByteArray("GIF89a\x20\x03\x58\x02\x00\x00\x00", 13)
                                         << "the picture is damaged";
    QTest::newRow("JPEG cut off in the header") << jpeg.left(100) << "the picture is damaged";
    QTest::newRow("JPEG cut off in the scan") << jpeg.left(jpeg.size() * 2 / 3) << "the picture is damaged";
    QTest::newRow("progressive JPEG cut off") << progressive.left(progressive.size() * 2 / 3)
                                              << "the picture is damaged";
    QByteArray marker = jpeg;
    // Inserts the restart marker FF D3 halfway between the start of the scan and the end of the
    // file.
    marker.insert(scan + (jpeg.size() - scan) / 2, "\xFF\xD3");
    QTest::newRow("JPEG with a marker inside its data") << marker << "the picture is damaged";
    QByteArray noise = jpeg;
    // Overwrites the 200 bytes from 200 after the scan marker with a fixed pattern, so each run
    // damages the same bytes.
    for (qsizetype i = scan + 200; i < scan + 400; ++i)
        noise[i] = char(i * 37 % 251);
    QTest::newRow("JPEG with noise in its data") << noise << "the picture is damaged";
    QByteArray lossless = jpeg;
    // Changes the start-of-frame marker C0 (baseline) to C3, the lossless kind, which is expected
    // to be refused by name rather than as damage.
    lossless[lossless.indexOf("\xFF\xC0") + 1] = char(0xC3);
    QTest::newRow("lossless JPEG") << lossless << "an unsupported kind of JPEG";
    QTest::newRow("PNG cut off") << png.left(png.size() * 2 / 3) << "the picture is damaged";
    QByteArray pngBadData = png;
    // Flips bits 30 bytes after the IDAT tag, inside the chunk's compressed data.
    pngBadData[pngBadData.indexOf("IDAT") + 30] ^= 0x55;
    QTest::newRow("PNG with damaged data") << pngBadData << "the picture is damaged";
    const QByteArray interlaced = pngWritten(quadrants(800, 600), PNG_COLOR_TYPE_RGB, 8, true);
    QTest::newRow("interlaced PNG cut off") << interlaced.left(interlaced.size() * 2 / 3) << "the picture is damaged";
    // Only pixels, palette and transparency count: other chunks are skipped, even when damaged.
    QTest::newRow("PNG with a damaged text chunk")
        << withChunk(png, "tEXt", QByteArray("Comment\0made here", 17), true) << "";
    QByteArray pngBadHeader = png;
    // Byte 29 is the first byte of IHDR's CRC: 8 signature, 4 length, 4 type and 13 data bytes.
    pngBadHeader[29] ^= 1;  // the header chunk's checksum
    QTest::newRow("PNG with a damaged header chunk") << pngBadHeader << "the picture is damaged";
    // Cameras write these; libjpeg only warns about them.
    QByteArray extraneous = jpeg;
    // Three stray bytes just before the quantisation table marker FF DB.
    extraneous.insert(jpeg.indexOf("\xFF\xDB"), "\x00\x11\x22", 3);
    QTest::newRow("extraneous bytes before a marker") << extraneous << "";

    // Sizes as claimed by a header; nothing is decoded for those over a limit.
    QTest::newRow("side over 30000") << withClaimedSize(jpeg, 30001, 1000) << "too large (30001\u00D71000)";
    QTest::newRow("baseline over 100 MP") << withClaimedSize(jpeg, 10001, 10000) << "too large (10001\u00D710000)";
    QTest::newRow("progressive over 40 MP") << withClaimedSize(progressive, 8001, 5000)
                                            << "too large (8001\u00D75000)";
    QTest::newRow("PNG over 40 MP") << pngClaimingSize(8001, 5000) << "too large (8001\u00D75000)";
    QTest::newRow("PNG side over 30000") << pngClaimingSize(30001, 100) << "too large (30001\u00D7100)";
    // Over the decoders' own limits, which they check as they read the size.
    QTest::newRow("PNG over a million pixels wide") << pngClaimingSize(1000001, 100)
                                                   << "too large (1000001\u00D7100)";
    QTest::newRow("JPEG over 65500 pixels wide") << withClaimedSize(jpeg, 65501, 1000)
                                                << "too large (65501\u00D71000)";
    // The problem gives the size upright: a claimed 1000×65535 turned by orientation 6 is reported
    // as 65535×1000.
    QTest::newRow("JPEG over 65500, given upright") << withApp1(withClaimedSize(jpeg, 1000, 65535), exifBlock(6))
                                                   << "too large (65535\u00D71000)";
    QTest::newRow("too large, given upright") << withApp1(withClaimedSize(jpeg, 1000, 30001), exifBlock(6))
                                              << "too large (30001\u00D71000)";
    // libjpeg's memory for one picture is capped, which catches what the header limits let through.
    QTest::newRow("CMYK progressive of 40 MP") << withClaimedSize(jpegOf(quadrants(64, 48), Coding::ProgressiveCmyk),
                                                                  8000, 5000)
                                               << "too large (8000\u00D75000)";
    QTest::newRow("sequential in separate scans, 100 MP")
        << withClaimedSize(jpegOf(quadrants(64, 48), Coding::SeparateScans), 10000, 10000)
        << "too large (10000\u00D710000)";
    // Within the limits, such a header is read on and the missing data found.
    QTest::newRow("baseline of 100 MP") << withClaimedSize(jpeg, 10000, 10000) << "the picture is damaged";
    QTest::newRow("progressive of 40 MP") << withClaimedSize(progressive, 8000, 5000) << "the picture is damaged";

    const QByteArray heic = heifOf(quadrants(320, 240), heif_compression_HEVC);
    QTest::newRow("HEIC cut off") << heic.left(heic.size() * 2 / 3) << "the picture is damaged";
    QTest::newRow("HEIC cut off in its boxes") << heic.left(200) << "the picture is damaged";
    QTest::newRow("HEIC over 100 MP") << withClaimedHeifSize(heic, 10001, 10000) << "too large (10001\u00D710000)";
    QTest::newRow("HEIC side over 30000") << withClaimedHeifSize(heic, 30001, 100) << "too large (30001\u00D7100)";
    // The stored picture is 320×240; claiming 640×480 in the size box must count as damage, not as
    // a size to scale to.
    QTest::newRow("HEIC claiming another size") << withClaimedHeifSize(heic, 640, 480) << "the picture is damaged";
    // A phone's photo in tiles holds a few hundred items; libheif would take seconds over this many.
    QTest::newRow("HEIC with a thousand items") << withExtraHeifItems(heic, 999) << "";
    QTest::newRow("HEIC with 19,000 items") << withExtraHeifItems(heic, 18'999) << "the picture is damaged";
    // An item list of version 1 counts in 4 bytes; here it ends 2 bytes into its count.
    const auto isoBox = [](const QByteArray& type, const QByteArray& body) {
        // Builds an ISO box: a 4-byte size counting its own 8 header bytes, the type, then the
        // body.
        return bigEndian16(0) + bigEndian16(int(8 + body.size())) + type + body;
    };
    QTest::newRow("HEIC whose item list ends inside its count")
        << mediaBox("heic", {"mif1", "heic"})
               + isoBox("meta", QByteArray(4, '\0') + isoBox("iinf", QByteArray("\1\0\0\0\0\1", 6)))
        << "the picture is damaged";
    const QByteArray avif = fileBytes("quarters-irot.avif"), sequence = fileBytes("quarters-sequence.avifs");
    QTest::newRow("AVIF cut off") << avif.left(avif.size() * 2 / 3) << "the picture is damaged";
    // Neither libavif nor then libheif can parse it.
    QTest::newRow("AVIF cut off in its boxes") << avif.left(200) << "the picture is damaged";
    QTest::newRow("AVIF sequence cut off in its first frame") << sequence.left(sequence.size() / 3)
                                                              << "the picture is damaged";
    // The limit under 60×45 holds for HEIC as well as for the JPEG and PNG rows at the end.
    QTest::newRow("HEIC of 40×30") << heifOf(quadrants(40, 30), heif_compression_HEVC) << "too small (40\u00D730)";

    // Known by their marks, never by their names; some are pictures the game does not play.
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"6\"/>\n";
    // A byte-order mark, an XML declaration and a comment come before the svg element, and the
    // file must still be recognised as SVG.
    QTest::newRow("SVG") << "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- a drawing -->\n" + svg
                         << "an SVG drawing, which Pilvoro cannot play";
    QTest::newRow("SVG, its element first") << "  \n" + svg << "an SVG drawing, which Pilvoro cannot play";
    // The word svg appears only as text inside another element, so this XML is not taken for a
    // drawing.
    QTest::newRow("XML that is not SVG") << QByteArray("<?xml version=\"1.0\"?>\n<note>svg</note>\n")
                                         << "not a picture";
    QTest::newRow("Photoshop") << QByteArray("8BPS\0\1\0\0\0\0\0\0\0\3", 14)
                               << "a Photoshop document, which Pilvoro cannot play";
    QTest::newRow("raw photo, Fujifilm") << QByteArray("FUJIFILMCCD-RAW 0201FF383501")
                                         << "a camera's raw photo, which Pilvoro cannot play";
    QTest::newRow("raw photo, Canon CR3") << mediaBox("crx ", {"crx ", "isom"})
                                          << "a camera's raw photo, which Pilvoro cannot play";
    QTest::newRow("raw photo, Olympus") << QByteArray("IIRO\x08\0\0\0", 8)
                                        << "a camera's raw photo, which Pilvoro cannot play";
    // An ISO media file whose brands belong to no picture or raw format gives the plain "not a
    // picture".
    QTest::newRow("a video") << mediaBox("isom", {"isom", "mp41"}) << "not a picture";

    // The other formats: damaged, too large by their headers, kinds not read.
    const QImage pixels = quadrants(800, 600);
    const QByteArray webp = webpOf(pixels), jxl = jxlOf(fixtures::noise(400, 300)), tiff = tiffOf(pixels), gif = gifOf({pixels});
    const QByteArray bmp = bmpOf(pixels, 24);
    QTest::newRow("WebP cut off") << webp.left(webp.size() * 2 / 3) << "the picture is damaged";
    QTest::newRow("animated WebP cut off") << animatedWebpOf({pixels, pixels.mirrored()}).chopped(100)
                                           << "the picture is damaged";
    QTest::newRow("JPEG XL cut off") << jxl.left(jxl.size() * 2 / 3) << "the picture is damaged";
    QTest::newRow("JPEG XL over 40 MP") << jxlClaimingSize(8001, 5000) << "too large (8001\u00D75000)";
    QByteArray jxlNoise = jxl;
    // Overwrites every seventh byte from offset 40 to the end with a fixed pattern.
    for (qsizetype i = 40; i < jxl.size(); i += 7)
        jxlNoise[i] = char(i * 37 % 251);
    QTest::newRow("JPEG XL with noise in its data") << jxlNoise << "the picture is damaged";
    QTest::newRow("TIFF cut off") << tiff.left(tiff.size() / 2) << "the picture is damaged";
    QTest::newRow("GIF cut off") << gif.left(gif.size() * 2 / 3) << "the picture is damaged";
    const QByteArray wideCodes = gifWithWideCodes(pixels);
    QTest::newRow("GIF of codes from 12 bits, cut off") << wideCodes.left(wideCodes.size() * 2 / 3)
                                                        << "the picture is damaged";
    QByteArray tooWide = wideCodes;
    tooWide[13 + 256 * 3 + 10] = 12;  // a minimum code size of 12: codes from 13 bits
    QTest::newRow("GIF of codes from 13 bits") << tooWide << "the picture is damaged";
    QTest::newRow("BMP cut off") << bmp.left(bmp.size() * 2 / 3) << "the picture is damaged";
    QTest::newRow("BMP cut off in its header") << bmp.left(30) << "the picture is damaged";
    QByteArray jpegInside = bmpOf(pixels, 24);
    // Offset 30 is the BMP compression field.
    jpegInside[30] = 4;  // compression: a JPEG inside
    QTest::newRow("BMP holding a JPEG") << jpegInside << "an unsupported kind of BMP picture";
    QByteArray rle4In8 = bmpOf(pixels, 8);
    rle4In8[30] = 2;  // compression: RLE4
    QTest::newRow("BMP, RLE4 of 8 bits") << rle4In8 << "an unsupported kind of BMP picture";
    const QByteArray rle8 = fileBytes("quarters-rle8.bmp");
    QTest::newRow("BMP, RLE8 cut off") << rle8.left(rle8.size() * 2 / 3) << "the picture is damaged";
    QByteArray intoHeader = bmp;
    // Offset 10 is where the pixels start; 40 lies inside the 14 + 40 bytes of headers.
    intoHeader.replace(10, 4, littleEndian(40));
    QTest::newRow("BMP, pixels starting inside the header") << intoHeader << "the picture is damaged";
    QByteArray wideBmp = bmp;
    // Offset 18 is the BMP width; the height stays 600, as the expected text shows.
    wideBmp.replace(18, 4, littleEndian(30001));
    QTest::newRow("BMP over 30000 wide") << wideBmp << "too large (30001\u00D7600)";
    QByteArray hugeGif = gif;
    // Offset 6 holds the GIF logical screen width and height, 2 bytes each, little-endian; 20000 ×
    // 5001 = 100,020,000 pixels is over 100 MP.
    hugeGif.replace(6, 4, littleEndian(20000, 2) + littleEndian(5001, 2));
    QTest::newRow("GIF over 100 MP") << hugeGif << "too large (20000\u00D75001)";
    QTest::newRow("raw photo, DNG") << tiffOf(pixels, {.dngVersion = true})
                                    << "a camera's raw photo, which Pilvoro cannot play";
    QTest::newRow("raw photo, a thumbnail first, as in NEF") << tiffOf(pixels, {.reducedFirstPage = true})
                                                             << "a camera's raw photo, which Pilvoro cannot play";
    QByteArray cr2 = tiff;
    // Puts "CR" at offset 8, just after the TIFF header, which this row expects to be recognised
    // as a Canon raw file.
    cr2.replace(8, 2, "CR");
    QTest::newRow("raw photo, Canon CR2") << cr2 << "a camera's raw photo, which Pilvoro cannot play";
    QTest::newRow("TIFF, 60×44") << tiffOf(quadrants(60, 44)) << "too small (60\u00D744)";
    // Orientation 8 stands 44×60 upright as 60×44, and the size reported is the upright one.
    QTest::newRow("TIFF, 44×60 lying on its side") << tiffOf(quadrants(44, 60), {.orientation = 8})
                                                   << "too small (60\u00D744)";

    // 59×45 and 60×44 each fall one pixel short on one side; 60×45 is the smallest size accepted.
    QTest::newRow("59×45") << jpegOf(quadrants(59, 45)) << "too small (59\u00D745)";
    QTest::newRow("60×44") << pngOf(quadrants(60, 44)) << "too small (60\u00D744)";
    QTest::newRow("60×45, the smallest") << jpegOf(quadrants(60, 45)) << "";
    QTest::newRow("60×45 lying on its side") << withApp1(jpegOf(quadrants(60, 45)), exifBlock(8))
                                             << "too small (45\u00D760)";
    // Stored 45×60 turned by orientation 6 is 60×45 upright, so it passes where the 60×45 turned
    // on its side above fails.
    QTest::newRow("45×60 stood upright") << withApp1(jpegOf(quadrants(45, 60)), exifBlock(6)) << "";
}

// Besides the problem text and the picture's size, checks that nothing is printed to standard
// error and that Qt issues no warning.
void TestPlayerPicture::problem()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, problem);
    // The row named "empty" holds an empty file on purpose, so only HEIC rows are skipped when
    // their file is empty.
    if (file.isEmpty() && QByteArray(QTest::currentDataTag()).startsWith("HEIC"))
        QSKIP("libheif has no encoder for HEIC here");

    // The program's own line is all a player sees: no decoder and no Qt warning speaks on its own.
    QTest::failOnWarning(QRegularExpression(QString()));
    // The capture begins just before preparing and written() comes straight after, so fd 2 is
    // restored before any QCOMPARE can return early.
    StderrCapture stderrOutput;
    const PreparedPicture prepared = preparePictureData(file);
    const QByteArray written = stderrOutput.written();
    // libjxl 0.7, as Debian 12 builds it, prints its own failures and nothing in its interface turns that off; the
    // game drops what the picture helper's libraries print.
    if (!QByteArray(QTest::currentDataTag()).startsWith("JPEG XL"))
        QCOMPARE(written, QByteArray());
    QCOMPARE(prepared.problem.text(), problem);
    // Whenever a problem is reported the picture is empty, 0×0.
    QCOMPARE(prepared.whole.size(), problem.isEmpty() ? QSize(600, 450) : QSize(0, 0));
}

// Each row names a path inside a fresh temporary folder, a function that makes whatever should be
// there, and the problem expected for that path.
void TestPlayerPicture::problemOfAPath_data()
{
    QTest::addColumn<QString>("name");  // in a fresh folder, made by make
    QTest::addColumn<std::function<void(const QString& path)>>("make");
    QTest::addColumn<QString>("problem");

    // Returns a function that writes the bytes to the path it is given, stopping the run if the
    // file cannot be written whole.
    const auto write = [](const QByteArray& bytes) {
        return [bytes](const QString& path) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                qFatal("cannot write %s", qPrintable(path));
        };
    };
    const QByteArray jpeg = jpegOf(quadrants(800, 600));
    QTest::newRow("a photo") << "photo.jpg" << std::function(write(jpeg)) << "";
    QTest::newRow("named by its content, not its name") << "photo.png" << std::function(write(jpeg)) << "";
    QTest::newRow("no such file") << "missing.jpg" << std::function([](const QString&) {}) << "no such file";
    QTest::newRow("a folder") << "photos.jpg" << std::function([](const QString& path) { QDir().mkdir(path); })
                              << "it is a folder";
    // photo.jpg is made as an ordinary file, so a path that goes through it as a folder fails as
    // ENOTDIR, which fileProblem shows as "no such file".
    QTest::newRow("a file taken for a folder") << "photo.jpg/more.jpg" << std::function([write, jpeg](const QString& path) {
        write(jpeg)(QFileInfo(path).path());
    }) << "no such file";
    QTest::newRow("in a folder that may not be entered") << "locked/photo.jpg"
                                                         << std::function([write, jpeg](const QString& path) {
        const QString locked = QFileInfo(path).path();
        QDir().mkdir(locked);
        write(jpeg)(path);
        // The folder's permissions are removed only after the photo has been written into it.
        QFile::setPermissions(locked, {});
    }) << "the file cannot be read";
    // Sparse: no disk is used. The photo at the start shows what reading would have found.
    const auto sparse = [write, jpeg](qint64 size) {
        return std::function([write, jpeg, size](const QString& path) {
            write(jpeg)(path);
            // The size is checked again after truncate, because a file system without sparse files
            // might not give the length asked for.
            if (truncate(QFile::encodeName(path).constData(), size) != 0 || QFileInfo(path).size() != size)
                qFatal("cannot make %s sparse", qPrintable(path));
        });
    };
    QTest::newRow("a photo in a file of 1 TiB") << "vast.jpg" << sparse(qint64(1) << 40) << "too large (1.0 TiB)";
    QTest::newRow("a photo in a file a byte over 512 MiB") << "big.jpg" << sparse((qint64(512) << 20) + 1)
                                                          << "too large (512.0 MiB)";
    // Exactly 512 MiB is accepted and its photo decoded, so the limit is inclusive and the
    // unwritten bytes after the JPEG do not count as damage.
    QTest::newRow("a photo in a file of 512 MiB") << "padded.jpg" << sparse(qint64(512) << 20) << "";
    QTest::newRow("not readable") << "locked.jpg" << std::function([write, jpeg](const QString& path) {
        write(jpeg)(path);
        QFile::setPermissions(path, {});
    }) << "the file cannot be read";
    // Reading the start of this process's own memory fails, for the superuser too.
    QTest::newRow("a read error") << "memory.jpg" << std::function([](const QString& path) {
        // A symbolic link to this process's memory, whose reading from offset 0 fails.
        QFile::link(QStringLiteral("/proc/self/mem"), path);
    }) << "the file cannot be read";
    QTest::newRow("a pipe, which would block") << "pipe.jpg" << std::function([](const QString& path) {
        // A FIFO with no writer; the expected "not a picture" shows it is refused without being
        // read.
        mkfifo(QFile::encodeName(path).constData(), 0600);
    }) << "not a picture";
    QTest::newRow("a cut-off photo") << "cut.jpg" << std::function(write(jpeg.left(jpeg.size() / 2)))
                                     << "the picture is damaged";
}

void TestPlayerPicture::problemOfAPath()
{
    QFETCH(QString, name);
    QFETCH(std::function<void(const QString& path)>, make);
    QFETCH(QString, problem);

    // Both rows whose names start with "locked" rely on permissions that the superuser overrides.
    if (name.startsWith("locked") && geteuid() == 0)
        QSKIP("the superuser reads every file whatever its permissions");
    // The folder and everything in it are removed when the test returns, which needs its
    // permissions restored below.
    const QTemporaryDir folder;
    const QString path = folder.filePath(name);
    make(path);
    const PreparedPicture prepared = preparePicture(QFile::encodeName(path));
    // Gives the owner back full rights on the path's parent folder before any QCOMPARE can return;
    // for locked/photo.jpg that is the locked folder itself.
    QFile::setPermissions(QFileInfo(path).path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(prepared.problem.text(), problem);
    QCOMPARE(prepared.whole.size(), problem.isEmpty() ? QSize(600, 450) : QSize(0, 0));
}

void TestPlayerPicture::fileProblem_data()
{
    // An errno value, which fileProblem turns into the text a player sees.
    QTest::addColumn<int>("errorNumber");  // as stat() or open() gives it
    QTest::addColumn<QString>("problem");
    QTest::newRow("ENOENT") << ENOENT << "no such file";
    QTest::newRow("ENOTDIR") << ENOTDIR << "no such file";
    QTest::newRow("EACCES") << EACCES << "the file cannot be read";
    QTest::newRow("EPERM") << EPERM << "the file cannot be read";
    QTest::newRow("EIO") << EIO << "the file cannot be read";
    QTest::newRow("ELOOP") << ELOOP << "the file cannot be read";
}

void TestPlayerPicture::fileProblem()
{
    QFETCH(int, errorNumber);
    QFETCH(QString, problem);
    QCOMPARE(pilvoro::fileProblem(errorNumber).text(), problem);
}

void TestPlayerPicture::tooLargeAFile_isNotRead_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("problem");
    QTest::newRow("a byte over 512 MiB") << (qint64(512) << 20) + 1 << "too large (512.0 MiB)";
    // 1023.96 × 2^30 is just under 1 TiB; the expected text shows that a size which rounds to
    // 1024.0 in one unit is given as 1.0 in the next.
    QTest::newRow("1023.96 GiB") << qint64(1023.96 * (1 << 30)) << "too large (1.0 TiB)";
    QTest::newRow("1 TiB") << (qint64(1) << 40) << "too large (1.0 TiB)";
    QTest::newRow("1.5 PiB") << (qint64(3) << 49) << "too large (1.5 PiB)";
    // The largest qint64 is 2^63 − 1 bytes, just under 8 EiB, shown rounded as 8.0 EiB.
    QTest::newRow("the largest size there is") << std::numeric_limits<qint64>::max() << "too large (8.0 EiB)";
}

void TestPlayerPicture::tooLargeAFile_isNotRead()
{
    QFETCH(qint64, size);
    QFETCH(QString, problem);
    // The file reports the size but fails every read, so the expected problem must come from the
    // size alone.
    UnreadableFile file(size);
    const PreparedPicture prepared = preparePictureFile(file);
    QCOMPARE(prepared.problem.text(), problem);
    QCOMPARE(file.reads, 0);
}

void TestPlayerPicture::fileChangingWhileRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("openedSize");
    QTest::addColumn<QString>("problem");
    const QByteArray jpeg = jpegOf(quadrants(800, 600)), png = pngOf(quadrants(800, 600));
    // The JPEG's headers up to the start of its scan, followed by 8 MiB of filler scan data that
    // never reaches an end marker.
    const QByteArray endless = jpeg.left(jpeg.indexOf("\xFF\xDA")) + QByteArray(8 << 20, '\x55');
    // Sizes as qint64, as the column holds them, on machines where qsizetype is narrower too.
    const qint64 jpegSize = jpeg.size(), pngSize = png.size();
    // Only the first half of the bytes is within the size as opened, so the picture is damaged
    // even though the rest is there to be read.
    QTest::newRow("JPEG grown past its end as opened") << jpeg << jpegSize / 2 << "the picture is damaged";
    QTest::newRow("PNG grown past its end as opened") << png << pngSize / 2 << "the picture is damaged";
    // With an opened size of 4096 the reading stops there, rather than going through the 8 MiB
    // that follow.
    QTest::newRow("JPEG whose data never ends") << endless << qint64(4096) << "the picture is damaged";
    // Bytes added after the size as opened are not needed, and the picture decodes whole.
    QTest::newRow("JPEG grown after its end") << jpeg + QByteArray(100000, 'x') << jpegSize << "";
    QTest::newRow("PNG grown after its end") << png + QByteArray(100000, 'x') << pngSize << "";
    // The size as opened promises the whole PNG, but only half of it can be read.
    QTest::newRow("PNG shrunk") << png.left(png.size() / 2) << pngSize << "the picture is damaged";
}

void TestPlayerPicture::fileChangingWhileRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, openedSize);
    QFETCH(QString, problem);
    ChangingFile file(bytes, openedSize);
    const PreparedPicture prepared = preparePictureFile(file);
    QCOMPARE(prepared.problem.text(), problem);
    QCOMPARE(prepared.whole.size(), problem.isEmpty() ? QSize(600, 450) : QSize(0, 0));
}

// Each row holds a PNG written by libpng and the exact image its decoder must return, pixel for
// pixel and format for format.
void TestPlayerPicture::pngPixels_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QImage>("expected");  // the pixels as decoded, in their 32-bit format

    // 13×11 fills every pass of an interlaced file unevenly.
    const QImage colours = translucent(13, 11);
    const QImage opaque = colours.convertToFormat(QImage::Format_RGB32);
    QImage greys(13, 11, QImage::Format_RGB32), greysWithAlpha(13, 11, QImage::Format_ARGB32);
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 13; ++x) {
            // The greys take the green channel, which varies with y alone (y · 23), so each row
            // has its own grey.
            const int g = qGreen(colours.pixel(x, y));
            greys.setPixel(x, y, qRgb(g, g, g));
            greysWithAlpha.setPixel(x, y, qRgba(g, g, g, qAlpha(colours.pixel(x, y))));
        }
    QTest::newRow("8-bit RGB") << pngWritten(opaque, PNG_COLOR_TYPE_RGB, 8) << opaque;
    // The 16-bit file is written from 8-bit samples, so reducing it to 8 bits must give back the
    // same values exactly.
    QTest::newRow("16-bit RGB") << pngWritten(opaque, PNG_COLOR_TYPE_RGB, 16) << opaque;
    QTest::newRow("8-bit RGBA") << pngWritten(colours, PNG_COLOR_TYPE_RGB_ALPHA, 8) << colours;
    QTest::newRow("16-bit RGBA") << pngWritten(colours, PNG_COLOR_TYPE_RGB_ALPHA, 16) << colours;
    QTest::newRow("8-bit grey") << pngWritten(greys, PNG_COLOR_TYPE_GRAY, 8) << greys;
    QTest::newRow("16-bit grey") << pngWritten(greys, PNG_COLOR_TYPE_GRAY, 16) << greys;
    QTest::newRow("16-bit grey and alpha") << pngWritten(greysWithAlpha, PNG_COLOR_TYPE_GRAY_ALPHA, 16)
                                           << greysWithAlpha;
    QTest::newRow("palette") << pngWritten(opaque, PNG_COLOR_TYPE_PALETTE, 8) << opaque;
    QTest::newRow("palette with transparency") << pngWritten(colours, PNG_COLOR_TYPE_PALETTE, 8) << colours;
    QTest::newRow("interlaced RGB") << pngWritten(opaque, PNG_COLOR_TYPE_RGB, 8, true) << opaque;
    QTest::newRow("interlaced 16-bit RGBA") << pngWritten(colours, PNG_COLOR_TYPE_RGB_ALPHA, 16, true) << colours;
}

void TestPlayerPicture::pngPixels()
{
    QFETCH(QByteArray, file);
    QFETCH(QImage, expected);
    const Decoded png = decoded<PngDecoder>(file);
    QVERIFY(png.header);
    QCOMPARE(png.size, expected.size());
    // The format is checked as well: ARGB32 where the file has transparency, RGB32 where it has
    // none, matching the expected images.
    QCOMPARE(png.pixels.format(), expected.format());
    QCOMPARE(png.pixels, expected);
}

void TestPlayerPicture::jpegScale_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QSize>("scaled");  // as stored
    // The smallest of libjpeg's scales, an eighth at most, whose upright crop still covers 600×450: never fewer
    // pixels, which would blur the picture by scaling it up, and never more than needed.
    const auto flat = [](int width, int height, int orientation = 1) {
        QImage grey(width, height, QImage::Format_RGB32);
        grey.fill(Qt::gray);
        return withApp1(jpegOf(grey), exifBlock(orientation));
    };
    QTest::newRow("4800×3600: an eighth") << flat(4800, 3600) << QSize(600, 450);
    // libjpeg rounds scaled sides up: 4799 / 8 → 600 and 3599 / 8 → 450, which still cover
    // 600×450.
    QTest::newRow("4799×3599: an eighth, rounded up") << flat(4799, 3599) << QSize(600, 450);
    // 4792 / 8 = 599 is one column short of 600, so a quarter is used: 4792 / 4 = 1198 and 3600 /
    // 4 = 900.
    QTest::newRow("4792×3600: a quarter") << flat(4792, 3600) << QSize(1198, 900);
    QTest::newRow("4800×3592: a quarter") << flat(4800, 3592) << QSize(1200, 898);
    QTest::newRow("3600×4800 on its side: an eighth") << flat(3600, 4800, 6) << QSize(450, 600);
    QTest::newRow("3599×4799 on its side: an eighth") << flat(3599, 4799, 8) << QSize(450, 600);
    QTest::newRow("3600×4792 on its side: a quarter") << flat(3600, 4792, 6) << QSize(900, 1198);
    // Stored 4800×3600 turned stands 3600×4800 upright; an eighth would be 450 wide upright, too
    // narrow, so a quarter gives 900×1200 upright, whose 4:3 crop of 900×675 covers 600×450.
    QTest::newRow("4800×3600 on its side: a quarter") << flat(4800, 3600, 6) << QSize(1200, 900);
    QTest::newRow("600×450: whole") << flat(600, 450) << QSize(600, 450);
    // Pictures at or under 600×450 are decoded at full size; 400×300 is scaled up later rather
    // than here.
    QTest::newRow("400×300: whole") << flat(400, 300) << QSize(400, 300);
}

void TestPlayerPicture::jpegScale()
{
    QFETCH(QByteArray, file);
    QFETCH(QSize, scaled);
    const Decoded jpeg = decoded<JpegDecoder>(file);
    QVERIFY(jpeg.header);
    QCOMPARE(jpeg.pixels.size(), scaled);
}

void TestPlayerPicture::cancelled_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("afterMs");  // -1: cancelled before it starts
    // Noise does not compress, so a 3000×2250 picture takes long enough to decode for the cancel
    // to land part-way through.
    const QByteArray progressive = jpegOf(noise(3000, 2250), Coding::Progressive);
    QTest::newRow("before it starts") << progressive << -1;
    // Each takes far longer than this to read, even on a fast machine.
    QTest::newRow("progressive JPEG while it is read") << progressive << 20;
    QTest::newRow("baseline JPEG while it is read") << jpegOf(noise(3000, 2250)) << 5;
    QTest::newRow("PNG while it is read") << pngOf(noise(3000, 2250), 0) << 20;
    QTest::newRow("interlaced PNG while it is read") << pngWritten(noise(3000, 2250), PNG_COLOR_TYPE_RGB, 8, true)
                                                     << 20;
}

void TestPlayerPicture::cancelled()
{
    QFETCH(QByteArray, file);
    QFETCH(int, afterMs);

    // Starts true for the -1 row, so the reading thread sees a cancel before it begins.
    std::atomic<bool> cancel = afterMs < 0;
    std::atomic<bool> started = false;
    PreparedPicture prepared;
    // The thread captures by reference; prepared is written only there and read only after join().
    std::thread reading([&] {
        started = true;
        prepared = preparePictureData(file, &cancel);
    });
    // Waits until the thread is running, so the sleep below counts from the start of the reading.
    while (!started)
        std::this_thread::yield();
    if (afterMs >= 0) {
        QTest::qSleep(afterMs);
        cancel = true;
    }
    reading.join();
    // A cancelled preparation reports "cancelled" and gives a null picture, whether it was
    // cancelled before or during the reading.
    QCOMPARE(prepared.problem.text(), QStringLiteral("cancelled"));
    QVERIFY(prepared.whole.isNull());
}

void TestPlayerPicture::bmpRuns_data()
{
    QTest::addColumn<QByteArray>("file");
    // The rows from the top, a letter a pixel: K, R, G, B for the palette's colours, W where no run drew; empty
    // when the file is damaged.
    QTest::addColumn<QStringList>("rows");

    // bmpOfRuns is given the bits per index, and the expected rows show 6 pixels in each of 3
    // rows.
    const auto rle8 = [](const QByteArray& runs) { return bmpOfRuns(8, 6, 3, runs); };
    const auto rle4 = [](const QByteArray& runs) { return bmpOfRuns(4, 6, 3, runs); };
    QTest::newRow("RLE8, runs and ends of rows")
        << rle8(bytesOf("\2\1\4\2\0\0" "\6\3\0\0" "\3\0\3\1\0\1"))
        << QStringList{"KKKRRR", "BBBBBB", "RRGGGG"};
    QTest::newRow("RLE8, a run clipped at the end of its row")
        << rle8(bytesOf("\x09\1\0\0" "\1\2\0\1")) << QStringList{"WWWWWW", "GWWWWW", "RRRRRR"};
    QTest::newRow("RLE8, a delta leaves white behind")
        << rle8(bytesOf("\1\1\0\2\2\1" "\2\3\0\0" "\6\2\0\1"))
        << QStringList{"GGGGGG", "WWWBBW", "RWWWWW"};
    QTest::newRow("RLE8, indexes as they are, padded")
        << rle8(bytesOf("\0\3\1\2\3\0" "\3\0\0\0" "\0\4\3\3\2\2" "\0\1"))
        << QStringList{"WWWWWW", "BBGGWW", "RGBKKK"};
    QTest::newRow("RLE8, ending without the end mark") << rle8(bytesOf("\6\1\0\0\6\2\0\0\6\3\0\0"))
                                                       << QStringList{"BBBBBB", "GGGGGG", "RRRRRR"};
    QTest::newRow("RLE8, a delta past the end") << rle8(bytesOf("\2\1\0\2\0\x09"))
                                                << QStringList{"WWWWWW", "WWWWWW", "RRWWWW"};
    QTest::newRow("RLE4, runs of two indexes in turn")
        << rle4(bytesOf("\5\x12\0\0" "\6\x30\0\0" "\7\x33\0\1"))
        << QStringList{"BBBBBB", "BKBKBK", "RGRGRW"};
    QTest::newRow("RLE4, indexes as they are, padded")
        << rle4(bytesOf("\0\3\x12\x30\0\0" "\0\5\x31\x20\x10\0\0\1"))
        << QStringList{"WWWWWW", "BRGKRW", "RGBWWW"};
    // A damaged file gives a null image, so no rows are collected and the result equals the empty
    // list.
    QTest::newRow("RLE8, cut off") << rle8(bytesOf("\6\1\0\0\6")) << QStringList();
    QTest::newRow("RLE8, cut off in indexes") << rle8(bytesOf("\0\5\1\1")) << QStringList();
}

void TestPlayerPicture::bmpRuns()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, rows);

    // Decoded directly, so white stands for pixels that no run drew, before any picture is
    // composited.
    const QImage pixels = decoded<BmpDecoder>(file).pixels;
    QStringList got;
    for (int y = 0; y < pixels.height(); ++y) {
        QString row;
        for (int x = 0; x < pixels.width(); ++x)
            row += QString("KRGBW").at(QList<QRgb>{0xFF000000, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF}.indexOf(
                pixels.pixel(x, y)));
        got += row;
    }
    QCOMPARE(got, rows);
}

// libheif, which reads AVIF where libavif will not, announces the uncropped size when the crop box is listed
// before the size box, and decodes the cropped one.
void TestPlayerPicture::heifCropBoxFirst()
{
    // Reorders the file's properties so the crop box comes before the size box, then runs the HEIF
    // decoder itself as an AVIF reader and expects the cropped 160×120 picture close to
    // quarters.png.
    QByteArray file = withPropertyFirst(fileBytes("quarters-clap.avif"), "clap");
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    PictureInput input(buffer, file.size(), nullptr);
    HeifDecoder decoder(input, PictureKind::Avif);
    QVERIFY(decoder.readHeader());
    const QImage pixels = decoder.readPixels();
    QCOMPARE(pixels.size(), QSize(160, 120));
    QVERIFY(meanDifference(pixels, filePicture("quarters.png")) <= 3.0);
}

// Runs the tests with a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestPlayerPicture)
#include "test_player_picture.moc"
