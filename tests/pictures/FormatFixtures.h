// Pictures made in memory in the formats read through their own libraries (WebP, JPEG XL, TIFF, GIF) and in BMP,
// written byte by byte: for the picture tests and the picture fuzzer's seeds.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSysInfo>

#include <gif_lib.h>
#include <jxl/encode.h>
#include <tiffio.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

namespace pilvoro::fixtures {

inline QByteArray webpBytes(const WebPData& data)
{
    return QByteArray(reinterpret_cast<const char*>(data.bytes), qsizetype(data.size));
}

// Lossy at quality 95, or lossless; with transparency when the picture has it.
inline QByteArray webpOf(const QImage& picture, bool lossless = false)
{
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    uint8_t* out = nullptr;
    const std::size_t size =
        lossless ? WebPEncodeLosslessRGBA(rgba.constBits(), rgba.width(), rgba.height(), int(rgba.bytesPerLine()), &out)
                 : WebPEncodeRGBA(rgba.constBits(), rgba.width(), rgba.height(), int(rgba.bytesPerLine()), 95, &out);
    if (size == 0)
        qFatal("cannot write a WebP");
    const QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(size));
    WebPFree(out);
    return bytes;
}

// The WebP with an EXIF chunk holding the block given.
inline QByteArray webpWithExif(const QByteArray& webp, const QByteArray& exif)
{
    const WebPData picture{reinterpret_cast<const uint8_t*>(webp.constData()), std::size_t(webp.size())};
    const WebPData block{reinterpret_cast<const uint8_t*>(exif.constData()), std::size_t(exif.size())};
    WebPMux* mux = WebPMuxCreate(&picture, 1);
    WebPData assembled{};
    if (!mux || WebPMuxSetChunk(mux, "EXIF", &block, 1) != WEBP_MUX_OK || WebPMuxAssemble(mux, &assembled) != WEBP_MUX_OK)
        qFatal("cannot add EXIF to a WebP");
    const QByteArray bytes = webpBytes(assembled);
    WebPDataClear(&assembled);
    WebPMuxDelete(mux);
    return bytes;
}

// An animation of the frames given, lossless, each shown for 100 ms.
inline QByteArray animatedWebpOf(const QList<QImage>& frames)
{
    WebPAnimEncoderOptions options;
    WebPAnimEncoderOptionsInit(&options);
    WebPAnimEncoder* encoder = WebPAnimEncoderNew(frames[0].width(), frames[0].height(), &options);
    WebPConfig config;
    WebPConfigInit(&config);
    config.lossless = 1;
    int timestamp = 0;
    for (const QImage& frame : frames) {
        const QImage rgba = frame.convertToFormat(QImage::Format_RGBA8888);
        WebPPicture picture;
        WebPPictureInit(&picture);
        picture.use_argb = 1;
        picture.width = rgba.width();
        picture.height = rgba.height();
        if (!WebPPictureImportRGBA(&picture, rgba.constBits(), int(rgba.bytesPerLine()))
            || !WebPAnimEncoderAdd(encoder, &picture, timestamp, &config))
            qFatal("cannot write an animated WebP");
        WebPPictureFree(&picture);
        timestamp += 100;
    }
    WebPData assembled{};
    if (!WebPAnimEncoderAdd(encoder, nullptr, timestamp, nullptr) || !WebPAnimEncoderAssemble(encoder, &assembled))
        qFatal("cannot write an animated WebP");
    const QByteArray bytes = webpBytes(assembled);
    WebPDataClear(&assembled);
    WebPAnimEncoderDelete(encoder);
    return bytes;
}

