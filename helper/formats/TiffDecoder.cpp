// One TIFF read with libtiff from a player's picture file: its first page, strip by strip or tile by tile; samples
// that libtiff's RGBA reader does not take (floating point, signed, 12, 24 or 32 bits, inks past 8 bits) turned
// into 8 bits here.
#include "TiffDecoder.h"

#include "PictureKind.h"

#include <QSysInfo>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

namespace pilvoro {

namespace {

PictureInput& inputOf(thandle_t handle)
{
    return *static_cast<PictureInput*>(handle);
}

tmsize_t readFile(thandle_t handle, void* data, tmsize_t size)
{
    PictureInput& input = inputOf(handle);
    const qint64 done = input.readUpTo(static_cast<char*>(data), size);
    return done < size && input.stop() != PictureInput::Stop::No ? -1 : tmsize_t(done);
}

tmsize_t writeFile(thandle_t, void*, tmsize_t)
{
    return -1;
}

toff_t seekFile(thandle_t handle, toff_t offset, int whence)
{
    PictureInput& input = inputOf(handle);
    const qint64 base = whence == SEEK_CUR ? input.position() : whence == SEEK_END ? input.size() : 0;
    const qint64 position = base + qint64(offset);
    return input.seek(position) ? toff_t(position) : toff_t(-1);
}

int closeFile(thandle_t)
{
    return 0;
}

toff_t fileSize(thandle_t handle)
{
    return toff_t(inputOf(handle).size());
}

int handleError(TIFF*, void* decoder, const char*, const char* format, va_list)
{
    static_cast<TiffDecoder*>(decoder)->noteError(format);
    return 1;
}

int ignoreWarning(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

// Compressions only cameras' raw photos use: Nikon's, Sony's, Pentax's and Epson's.
bool isRawCompression(uint16_t compression)
{
    const auto raws = {34713, 32767, 65535, 32769, 32770};
    return std::find(raws.begin(), raws.end(), compression) != raws.end();
}

constexpr uint16_t photometricLinearRaw = 34892;

// The directory holds a sensor's data rather than a picture.
bool holdsSensorData(TIFF* tiff)
{
    uint16_t photometric = 0, compression = 0;
    TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric);
    TIFFGetField(tiff, TIFFTAG_COMPRESSION, &compression);
    return photometric == PHOTOMETRIC_CFA || photometric == photometricLinearRaw || isRawCompression(compression);
}

}  // namespace

TiffDecoder::TiffDecoder(PictureInput& input) : PictureDecoder(input) {}

TiffDecoder::~TiffDecoder()
{
    if (tiff_)
        TIFFClose(tiff_);
    if (options_)
        TIFFOpenOptionsFree(options_);
}

void TiffDecoder::noteError(const char* message)
{
    if (std::strstr(message, "emory"))
        lackedMemory_ = true;
}

// A camera's raw photo keeps a small picture in its first directory and the sensor's data beside it: it says
// so with a DNG version, Canon's mark after the header, a first page that is a reduced picture of another, or
// sensor data in the first directory or its sub-directories.
bool TiffDecoder::isCameraRaw()
{
    char header[10];
    if (!input_.seek(0) || input_.read(header, sizeof header) != qint64(sizeof header))
        return false;
    if (std::memcmp(header + 8, "CR", 2) == 0)
        return true;
    uint16_t count = 0;
    void* dngVersion = nullptr;
    uint32_t subfileType = 0;
    if (TIFFGetField(tiff_, TIFFTAG_DNGVERSION, &dngVersion)
        || (TIFFGetField(tiff_, TIFFTAG_SUBFILETYPE, &subfileType) && (subfileType & FILETYPE_REDUCEDIMAGE))
        || holdsSensorData(tiff_))
        return true;
    uint64_t* found = nullptr;
    if (!TIFFGetField(tiff_, TIFFTAG_SUBIFD, &count, &found))
        return false;
    const std::vector<uint64_t> subDirectories(found, found + std::min<uint16_t>(count, 8));
    bool raw = false;
    for (const uint64_t subDirectory : subDirectories)
        raw = raw || (TIFFSetSubDirectory(tiff_, subDirectory) && holdsSensorData(tiff_));
    TIFFSetDirectory(tiff_, 0);
    return raw;
}

// A Group 3 fax of 1-D codes without end-of-line codes holds modified Huffman's codes, its rows not byte-aligned:
// libtiff's Group 3 decoder looks for the end of each line, its modified Huffman one reads such rows. A strip
// that starts with an end-of-line code starts with 11 zero bits, which no run's code does.
bool TiffDecoder::decodeAsFaxWithoutLineEnds()
{
    uint16_t compression = 0, fillOrder = FILLORDER_MSB2LSB;
    uint32_t options = 0;
    TIFFGetField(tiff_, TIFFTAG_COMPRESSION, &compression);
    TIFFGetFieldDefaulted(tiff_, TIFFTAG_GROUP3OPTIONS, &options);
    TIFFGetFieldDefaulted(tiff_, TIFFTAG_FILLORDER, &fillOrder);
    if (compression != COMPRESSION_CCITTFAX3 || (options & GROUP3OPT_2DENCODING))
        return false;
    uint8_t first[2];
    const tmsize_t read = TIFFIsTiled(tiff_) ? TIFFReadRawTile(tiff_, 0, first, sizeof first)
                                             : TIFFReadRawStrip(tiff_, 0, first, sizeof first);
    if (read != tmsize_t(sizeof first))
        return false;
    if (fillOrder == FILLORDER_LSB2MSB)
        TIFFReverseBits(first, sizeof first);
    if ((first[0] << 8 | first[1]) >> 5 == 0)
        return false;
    return TIFFSetField(tiff_, TIFFTAG_COMPRESSION, uint16_t(COMPRESSION_CCITTRLE))
           && TIFFSetField(tiff_, TIFFTAG_FAXMODE, FAXMODE_NORTC | FAXMODE_NOEOL);
}

bool TiffDecoder::readHeader()
{
    options_ = TIFFOpenOptionsAlloc();
    if (!options_)
        return false;
    TIFFOpenOptionsSetErrorHandlerExtR(options_, handleError, this);
    TIFFOpenOptionsSetWarningHandlerExtR(options_, ignoreWarning, nullptr);
    // "m": read, never map the file.
    tiff_ = TIFFClientOpenExt("picture", "rm", &input_, readFile, writeFile, seekFile, closeFile, fileSize,
                              nullptr, nullptr, options_);
    if (!tiff_)
        return false;
    if (isCameraRaw()) {
        problem_ = {Reason::CannotPlay, qint64(PictureKind::CameraRaw)};
        return false;
    }
    uint32_t width = 0, height = 0;
    uint16_t orientation = ORIENTATION_TOPLEFT;
    if (!TIFFGetField(tiff_, TIFFTAG_IMAGEWIDTH, &width) || !TIFFGetField(tiff_, TIFFTAG_IMAGELENGTH, &height))
        return false;
    TIFFGetFieldDefaulted(tiff_, TIFFTAG_ORIENTATION, &orientation);
    size_ = QSize(int(std::min<uint32_t>(width, INT_MAX)), int(std::min<uint32_t>(height, INT_MAX)));
    orientation_ = orientation >= 1 && orientation <= 8 ? orientation : 1;
    bool readable = true;
    own_ = ownSamples(readable);
    char message[1024];
    if (!readable || (!own_ && !TIFFRGBAImageOK(tiff_, message))) {
        problem_ = {Reason::Unsupported, qint64(PictureKind::Tiff)};
        return false;
    }
    return true;
}

bool TiffDecoder::ownSamples(bool& readable)
{
    uint16_t bits = 1, format = SAMPLEFORMAT_UINT, perPixel = 1, planar = PLANARCONFIG_CONTIG, photometric = 0;
    TIFFGetFieldDefaulted(tiff_, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tiff_, TIFFTAG_SAMPLEFORMAT, &format);
    TIFFGetFieldDefaulted(tiff_, TIFFTAG_SAMPLESPERPIXEL, &perPixel);
    TIFFGetFieldDefaulted(tiff_, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetField(tiff_, TIFFTAG_PHOTOMETRIC, &photometric);
    const bool floating = format == SAMPLEFORMAT_IEEEFP, isSigned = format == SAMPLEFORMAT_INT;
    const bool unusualUnsigned = format == SAMPLEFORMAT_UINT && (bits == 12 || bits == 24 || bits == 32);
    // libtiff's RGBA reader takes inks of 8 bits alone, though it lets wider ones through to fail on the pixels.
    uint16_t inkSet = INKSET_CMYK;
    TIFFGetFieldDefaulted(tiff_, TIFFTAG_INKSET, &inkSet);
    const bool inks = photometric == PHOTOMETRIC_SEPARATED;
    if (!floating && !(isSigned && bits >= 8) && !unusualUnsigned && !(inks && bits == 16))
        return false;
    samples_ = {.bits = bits, .perPixel = perPixel, .floating = floating, .isSigned = isSigned,
                .whiteIsZero = photometric == PHOTOMETRIC_MINISWHITE,
                .grey = photometric != PHOTOMETRIC_RGB && !inks, .inks = inks};
    const int colours = inks ? 4 : samples_.grey ? 1 : 3;
    uint16_t extras = 0;
    uint16_t* kinds = nullptr;
    if (TIFFGetField(tiff_, TIFFTAG_EXTRASAMPLES, &extras, &kinds) && extras > 0
        && (kinds[0] == EXTRASAMPLE_ASSOCALPHA || kinds[0] == EXTRASAMPLE_UNASSALPHA)) {
        samples_.alpha = colours;
        samples_.associated = kinds[0] == EXTRASAMPLE_ASSOCALPHA;
    }
    const bool knownBits =
        floating ? bits == 32 || bits == 64 : bits == 8 || bits == 12 || bits == 16 || bits == 24 || bits == 32;
    readable = knownBits && planar == PLANARCONFIG_CONTIG && perPixel >= colours + (samples_.alpha >= 0)
               && (photometric == PHOTOMETRIC_MINISBLACK || photometric == PHOTOMETRIC_MINISWHITE
                   || photometric == PHOTOMETRIC_RGB || (inks && inkSet == INKSET_CMYK));
    return true;
}

// The first count pixels of a row of samples, to 8 bits: floating point 0…1 to 0…255 and clamped, integers
// over their type's range, signed ones from their least.
void TiffDecoder::turnRow(const uchar* row, int count, QRgb* pixels) const
{
    const Samples& s = samples_;
    const double largest = std::ldexp(1.0, s.bits) - 1, offset = s.isSigned ? std::ldexp(1.0, s.bits - 1) : 0;
    const auto level = [&](qint64 index) -> double {
        if (s.bits == 12) {
            const qint64 bit = index * 12;
            const int pair = row[bit / 8] << 8 | row[bit / 8 + 1];
            return (bit % 8 ? pair & 0xFFF : pair >> 4) / largest;
        }
        const uchar* at = row + index * (s.bits / 8);
        double value = 0;
        if (s.floating) {
            value = s.bits == 32 ? double(qFromUnaligned<float>(at)) : qFromUnaligned<double>(at);
            return std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0);
        }
        switch (s.bits) {
        case 8: value = s.isSigned ? double(qint8(*at)) : double(*at); break;
        case 16: value = s.isSigned ? double(qFromUnaligned<qint16>(at)) : double(qFromUnaligned<quint16>(at)); break;
        case 24: {
            quint32 v = qFromUnaligned<quint32>(at) & 0xFFFFFF;
            if constexpr (QSysInfo::ByteOrder == QSysInfo::BigEndian)
                v = quint32(at[0]) << 16 | quint32(at[1]) << 8 | at[2];
            value = s.isSigned ? double(qint32(v << 8) >> 8) : double(v);
            break;
        }
        default: value = s.isSigned ? double(qFromUnaligned<qint32>(at)) : double(qFromUnaligned<quint32>(at)); break;
        }
        return (value + offset) / largest;
    };
    const auto byte = [](double v) { return int(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    for (int x = 0; x < count; ++x) {
        const qint64 at = qint64(x) * s.perPixel;
        double r = level(at), g = r, b = r;
        if (!s.grey)
            g = level(at + 1), b = level(at + 2);
        if (s.inks) {
            // As libtiff's RGBA reader turns 8-bit inks: each colour less its ink, less the black.
            const double paper = 1 - level(at + 3);
            r = (1 - r) * paper, g = (1 - g) * paper, b = (1 - b) * paper;
        }
        if (s.whiteIsZero)
            r = g = b = 1 - r;
        const double a = s.alpha >= 0 ? level(at + s.alpha) : 1;
        // Premultiplied, as the picture is handed on; colours already so stay as they are.
        const double by = s.associated ? 1 : a;
        pixels[x] = qRgba(byte(r * by), byte(g * by), byte(b * by), byte(a));
    }
}

QImage TiffDecoder::readOwnSamples()
{
    QImage pixels = storedPicture(samples_.alpha >= 0 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (pixels.isNull())
        return {};
    // Strips are blocks as wide as the picture.
    const bool tiled = TIFFIsTiled(tiff_);
    uint32_t blockWidth = uint32_t(size_.width()), blockHeight = 0;
    if (tiled) {
        TIFFGetField(tiff_, TIFFTAG_TILEWIDTH, &blockWidth);
        TIFFGetField(tiff_, TIFFTAG_TILELENGTH, &blockHeight);
    } else {
        TIFFGetFieldDefaulted(tiff_, TIFFTAG_ROWSPERSTRIP, &blockHeight);
    }
    blockHeight = std::clamp<uint32_t>(blockHeight, 1, uint32_t(size_.height()));
    if (blockWidth == 0)
        return {};
    const qint64 rowBytes = (qint64(blockWidth) * samples_.perPixel * samples_.bits + 7) / 8;
    std::vector<uchar> block;
    try {
        block.resize(std::size_t(rowBytes * blockHeight));
    } catch (const std::bad_alloc&) {
        noteTooLarge();
        return {};
    }
    for (uint32_t y = 0; y < uint32_t(size_.height()); y += blockHeight)
        for (uint32_t x = 0; x < uint32_t(size_.width()); x += blockWidth) {
            if (input_.cancelled())
                return {};
            const tmsize_t size = tmsize_t(block.size());
            const tmsize_t read = tiled
                                      ? TIFFReadEncodedTile(tiff_, TIFFComputeTile(tiff_, x, y, 0, 0), block.data(), size)
                                      : TIFFReadEncodedStrip(tiff_, TIFFComputeStrip(tiff_, y, 0), block.data(), size);
            const uint32_t rows = std::min(blockHeight, uint32_t(size_.height()) - y);
            const int count = int(std::min(blockWidth, uint32_t(size_.width()) - x));
            // The block's last row needs only the part that lies within the picture.
            const qint64 lastRow = (qint64(count) * samples_.perPixel * samples_.bits + 7) / 8;
            if (read < 0 || qint64(read) < rowBytes * (rows - 1) + lastRow) {
                if (lackedMemory_)
                    noteTooLarge();
                return {};
            }
            for (uint32_t row = 0; row < rows; ++row)
                turnRow(block.data() + rowBytes * row, count,
                        reinterpret_cast<QRgb*>(pixels.scanLine(int(y + row))) + x);
        }
    return pixels;
}

QImage TiffDecoder::readPixels()
{
    if (own_)
        return readOwnSamples();
    QImage pixels = readRgba();
    // Read again only where libtiff's Group 3 decoder gave up, so that every fax it reads is read as before.
    if (pixels.isNull() && !lackedMemory_ && !input_.cancelled() && decodeAsFaxWithoutLineEnds())
        pixels = readRgba();
    return pixels;
}

QImage TiffDecoder::readRgba()
{
    // libtiff's words, R in the lowest byte: RGBA in memory on a little-endian machine.
    QImage pixels = storedPicture(QImage::Format_RGBA8888_Premultiplied);
    if (pixels.isNull())
        return {};
    char message[1024];
    TIFFRGBAImage image;
    if (!TIFFRGBAImageBegin(&image, tiff_, 1, message))
        return {};
    // As stored, top row first: the Orientation tag is applied with the crop.
    image.req_orientation = image.orientation;
    uint32_t band = 0;
    if (TIFFIsTiled(tiff_))
        TIFFGetField(tiff_, TIFFTAG_TILELENGTH, &band);
    else
        TIFFGetFieldDefaulted(tiff_, TIFFTAG_ROWSPERSTRIP, &band);
    band = std::clamp<uint32_t>(band, 1, uint32_t(size_.height()));
    bool whole = true;
    for (uint32_t row = 0; whole && row < uint32_t(size_.height()); row += band) {
        const uint32_t rows = std::min(band, uint32_t(size_.height()) - row);
        image.row_offset = int(row);
        whole = !input_.cancelled()
                && TIFFRGBAImageGet(&image, reinterpret_cast<uint32_t*>(pixels.scanLine(int(row))),
                                    uint32_t(size_.width()), rows);
    }
    TIFFRGBAImageEnd(&image);
    if (!whole) {
        if (lackedMemory_)
            noteTooLarge();
        return {};
    }
    if constexpr (QSysInfo::ByteOrder == QSysInfo::BigEndian)
        for (int y = 0; y < pixels.height(); ++y) {
            auto* word = reinterpret_cast<quint32*>(pixels.scanLine(y));
            for (int x = 0; x < pixels.width(); ++x)
                word[x] = qbswap(word[x]);
        }
    return pixels;
}

}  // namespace pilvoro
