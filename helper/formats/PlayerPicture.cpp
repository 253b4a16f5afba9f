// Reads a player's picture file, in the format its first bytes say, and makes the upright, centre-cropped
// 600×450 whole picture of it.
#include "PlayerPicture.h"

#include "BmpDecoder.h"
#include "ExifOrientation.h"
#include "GifDecoder.h"
#include "HeifDecoder.h"
#include "JpegDecompressor.h"
#include "JpegXlDecoder.h"
#include "PictureFile.h"
#include "PictureInput.h"
#include "PictureKind.h"
#include "PictureSteps.h"
#include "PrepareWith.h"
#include "PngDecoder.h"
#include "TiffDecoder.h"
#include "WebPDecoder.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QSysInfo>
#include <QTransform>

#include <jerror.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace pilvoro {

namespace {

// Checked on the header, before anything is decoded. A progressive JPEG needs libjpeg's whole coefficient
// buffer and a PNG is decoded at full size, so they get the lower pixel limit.
constexpr qint64 maxProgressivePixels = 40'000'000;
constexpr qint64 maxPngPixels = 40'000'000;
// What libjpeg may hold for one picture; catches what the header limits let through, e.g. a sequential
// file split into several scans, which needs the whole coefficient buffer too.
constexpr long maxJpegMemory = 256L << 20;
// The upright 4:3 crop must be at least 60×45, i.e. 4·15 × 3·15.
constexpr qint64 minCropUnit = 15;

using Reason = PictureProblem::Reason;
constexpr PictureProblem cancelled{Reason::Cancelled};
constexpr PictureProblem cannotRead{Reason::CannotRead};
constexpr PictureProblem notAPicture{Reason::NotAPicture};
constexpr PictureProblem damaged{Reason::Damaged};

bool isCancelled(const std::atomic<bool>* cancel)
{
    return cancel && cancel->load(std::memory_order_relaxed);
}

QImage turnUpright(const QImage& stored, int orientation)
{
    const QTransform quarterTurn = QTransform().rotate(90);
    switch (orientation) {
    case 2: return stored.mirrored(true, false);
    case 3: return stored.mirrored(true, true);
    case 4: return stored.mirrored(false, true);
    case 5: return stored.transformed(quarterTurn).mirrored(true, false);
    case 6: return stored.transformed(quarterTurn);
    case 7: return stored.transformed(quarterTurn).mirrored(false, true);
    case 8: return stored.transformed(QTransform().rotate(270));
    default: return stored;
    }
}

// Transparent parts show white, as on the board.
QImage overWhite(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

// --- JPEG, through libjpeg with scaled decoding ---

// The data is missing or wrong: the picture would show grey or smeared blocks. The other warnings leave
// the picture whole: bytes before a marker (many cameras write them), an unknown JFIF or Adobe version,
// a bad colour profile.
bool isDamage(int messageCode)
{
    switch (messageCode) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_MUST_RESYNC:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_NOT_SEQUENTIAL:
    case JWRN_BOGUS_PROGRESSION:
        return true;
    default:
        return false;
    }
}

// One JPEG being read from a file. libjpeg's callbacks find it through cinfo.client_data.
struct JpegReading {
    JpegDecompressor d{isDamage};
    jpeg_source_mgr source{};
    jpeg_progress_mgr progress{};
    PictureInput& input;
    bool sawExif = false;
    int orientation = 1;
    std::vector<unsigned char> app1;
    std::array<JOCTET, 64 * 1024> buffer;