// Lossless, 8 bits a channel, with transparency when the picture has it; the orientation recorded in the
// codestream, the pixels stored as given.
inline QByteArray jxlOf(const QImage& picture, int orientation = 1)
{
    const bool alpha = picture.hasAlphaChannel();
    const QImage pixels = picture.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    JxlEncoder* encoder = JxlEncoderCreate(nullptr);
    JxlBasicInfo info;
    JxlEncoderInitBasicInfo(&info);
    info.xsize = uint32_t(pixels.width());
    info.ysize = uint32_t(pixels.height());
    info.bits_per_sample = 8;
    info.uses_original_profile = JXL_TRUE;
    info.orientation = JxlOrientation(orientation);
    if (alpha) {
        info.num_extra_channels = 1;
        info.alpha_bits = 8;
    }
    JxlColorEncoding colour;
    JxlColorEncodingSetToSRGB(&colour, JXL_FALSE);
    JxlEncoderFrameSettings* settings = nullptr;
    std::vector<uint8_t> packed;
    const int channels = alpha ? 4 : 3;
    for (int y = 0; y < pixels.height(); ++y)
        packed.insert(packed.end(), pixels.constScanLine(y), pixels.constScanLine(y) + pixels.width() * channels);
    const JxlPixelFormat format{uint32_t(channels), JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};
    if (JxlEncoderSetBasicInfo(encoder, &info) != JXL_ENC_SUCCESS
        || JxlEncoderSetColorEncoding(encoder, &colour) != JXL_ENC_SUCCESS
        || !(settings = JxlEncoderFrameSettingsCreate(encoder, nullptr))
        || JxlEncoderSetFrameLossless(settings, JXL_TRUE) != JXL_ENC_SUCCESS
        || JxlEncoderAddImageFrame(settings, &format, packed.data(), packed.size()) != JXL_ENC_SUCCESS)
        qFatal("cannot write a JPEG XL");
    JxlEncoderCloseInput(encoder);
    std::vector<uint8_t> out(64 * 1024);
    uint8_t* next = out.data();
    std::size_t left = out.size();
    JxlEncoderStatus status;
    while ((status = JxlEncoderProcessOutput(encoder, &next, &left)) == JXL_ENC_NEED_MORE_OUTPUT) {
        const std::size_t done = std::size_t(next - out.data());
        out.resize(out.size() * 2);
        next = out.data() + done;
        left = out.size() - done;
    }
    if (status != JXL_ENC_SUCCESS)
        qFatal("cannot write a JPEG XL");
    JxlEncoderDestroy(encoder);
    return QByteArray(reinterpret_cast<const char*>(out.data()), qsizetype(next - out.data()));
}

// A bare JPEG XL codestream of its size header and metadata, claiming the size given (each side up to 2^18) and
// as many 8-bit extra channels (2 to 17; none: the metadata all default), and no pixels.
inline QByteArray jxlClaimingSize(int width, int height, int extraChannels = 0)
{
    QByteArray bytes("\xFF\x0A");
    int used = 8;  // bits of the last byte, filled from the lowest
    const auto put = [&](quint32 value, int count) {
        for (int i = 0; i < count; ++i, ++used) {
            if (used == 8) {
                bytes += '\0';
                used = 0;
            }
            bytes.back() = char(bytes.back() | ((value >> i) & 1) << used);
        }
    };
    put(0, 1);                    // not a small size
    put(2, 2), put(height - 1, 18);  // the height, in 18 bits
    put(0, 3);                    // no fixed ratio
    put(2, 2), put(width - 1, 18);   // the width, in 18 bits
    if (extraChannels == 0) {
        put(1, 1);  // the metadata all default
    } else {
        put(0, 1), put(0, 1);           // the metadata given, no extra fields
        put(0, 1), put(0, 2);           // 8-bit integer samples
        put(1, 1);                      // 16-bit buffers suffice
        put(2, 2), put(extraChannels - 2, 4);  // 2 to 17 extra channels
        for (int i = 0; i < extraChannels; ++i)
            put(1, 1);  // each an 8-bit alpha, all default
        put(1, 1), put(1, 1);  // XYB, sRGB
        put(0, 2);             // no extensions
    }
    return bytes + QByteArray(16, '\0');
}

// A TIFF being written into memory through libtiff's client procedures.
struct TiffInMemory {
    QByteArray bytes;
    qint64 at = 0;

    static TiffInMemory& of(thandle_t handle) { return *static_cast<TiffInMemory*>(handle); }
    static tmsize_t read(thandle_t handle, void* data, tmsize_t size)
    {
        TiffInMemory& file = of(handle);
        const qint64 n = std::clamp<qint64>(file.bytes.size() - file.at, 0, size);
        std::memcpy(data, file.bytes.constData() + file.at, std::size_t(n));
        file.at += n;
        return tmsize_t(n);
    }
    static tmsize_t write(thandle_t handle, void* data, tmsize_t size)
    {
        TiffInMemory& file = of(handle);
        if (file.at + size > file.bytes.size())
            file.bytes.resize(file.at + size);
        std::memcpy(file.bytes.data() + file.at, data, std::size_t(size));
        file.at += size;
        return size;
    }
    static toff_t seek(thandle_t handle, toff_t offset, int whence)
    {
        TiffInMemory& file = of(handle);
        file.at = (whence == SEEK_CUR ? file.at : whence == SEEK_END ? file.bytes.size() : 0) + qint64(offset);
        return toff_t(file.at);
    }
    static int close(thandle_t) { return 0; }
    static toff_t size(thandle_t handle) { return toff_t(of(handle).bytes.size()); }

