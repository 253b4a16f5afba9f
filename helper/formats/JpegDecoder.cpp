// One JPEG read with libjpeg from a player's picture file, decoded at the smallest scale that still covers the
// whole picture.
#include "JpegDecoder.h"

#include "ExifOrientation.h"
#include "JpegDecompressor.h"
#include "PictureKind.h"

#include <QSysInfo>

#include <jerror.h>

#include <array>
#include <cstring>
#include <utility>
#include <vector>

namespace pilvoro {

namespace {

// Checked on the header, before anything is decoded. A progressive JPEG needs libjpeg's whole coefficient
// buffer, so it gets the lower pixel limit.
constexpr qint64 maxProgressivePixels = 40'000'000;
// What libjpeg may hold for one picture; catches what the header limits let through, e.g. a sequential
// file split into several scans, which needs the whole coefficient buffer too.
constexpr long maxJpegMemory = 256L << 20;

using Reason = PictureProblem::Reason;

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

}  // namespace

// One JPEG being read from a file. libjpeg's callbacks find it through cinfo.client_data.
struct JpegReading {
    JpegDecompressor d{isDamage};
    jpeg_source_mgr source{};
    jpeg_progress_mgr progress{};
    PictureInput& input;
    int& orientation;
    bool sawExif = false;
    std::vector<unsigned char> app1;
    std::array<JOCTET, 64 * 1024> buffer;

    JpegReading(PictureInput& input, int& orientation) : input(input), orientation(orientation) {}
};

namespace {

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

}  // namespace

JpegDecoder::JpegDecoder(PictureInput& input)
    : PictureDecoder(input), reading_(std::make_unique<JpegReading>(input, orientation_))
{
}

JpegDecoder::~JpegDecoder() = default;

bool JpegDecoder::readHeader()
{
    const bool read = readJpegHeader(*reading_);
    // Read before any failure too: libjpeg's own size limit is checked once the size is known.
    size_ = QSize(int(reading_->d.cinfo.image_width), int(reading_->d.cinfo.image_height));
    if (!read)
        problem_ = libjpegProblem();
    return read;
}

qint64 JpegDecoder::maxPixels() const
{
    return reading_->d.cinfo.progressive_mode ? maxProgressivePixels : maxPicturePixels;
}

QImage JpegDecoder::readPixels()
{
    JpegReading& r = *reading_;
    const jpeg_decompress_struct& cinfo = r.d.cinfo;
    // Four bytes a pixel either way: CMYK is turned into RGB in place.
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    constexpr J_COLOR_SPACE rgb32 = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    if (!startJpeg(r, decodeScale(cinfo.image_width, cinfo.image_height, liesOnItsSide(orientation_)),
                   cmyk ? JCS_CMYK : rgb32)) {
        problem_ = libjpegProblem();
        return {};
    }
    QImage decoded(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB32);
    if (decoded.isNull()) {
        noteTooLarge();
        return {};
    }
    std::vector<JSAMPROW> rows(cinfo.output_height);
    for (int y = 0; y < decoded.height(); ++y)
        rows[y] = decoded.scanLine(y);
    if (!readJpegScanlines(r.d, rows.data())) {
        problem_ = libjpegProblem();
        return {};
    }
    if (cmyk)
        cmykToRgb(decoded, cinfo.saw_Adobe_marker);
    return decoded;
}

PictureProblem JpegDecoder::libjpegProblem() const
{
    switch (reading_->d.err.pub.msg_code) {
    case JERR_IMAGE_TOO_BIG:  // over libjpeg's own limit, which it checks once the size is read
    case JERR_OUT_OF_MEMORY:
    case JERR_NO_BACKING_STORE:  // more than maxJpegMemory asked for
        return tooLarge(size(), orientation());
    case JERR_BAD_PRECISION:
    case JERR_SOF_UNSUPPORTED:
    case JERR_CONVERSION_NOTIMPL:
    case JERR_NOT_COMPILED:
        return {Reason::Unsupported, qint64(PictureKind::Jpeg)};
    default:
        return {Reason::Damaged};
    }
}

}  // namespace pilvoro