    explicit JpegReading(PictureInput& input) : input(input) {}
};

JpegReading& readingOf(j_common_ptr cinfo)
{
    return *static_cast<JpegReading*>(cinfo->client_data);
}

// Called between rows; every read asks too, so that a cancelled picture stops at once.
void stopIfCancelled(j_common_ptr cinfo)
{
    if (readingOf(cinfo).input.cancelled())
        jpegJumpOut(cinfo);
}

void startSource(j_decompress_ptr) {}
void endSource(j_decompress_ptr) {}

boolean fillSource(j_decompress_ptr cinfo)
{
    JpegReading& r = readingOf(reinterpret_cast<j_common_ptr>(cinfo));
    qint64 n = r.input.read(reinterpret_cast<char*>(r.buffer.data()), qint64(r.buffer.size()));
    if (n < 0)
        ERREXIT(cinfo, JERR_FILE_READ);
    if (n == 0) {
        // As libjpeg's own sources do: warn, then end the stream with a marker.
        WARNMS(cinfo, JWRN_JPEG_EOF);
        r.buffer[0] = 0xFF;
        r.buffer[1] = JPEG_EOI;
        n = 2;
    }
    r.source.next_input_byte = r.buffer.data();
    r.source.bytes_in_buffer = std::size_t(n);
    return TRUE;
}

void skipSource(j_decompress_ptr cinfo, long count)
{
    jpeg_source_mgr& source = *cinfo->src;
    while (count > long(source.bytes_in_buffer)) {
        count -= long(source.bytes_in_buffer);
        fillSource(cinfo);
    }
    if (count > 0) {
        source.next_input_byte += count;
        source.bytes_in_buffer -= std::size_t(count);
    }
}

unsigned nextByte(j_decompress_ptr cinfo)
{
    jpeg_source_mgr& source = *cinfo->src;
    if (source.bytes_in_buffer == 0)
        fillSource(cinfo);
    --source.bytes_in_buffer;
    return *source.next_input_byte++;
}

// Reads the first EXIF block for its orientation and skips every other APP1 marker, so that a file full of
// markers costs no memory.
boolean readApp1(j_decompress_ptr cinfo)
{
    JpegReading& r = readingOf(reinterpret_cast<j_common_ptr>(cinfo));
    unsigned length = nextByte(cinfo) << 8;
    length |= nextByte(cinfo);
    if (length < 2)
        ERREXIT(cinfo, JERR_BAD_LENGTH);
    length -= 2;
    if (r.sawExif) {
        skipSource(cinfo, long(length));
        return TRUE;
    }
    r.app1.resize(length);
    for (unsigned char& byte : r.app1)
        byte = static_cast<unsigned char>(nextByte(cinfo));
    r.sawExif = length >= 6 && std::memcmp(r.app1.data(), "Exif\0\0", 6) == 0;
    if (r.sawExif)
        r.orientation = exifOrientation(r.app1.data(), r.app1.size());
    return TRUE;
}

// The steps that call libjpeg each set their own jump point and hold no C++ object that a jump would skip;
// they return false when libjpeg gave up.

bool readJpegHeader(JpegReading& r)
{
    if (setjmp(r.d.err.jump))
        return false;
    jpeg_decompress_struct& cinfo = r.d.cinfo;
    jpeg_create_decompress(&cinfo);
    cinfo.client_data = &r;
    cinfo.mem->max_memory_to_use = maxJpegMemory;
    r.source.init_source = startSource;
    r.source.fill_input_buffer = fillSource;
    r.source.skip_input_data = skipSource;
    r.source.resync_to_restart = jpeg_resync_to_restart;
    r.source.term_source = endSource;
    cinfo.src = &r.source;
    r.progress.progress_monitor = stopIfCancelled;
    cinfo.progress = &r.progress;
    jpeg_set_marker_processor(&cinfo, JPEG_APP0 + 1, readApp1);
    jpeg_read_header(&cinfo, TRUE);
    return true;
}

bool startJpeg(JpegReading& r, unsigned scaleEighths, J_COLOR_SPACE output)
{
    if (setjmp(r.d.err.jump))
        return false;
    r.d.cinfo.scale_num = scaleEighths;
    r.d.cinfo.scale_denom = 8;
    r.d.cinfo.out_color_space = output;
    jpeg_start_decompress(&r.d.cinfo);
    return true;
}

// The smallest scale, in eighths, at which the upright crop still covers the whole picture (libjpeg rounds
// a scaled side up); full scale for a picture smaller than the whole picture.
unsigned decodeScale(qint64 width, qint64 height, bool onItsSide)
{
    if (onItsSide)
        std::swap(width, height);
    for (unsigned eighths = 1; eighths < 8; ++eighths)
        if ((width * eighths + 7) / 8 >= wholeWidth && (height * eighths + 7) / 8 >= wholeHeight)
            return eighths;
    return 8;
}

// libjpeg hands CMYK over as stored; Adobe's files, the usual kind, store it inverted.
void cmykToRgb(QImage& image, bool inverted)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* pixel = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const auto* cmyk = reinterpret_cast<const uchar*>(pixel + x);
            // How much light each ink lets through.
            int c = cmyk[0], m = cmyk[1], yellow = cmyk[2], k = cmyk[3];
            if (!inverted) {
                c = 255 - c;
                m = 255 - m;
                yellow = 255 - yellow;
                k = 255 - k;
            }
            pixel[x] = qRgb((c * k + 127) / 255, (m * k + 127) / 255, (yellow * k + 127) / 255);
        }
    }
}