    // libtiff writing into this file.
    TIFF* openForWriting()
    {
        TIFF* tiff = TIFFClientOpen("fixture", "w", this, read, write, seek, close, size, nullptr, nullptr);
        if (!tiff)
            qFatal("cannot write a TIFF");
        return tiff;
    }
};

struct TiffLayout {
    int orientation = 1;
    int bitsPerSample = 8;
    bool tiled = false;
    // A camera's raw photo as DNG writes it: a version tag beside the picture.
    bool dngVersion = false;
    // The first page a reduced picture of another, as in a camera's raw photo.
    bool reducedFirstPage = false;
    // Signed integers, their least value for black.
    bool signedSamples = false;
};

// RGB, or RGBA with unassociated alpha when the picture has transparency, deflated, in strips of 16 rows or tiles
// of 64×64; the pixels stored as given.
inline QByteArray tiffOf(const QImage& picture, const TiffLayout& layout = {})
{
    const bool alpha = picture.hasAlphaChannel();
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    TiffInMemory file;
    TIFF* tiff = file.openForWriting();
    const int channels = alpha ? 4 : 3, bytes = layout.bitsPerSample / 8;
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(rgba.width()));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(rgba.height()));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t(channels));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(layout.bitsPerSample));
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, uint16_t(PHOTOMETRIC_RGB));
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG));
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, uint16_t(COMPRESSION_ADOBE_DEFLATE));
    TIFFSetField(tiff, TIFFTAG_ORIENTATION, uint16_t(layout.orientation));
    if (alpha) {
        const uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, uint16_t(1), extra);
    }
    if (layout.dngVersion) {
        const uint8_t version[] = {1, 4, 0, 0};
        TIFFSetField(tiff, TIFFTAG_DNGVERSION, version);
    }
    if (layout.reducedFirstPage)
        TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, uint32_t(FILETYPE_REDUCEDIMAGE));
    if (layout.signedSamples)
        TIFFSetField(tiff, TIFFTAG_SAMPLEFORMAT, uint16_t(SAMPLEFORMAT_INT));
    // Where the sign is in a sample of the machine's order, flipped to count from the least signed value.
    const int signAt = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? bytes - 1 : 0;
    const uint8_t sign = layout.signedSamples ? 0x80 : 0;
    // One row of samples as the file stores it; 16 bits repeat the byte, the exact 16-bit equivalent.
    const auto samples = [&](int y, int x0, int count, uint8_t* out) {
        for (int x = x0; x < x0 + count; ++x)
            for (int c = 0; c < channels; ++c)
                for (int b = 0; b < bytes; ++b)
                    *out++ = uint8_t((x < rgba.width() && y < rgba.height() ? rgba.constScanLine(y)[x * 4 + c] : 0)
                                     ^ (b == signAt ? sign : 0));
    };
    bool written = true;
    if (layout.tiled) {
        constexpr int side = 64;
        TIFFSetField(tiff, TIFFTAG_TILEWIDTH, uint32_t(side));
        TIFFSetField(tiff, TIFFTAG_TILELENGTH, uint32_t(side));
        std::vector<uint8_t> tile(std::size_t(side) * side * channels * bytes);
        for (int y0 = 0; y0 < rgba.height(); y0 += side)
            for (int x0 = 0; x0 < rgba.width(); x0 += side) {
                for (int y = 0; y < side; ++y)
                    samples(y0 + y, x0, side, tile.data() + std::size_t(y) * side * channels * bytes);
                written = written && TIFFWriteTile(tiff, tile.data(), uint32_t(x0), uint32_t(y0), 0, 0) >= 0;
            }
    } else {
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, uint32_t(16));
        std::vector<uint8_t> row(std::size_t(rgba.width()) * channels * bytes);
        for (int y = 0; y < rgba.height(); ++y) {
            samples(y, 0, rgba.width(), row.data());
            written = written && TIFFWriteScanline(tiff, row.data(), uint32_t(y), 0) >= 0;
        }
    }
    TIFFClose(tiff);
    if (!written)
        qFatal("cannot write a TIFF");
    return file.bytes;
}

