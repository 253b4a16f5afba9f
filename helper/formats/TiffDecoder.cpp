// One TIFF read with libtiff from a player's picture file: its first page, strip by strip or tile by tile.
#include "TiffDecoder.h"

#include "PictureKind.h"
#include "PictureSteps.h"

#include <QSysInfo>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

namespace pilvoro {

namespace {

using Reason = PictureProblem::Reason;

PictureInput& inputOf(thandle_t handle)
{
    return *static_cast<PictureInput*>(handle);
}

tmsize_t readFile(thandle_t handle, void* data, tmsize_t size)
{
    auto* bytes = static_cast<char*>(data);
    tmsize_t done = 0;
    while (done < size) {
        const qint64 n = inputOf(handle).read(bytes + done, size - done);
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += tmsize_t(n);
    }
    return done;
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
    for (const uint16_t raw : {34713, 32767, 65535, 32769, 32770})
        if (compression == raw)
            return true;
    return false;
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
    char message[1024];
    if (!TIFFRGBAImageOK(tiff_, message)) {
        problem_ = {Reason::Unsupported, qint64(PictureKind::Tiff)};
        return false;
    }
    return true;
}

QImage TiffDecoder::readPixels()
{
    // libtiff's words, R in the lowest byte: RGBA in memory on a little-endian machine.
    QImage pixels(size_, QImage::Format_RGBA8888_Premultiplied);
    if (pixels.isNull()) {
        problem_ = tooLarge(size_, orientation_);
        return {};
    }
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
            problem_ = tooLarge(size_, orientation_);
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