PreparedPicture prepareJpeg(PictureInput& input)
{
    auto reading = std::make_unique<JpegReading>(input);
    JpegReading& r = *reading;
    const jpeg_decompress_struct& cinfo = r.d.cinfo;
    // Known once the frame header has been read.
    const auto tooLargeAPicture = [&] {
        return tooLarge(QSize(int(cinfo.image_width), int(cinfo.image_height)), r.orientation);
    };
    const auto problem = [&] {
        if (const PictureProblem stopped = problemOf(input.stop()); !stopped.isNone())
            return stopped;
        switch (r.d.err.pub.msg_code) {
        case JERR_IMAGE_TOO_BIG:  // over libjpeg's own limit, which it checks once the size is read
        case JERR_OUT_OF_MEMORY:
        case JERR_NO_BACKING_STORE:  // more than maxJpegMemory asked for
            return tooLargeAPicture();
        case JERR_BAD_PRECISION:
        case JERR_SOF_UNSUPPORTED:
        case JERR_CONVERSION_NOTIMPL:
        case JERR_NOT_COMPILED:
            return PictureProblem{Reason::Unsupported, qint64(PictureKind::Jpeg)};
        default:
            return damaged;
        }
    };

    if (!readJpegHeader(r))
        return refused(problem());
    const qint64 width = cinfo.image_width, height = cinfo.image_height;
    const bool onItsSide = liesOnItsSide(r.orientation);
    if (const PictureProblem size = judgeSize(width, height, r.orientation,
                                              cinfo.progressive_mode ? maxProgressivePixels : maxPicturePixels);
        !size.isNone())
        return refused(size);

    // Four bytes a pixel either way: CMYK is turned into RGB in place.
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    constexpr J_COLOR_SPACE rgb32 = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    if (!startJpeg(r, decodeScale(width, height, onItsSide), cmyk ? JCS_CMYK : rgb32))
        return refused(problem());
    QImage decoded(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB32);
    if (decoded.isNull())
        return refused(tooLargeAPicture());
    std::vector<JSAMPROW> rows(cinfo.output_height);
    for (int y = 0; y < decoded.height(); ++y)
        rows[y] = decoded.scanLine(y);
    if (!readJpegScanlines(r.d, rows.data()))
        return refused(problem());
    if (cmyk)
        cmykToRgb(decoded, cinfo.saw_Adobe_marker);
    return {wholePictureOf(decoded, r.orientation), {}};
}

// --- PNG, through libpng: 8 bits a channel whatever the file stores ---

PreparedPicture preparePng(PictureInput& input)
{
    PngDecoder decoder(input);
    const auto problem = [&] {
        const PictureProblem stopped = problemOf(input.stop());
        return stopped.isNone() ? damaged : stopped;
    };
    if (!decoder.readHeader())
        return refused(problem());
    const qint64 width = decoder.size().width(), height = decoder.size().height();
    const int orientation = decoder.orientation();
    if (const PictureProblem size = judgeSize(width, height, orientation, maxPngPixels); !size.isNone())
        return refused(size);
    QImage pixels = decoder.readPixels();
    if (decoder.lackedMemory())
        return refused(tooLarge(QSize(int(width), int(height)), orientation));
    if (pixels.isNull())
        return refused(problem());
    // Scaling a large PNG takes a while too.
    if (input.cancelled())
        return refused(cancelled);
    // Premultiplied in place, as smooth scaling wants it, rather than copied.
    if (pixels.format() == QImage::Format_ARGB32)
        pixels.convertTo(QImage::Format_ARGB32_Premultiplied);
    return {wholePictureOf(pixels, orientation), {}};
}

}  // namespace