// A fax: one bit a pixel, white as zero, each pixel black where the picture is darker than mid-grey; in one strip
// of the compression given, with the fax mode given (libtiff's pseudo-tag for how it writes the codes).
inline QByteArray faxTiffOf(const QImage& picture, uint16_t compression, int faxMode = FAXMODE_CLASSIC)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    TiffInMemory file;
    TIFF* tiff = file.openForWriting();
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(grey.width()));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(grey.height()));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t(1));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(1));
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, uint16_t(PHOTOMETRIC_MINISWHITE));
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, compression);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, uint32_t(grey.height()));
    if (compression == COMPRESSION_CCITTFAX3) {
        TIFFSetField(tiff, TIFFTAG_GROUP3OPTIONS, uint32_t(0));
        TIFFSetField(tiff, TIFFTAG_FAXMODE, faxMode);
    }
    std::vector<uint8_t> row(std::size_t(grey.width() + 7) / 8);
    bool written = true;
    for (int y = 0; y < grey.height(); ++y) {
        std::fill(row.begin(), row.end(), 0);
        for (int x = 0; x < grey.width(); ++x)
            if (grey.constScanLine(y)[x] < 128)
                row[std::size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
        written = written && TIFFWriteScanline(tiff, row.data(), uint32_t(y), 0) >= 0;
    }
    TIFFClose(tiff);
    if (!written)
        qFatal("cannot write a TIFF");
    return file.bytes;
}

// A GIF of the frames given (the first sets the screen's size), each in the palette of its own colours, with a
// graphic control extension naming the transparent colour when a frame has one; interlaced when asked.
inline QByteArray gifOf(const QList<QImage>& frames, bool interlaced = false)
{
    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes,
                                [](GifFileType* file, const GifByteType* data, int size) {
                                    static_cast<QByteArray*>(file->UserData)->append(reinterpret_cast<const char*>(data), size);
                                    return size;
                                },
                                &error);
    if (!gif)
        qFatal("cannot write a GIF");
    EGifSetGifVersion(gif, true);
    bool written = EGifPutScreenDesc(gif, frames[0].width(), frames[0].height(), 8, 0, nullptr) == GIF_OK;
    for (const QImage& frame : frames) {
        std::vector<QRgb> colours;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const QRgb p = qAlpha(frame.pixel(x, y)) == 0 ? 0 : frame.pixel(x, y);
                if (std::find(colours.begin(), colours.end(), p) == colours.end())
                    colours.push_back(p);
            }
        ColorMapObject* map = GifMakeMapObject(256, nullptr);
        for (std::size_t i = 0; i < colours.size() && i < 256; ++i)
            map->Colors[i] = {GifByteType(qRed(colours[i])), GifByteType(qGreen(colours[i])), GifByteType(qBlue(colours[i]))};
        const auto clear = std::find(colours.begin(), colours.end(), QRgb(0));
        GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 10,
                                     clear == colours.end() ? NO_TRANSPARENT_COLOR : int(clear - colours.begin())};
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        written = written && EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK
                  && EGifPutImageDesc(gif, 0, 0, frame.width(), frame.height(), interlaced, map) == GIF_OK;
        GifFreeMapObject(map);
        std::vector<GifPixelType> line(std::size_t(frame.width()));
        // An interlaced frame's rows go in its passes' order.
        std::vector<int> rows;
        const int passes[][2] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
        if (interlaced) {
            for (const auto& [first, step] : passes)
                for (int y = first; y < frame.height(); y += step)
                    rows.push_back(y);
        } else {
            for (int y = 0; y < frame.height(); ++y)
                rows.push_back(y);
        }
        for (const int y : rows) {
            for (int x = 0; x < frame.width(); ++x) {
                const QRgb p = qAlpha(frame.pixel(x, y)) == 0 ? 0 : frame.pixel(x, y);
                line[std::size_t(x)] = GifPixelType(std::find(colours.begin(), colours.end(), p) - colours.begin());
            }
            written = written && EGifPutLine(gif, line.data(), frame.width()) == GIF_OK;
        }
    }
    if (EGifCloseFile(gif, &error) != GIF_OK || !written)
        qFatal("cannot write a GIF");
    return bytes;
}

inline QByteArray littleEndian(quint32 value, int bytes = 4)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out += char(value >> (8 * i) & 0xFF);
    return out;
}

// A BMP with a Windows 3.x header: 1, 4 or 8 bits through a palette of the picture's colours (black past it), 24
// bits, or 32 bits (opaque); with a version 5 header and bit fields for 16 bits (5-6-5) or 32 bits with alpha
// when alphaMask. Bottom-up unless topDown.
inline QByteArray bmpOf(const QImage& picture, int bits, bool topDown = false, bool alphaMask = false)
{
    std::vector<QRgb> palette;
    if (bits <= 8)
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (std::find(palette.begin(), palette.end(), picture.pixel(x, y)) == palette.end())
                    palette.push_back(picture.pixel(x, y));
    const bool fields = bits == 16 || alphaMask;
    const int headerSize = fields ? 124 : 40;
    QByteArray info = littleEndian(quint32(headerSize)) + littleEndian(quint32(picture.width()))
                      + littleEndian(quint32(topDown ? -picture.height() : picture.height())) + littleEndian(1, 2)
                      + littleEndian(quint32(bits), 2) + littleEndian(fields ? 3 : 0) + littleEndian(0)
                      + littleEndian(2835) + littleEndian(2835) + littleEndian(quint32(palette.size()))
                      + littleEndian(0);
    if (fields) {
        const quint32 masks[] = {bits == 16 ? 0xF800u : 0xFF0000u, bits == 16 ? 0x07E0u : 0xFF00u,
                                 bits == 16 ? 0x001Fu : 0xFFu, bits == 16 ? 0u : 0xFF000000u};
        for (const quint32 mask : masks)
            info += littleEndian(mask);
        info += QByteArray(headerSize - info.size(), '\0');
    }
    for (const QRgb colour : palette)
        info += char(qBlue(colour)) + QByteArray(1, char(qGreen(colour))) + char(qRed(colour)) + '\0';
    QByteArray pixels;
    const int rowSize = (picture.width() * bits + 31) / 32 * 4;
    for (int i = 0; i < picture.height(); ++i) {
        const int y = topDown ? i : picture.height() - 1 - i;
        QByteArray row(rowSize, '\0');
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            if (bits <= 8) {
                const int index = int(std::find(palette.begin(), palette.end(), p) - palette.begin());
                const int perByte = 8 / bits;
                row[x / perByte] = char(row[x / perByte] | index << (8 - bits * (x % perByte + 1)));
            } else if (bits == 16) {
                row.replace(x * 2, 2, littleEndian(quint32(qRed(p) >> 3 << 11 | qGreen(p) >> 2 << 5 | qBlue(p) >> 3), 2));
            } else {
                const QByteArray bgr = QByteArray(1, char(qBlue(p))) + char(qGreen(p)) + char(qRed(p));
                row.replace(x * (bits / 8), bits / 8, bits == 24 ? bgr : bgr + char(alphaMask ? qAlpha(p) : 0));
            }
        }
        pixels += row;
    }
    const quint32 offset = quint32(14 + info.size());
    return "BM" + littleEndian(offset + quint32(pixels.size())) + littleEndian(0) + littleEndian(offset) + info + pixels;
}