QRect centreCrop(QSize stored, int orientation)
{
    const QSize upright = liesOnItsSide(orientation) ? stored.transposed() : stored;
    const int unit = std::min(upright.width() / 4, upright.height() / 3);
    QSize crop(4 * unit, 3 * unit);
    if (liesOnItsSide(orientation))
        crop.transpose();
    return {QPoint((stored.width() - crop.width()) / 2, (stored.height() - crop.height()) / 2), crop};
}

PictureProblem tooLarge(QSize stored, int orientation)
{
    const QSize upright = liesOnItsSide(orientation) ? stored.transposed() : stored;
    return {Reason::TooLarge, upright.width(), upright.height()};
}

PictureProblem judgeSize(qint64 width, qint64 height, int orientation, qint64 maxPixels)
{
    if (liesOnItsSide(orientation))
        std::swap(width, height);
    if (width > maxPictureSide || height > maxPictureSide || width * height > maxPixels)
        return {Reason::TooLarge, width, height};
    if (std::min(width / 4, height / 3) < minCropUnit)
        return {Reason::TooSmall, width, height};
    return {};
}

// The largest 4:3 rectangle in the middle of the upright picture, scaled to the whole picture. The crop is
// centred, so it is found on the picture as stored and only the 600×450 result is turned and flattened.
// The picture has whole bytes a pixel.
QImage wholePictureOf(const QImage& stored, int orientation)
{
    const QRect crop = centreCrop(stored.size(), orientation);
    QSize whole(wholeWidth, wholeHeight);
    if (liesOnItsSide(orientation))
        whole.transpose();
    // A view into the decoded picture, not a copy of it.
    QImage middle(stored.constScanLine(crop.y()) + crop.x() * (stored.depth() / 8), crop.width(), crop.height(),
                  stored.bytesPerLine(), stored.format());
    if (stored.format() == QImage::Format_Indexed8)
        middle.setColorTable(stored.colorTable());  // copies the crop: the view is read-only
    const QImage scaled = crop.size() == whole ? middle.copy()
                                        : middle.scaled(whole, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return overWhite(turnUpright(scaled, orientation));
}

PreparedPicture preparePictureFile(QIODevice& file, const std::atomic<bool>* cancel)
{
    if (isCancelled(cancel))
        return refused(cancelled);
    // Judged by its size before a byte is read: reading a huge or sparse file would take hours.
    const qint64 size = file.size();
    if (size > maxPictureFileSize)
        return refused({Reason::FileTooLarge, size});
    QByteArray start(pictureKindBytes, Qt::Uninitialized);
    const qint64 n = file.peek(start.data(), start.size());
    if (n < 0)
        return refused(cannotRead);
    start.truncate(n);
    PictureInput input(file, size, cancel);
    switch (const PictureKind kind = pictureKind(start)) {
    case PictureKind::Jpeg: return prepareJpeg(input);
    case PictureKind::Png: return preparePng(input);
    case PictureKind::Heif:
    case PictureKind::Avif: return prepareHeif(input, kind);
    case PictureKind::WebP: return prepareWith<WebPDecoder>(input);
    case PictureKind::JpegXl: return prepareJpegXl(input);
    case PictureKind::Tiff: return prepareWith<TiffDecoder>(input);
    case PictureKind::Gif: return prepareWith<GifDecoder>(input);
    case PictureKind::Bmp: return prepareWith<BmpDecoder>(input);
    case PictureKind::SvgDrawing:
    case PictureKind::PhotoshopDocument:
    case PictureKind::CameraRaw:
        return refused({Reason::CannotPlay, qint64(kind)});
    default:
        return refused(notAPicture);
    }
}

PreparedPicture preparePictureData(const QByteArray& bytes, const std::atomic<bool>* cancel)
{
    QByteArray shared = bytes;
    QBuffer buffer(&shared);
    buffer.open(QIODevice::ReadOnly);
    return preparePictureFile(buffer, cancel);
}

PreparedPicture preparePicture(const QByteArray& path, const std::atomic<bool>* cancel)
{
    const PictureFile opened(path);
    if (!opened.problem().isNone())
        return refused(opened.problem());
    QFile file;
    if (!file.open(opened.descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return refused(cannotRead);
    return preparePictureFile(file, cancel);
}

}  // namespace pilvoro