// A GIF of one frame whose LZW codes start at 12 bits (a minimum code size of 11, which browsers read); the
// palette the picture's first 256 colours.
inline QByteArray gifWithWideCodes(const QImage& picture)
{
    std::vector<QRgb> palette;
    QByteArray codes;
    quint32 bits = 0;
    int held = 0;
    const auto put = [&](int code) {
        bits |= quint32(code) << held;
        for (held += 12; held >= 8; held -= 8, bits >>= 8)
            codes += char(bits & 0xFF);
    };
    // The table: the code of each string seen, by the code of its prefix and its last index.
    constexpr int clear = 2048, end = 2049;
    std::map<std::pair<int, int>, int> table;
    int next = clear + 2, current = -1;
    put(clear);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            auto at = std::find(palette.begin(), palette.end(), picture.pixel(x, y));
            if (at == palette.end())
                at = palette.insert(palette.end(), picture.pixel(x, y));
            const int index = int(at - palette.begin());
            if (current < 0) {
                current = index;
                continue;
            }
            if (const auto known = table.find({current, index}); known != table.end()) {
                current = known->second;
                continue;
            }
            put(current);
            if (next < 4096) {
                table[{current, index}] = next++;
            } else {
                put(clear);
                table.clear();
                next = clear + 2;
            }
            current = index;
        }
    put(current);
    put(end);
    if (held > 0)
        codes += char(bits & 0xFF);
    palette.resize(256);
    const auto u16 = [](int v) { return QByteArray(1, char(v & 0xFF)) + char(v >> 8); };
    QByteArray gif = "GIF89a" + u16(picture.width()) + u16(picture.height()) + QByteArray("\xF7\0\0", 3);
    for (const QRgb colour : palette)
        gif += QByteArray(1, char(qRed(colour))) + char(qGreen(colour)) + char(qBlue(colour));
    gif += ',' + u16(0) + u16(0) + u16(picture.width()) + u16(picture.height()) + '\0' + '\x0B';
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        gif += char(block.size()) + block;
    }
    return gif + QByteArray("\0;", 2);
}

// A lossless WebP written bit by bit, without transparency: a palette of one colour, red, whose top half indexes
// it and whose bottom half indexes past it (what libwebp's full decode shows black). Eight pixels a byte.
inline QByteArray webpIndexingPastItsPalette(int width, int height)
{
    QByteArray bits;
    quint64 held = 0;
    int count = 0;
    const auto put = [&](quint32 value, int size) {
        held |= quint64(value) << count;
        for (count += size; count >= 8; count -= 8, held >>= 8)
            bits += char(held & 0xFF);
    };
    // A prefix code of one 8-bit symbol, read in no bits; or of two, read in one.
    const auto oneSymbol = [&](int symbol) { put(1, 1), put(0, 1), put(1, 1), put(quint32(symbol), 8); };
    put(0x2F, 8);
    put(quint32(width - 1), 14), put(quint32(height - 1), 14), put(0, 1), put(0, 3);
    put(1, 1), put(3, 2), put(0, 8);  // a colour-indexing transform of one colour
    put(0, 1);  // its colours: no colour cache; green, red, blue, alpha, distance
    oneSymbol(0), oneSymbol(0xFF), oneSymbol(0), oneSymbol(0xFF), oneSymbol(0);
    put(0, 1);  // no other transform
    put(0, 1), put(0, 1);  // the pixels: no colour cache, one set of prefix codes
    put(1, 1), put(1, 1), put(1, 1), put(0, 8), put(0xFF, 8);  // green: index 0 or 1 for all eight
    oneSymbol(0), oneSymbol(0), oneSymbol(0xFF), oneSymbol(0);
    const int packed = (width + 7) / 8;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < packed; ++x)
            put(y >= height / 2, 1);
    put(0, 7);
    if (bits.size() % 2)
        bits += '\0';
    const QByteArray chunk = "VP8L" + littleEndian(quint32(bits.size())) + bits;
    return "RIFF" + littleEndian(quint32(4 + chunk.size())) + "WEBP" + chunk;
}

// A BMP of runs in RLE8 (bits 8) or RLE4 (bits 4), stored bottom-up, its palette black, red, green, blue.
inline QByteArray bmpOfRuns(int bits, int width, int height, const QByteArray& runs)
{
    QByteArray info = littleEndian(40) + littleEndian(quint32(width)) + littleEndian(quint32(height))
                      + littleEndian(1, 2) + littleEndian(quint32(bits), 2) + littleEndian(bits == 8 ? 1 : 2)
                      + littleEndian(quint32(runs.size())) + littleEndian(2835) + littleEndian(2835) + littleEndian(4)
                      + littleEndian(0);
    info += QByteArray("\0\0\0\0" "\0\0\xFF\0" "\0\xFF\0\0" "\xFF\0\0\0", 16);
    const quint32 offset = quint32(14 + info.size());
    return "BM" + littleEndian(offset + quint32(runs.size())) + littleEndian(0) + littleEndian(offset) + info + runs;
}

}  // namespace pilvoro::fixtures
