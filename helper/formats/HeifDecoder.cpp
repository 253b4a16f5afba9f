// Reads a HEIF or AVIF picture with libheif into the whole picture.
#include "HeifDecoder.h"

#include "OptionalFormats.h"
#include "PictureSteps.h"
#include "PlaneAverage.h"

#include <QByteArrayView>

#include <libheif/heif.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

namespace pilvoro {

namespace {

using Reason = PictureProblem::Reason;

// Threads libheif and its codecs may start for one picture.
constexpr int decodingThreads = 2;

// No camera writes more items: a phone's photo in 512-pixel tiles holds a few hundred with its thumbnails, depth
// and gain maps. libheif takes a time that grows with the square of the count (10 s for 19,000).
constexpr quint32 mostItems = 1000;
// The item list is looked for among the file's first boxes and the first boxes of its meta box.
constexpr int boxesLookedAt = 64;

PictureProblem problemOf(const heif_error& error, PictureKind kind, qint64 width = 0, qint64 height = 0)
{
    switch (error.code) {
    case heif_error_Unsupported_filetype:
    case heif_error_Unsupported_feature:
        return {Reason::Unsupported, qint64(kind)};
    case heif_error_Memory_allocation_error:
        return width > 0 ? tooLarge(QSize(int(width), int(height)), 1) : PictureProblem{Reason::Damaged};
    default:
        return {Reason::Damaged};
    }
}

// How the HEVC picture stores its chroma, from the first HEVC configuration among the file's first bytes, where
// phones put the boxes that describe the pictures; it is the primary image's or a thumbnail's from the same
// camera. Asking libheif for the chroma as stored spares it a conversion of the whole picture; a wrong guess costs
// only that conversion. The input is left at the file's start.
heif_chroma storedChroma(PictureInput& input)
{
    QByteArray start(64 * 1024, Qt::Uninitialized);
    qint64 held = 0;
    for (qint64 n; held < start.size() && (n = input.read(start.data() + held, start.size() - held)) > 0;)
        held += n;
    input.seek(0);
    const qsizetype at = QByteArrayView(start.constData(), held).indexOf("hvcC");
    if (at < 0 || at + 20 >= held)
        return heif_chroma_420;
    switch (start[at + 20] & 0x03) {  // chroma_format_idc
    case 0: return heif_chroma_monochrome;
    case 2: return heif_chroma_422;
    case 3: return heif_chroma_444;
    default: return heif_chroma_420;
    }
}

bool readWhole(PictureInput& input, qint64 at, uchar* into, qint64 size)
{
    if (!input.seek(at))
        return false;
    for (qint64 n; size > 0; size -= n, into += n)
        if ((n = input.read(reinterpret_cast<char*>(into), size)) <= 0)
            return false;
    return true;
}

quint32 bigEndian(const uchar* bytes, int count)
{
    quint32 value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | bytes[i];
    return value;
}

// A box among the first boxesLookedAt of those in [from, end): where its contents start and end; null where
// there is none, or the boxes before it do not add up.
std::optional<std::pair<qint64, qint64>> findBox(PictureInput& input, qint64 from, qint64 end, QByteArrayView wanted)
{
    for (int box = 0; box < boxesLookedAt && from + 8 <= end; ++box) {
        uchar header[16];
        if (!readWhole(input, from, header, 8))
            return {};
        quint64 size = bigEndian(header, 4);
        qint64 headerSize = 8;
        if (size == 1) {
            if (!readWhole(input, from + 8, header + 8, 8))
                return {};
            size = quint64(bigEndian(header + 8, 4)) << 32 | bigEndian(header + 12, 4);
            headerSize = 16;
        } else if (size == 0) {
            size = quint64(end - from);  // to the end
        }
        if (size < quint64(headerSize) || size > quint64(end - from))
            return {};
        if (QByteArrayView(reinterpret_cast<const char*>(header + 4), 4) == wanted)
            return std::pair(from + headerSize, from + qint64(size));
        from += qint64(size);
    }
    return {};
}

// The number of items the file's item list declares, read from its boxes before libheif parses them; 0 where no
// list is found where one belongs. The input is left at the file's start.
quint32 declaredItems(PictureInput& input)
{
    quint32 items = 0;
    uchar count[6];
    // Both are full boxes: a version and flags come first.
    if (const auto meta = findBox(input, 0, input.size(), "meta"))
        if (const auto list = findBox(input, meta->first + 4, meta->second, "iinf");
            list && readWhole(input, list->first, count, sizeof count))
            items = count[0] == 0 ? bigEndian(count + 4, 2) : bigEndian(count + 4, 4);
    input.seek(0);
    return items;
}

// libheif reads the file through the input, the parts it needs as it needs them, rather than from a copy of the
// whole file; read and seek answer 0 when they could.
constexpr heif_reader readerOfInput{
    1,
    [](void* input) -> int64_t { return static_cast<PictureInput*>(input)->position(); },
    [](void* data, size_t size, void* input) -> int {
        auto* into = static_cast<char*>(data);
        for (qint64 left = qint64(size), n; left > 0; left -= n, into += n)
            if ((n = static_cast<PictureInput*>(input)->read(into, left)) <= 0)
                return 1;
        return 0;
    },
    [](int64_t position, void* input) -> int { return static_cast<PictureInput*>(input)->seek(position) ? 0 : 1; },
    [](int64_t size, void* input) {
        return size <= static_cast<PictureInput*>(input)->size() ? heif_reader_grow_status_size_reached
                                                                 : heif_reader_grow_status_size_beyond_eof;
    },
};

// How the decoded samples stand for colours: the weights of red and blue in luma, and the samples' range.
struct Colours {
    float redWeight = 0.299f, blueWeight = 0.114f;  // BT.601, what libheif assumes when nothing is said
    bool fullRange = true;
    bool greenBlueRed = false;  // planes of G, B and R themselves
};

Colours coloursOf(const heif_image* decoded, const heif_image_handle* handle)
{
    heif_color_profile_nclx* said = nullptr;
    if (heif_image_get_nclx_color_profile(decoded, &said).code != heif_error_Ok)
        heif_image_handle_get_nclx_color_profile(handle, &said);
    const std::unique_ptr<heif_color_profile_nclx, HeifRelease> nclx(said);
    Colours colours;
    if (!nclx)
        return colours;
    colours.fullRange = nclx->full_range_flag;
    switch (nclx->matrix_coefficients) {
    case heif_matrix_coefficients_RGB_GBR: colours.greenBlueRed = true; break;
    case heif_matrix_coefficients_ITU_R_BT_709_5: colours.redWeight = 0.2126f, colours.blueWeight = 0.0722f; break;
    case heif_matrix_coefficients_US_FCC_T47: colours.redWeight = 0.30f, colours.blueWeight = 0.11f; break;
    case heif_matrix_coefficients_SMPTE_240M: colours.redWeight = 0.212f, colours.blueWeight = 0.087f; break;
    case heif_matrix_coefficients_ITU_R_BT_2020_2_non_constant_luminance:
    case heif_matrix_coefficients_ITU_R_BT_2020_2_constant_luminance:
        colours.redWeight = 0.2627f, colours.blueWeight = 0.0593f;
        break;
    default: break;
    }
    return colours;
}

// The decoded luma and chroma planes averaged down to the whole picture, and only then turned into RGB: the
// photo is never held whole in RGB at its full size. Null where the planes are laid out in another way.
QImage wholePictureOfPlanes(const heif_image* decoded, const heif_image_handle* handle, QRect crop)
{
    const heif_colorspace colourspace = heif_image_get_colorspace(decoded);
    const heif_chroma chroma = heif_image_get_chroma_format(decoded);
    int across = 1, down = 1;  // the chroma planes' subsampling
    if (colourspace == heif_colorspace_monochrome)
        across = down = 0;
    else if (colourspace != heif_colorspace_YCbCr)
        return {};
    else if (chroma == heif_chroma_420)
        across = down = 2;
    else if (chroma == heif_chroma_422)
        across = 2;
    else if (chroma != heif_chroma_444)
        return {};

    const QSize whole(wholeWidth, wholeHeight);
    const int width = heif_image_get_primary_width(decoded), height = heif_image_get_primary_height(decoded);
    const int bits = heif_image_get_bits_per_pixel_range(decoded, heif_channel_Y);
    const auto averagedPlane = [&](heif_channel channel, int scaleAcross, int scaleDown) -> std::vector<float> {
        SamplePlane plane;
        plane.samples = heif_image_get_plane_readonly(decoded, channel, &plane.bytesPerRow);
        plane.width = heif_image_get_width(decoded, channel);
        plane.height = heif_image_get_height(decoded, channel);
        plane.twoBytes = heif_image_get_bits_per_pixel(decoded, channel) == 16;
        if (!plane.samples || heif_image_get_bits_per_pixel_range(decoded, channel) != bits ||
            plane.width != (width + scaleAcross - 1) / scaleAcross ||
            plane.height != (height + scaleDown - 1) / scaleDown)
            return {};
        const QRectF region(double(crop.x()) / scaleAcross, double(crop.y()) / scaleDown,
                            double(crop.width()) / scaleAcross, double(crop.height()) / scaleDown);
        return averagedDown(plane, region, whole);
    };
    if (bits < 8 || bits > 16)
        return {};
    const std::vector<float> luma = averagedPlane(heif_channel_Y, 1, 1);
    const std::vector<float> blue = across ? averagedPlane(heif_channel_Cb, across, down) : luma;
    const std::vector<float> red = across ? averagedPlane(heif_channel_Cr, across, down) : luma;
    if (luma.empty() || blue.empty() || red.empty())
        return {};

    // Samples to 0…1 (luma, and each plane of G, B and R) and to -0.5…0.5 (chroma).
    const Colours colours = coloursOf(decoded, handle);
    const float unit = float(1 << (bits - 8)), largest = float((1 << bits) - 1);
    const float lumaZero = colours.fullRange ? 0 : 16 * unit, lumaSpan = colours.fullRange ? largest : 219 * unit;
    const float chromaZero = float(1 << (bits - 1)), chromaSpan = colours.fullRange ? largest : 224 * unit;
    const float kr = colours.redWeight, kb = colours.blueWeight, kg = 1 - kr - kb;
    const auto level = [](float value) { return int(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };

    QImage picture(whole, QImage::Format_RGB32);
    if (picture.isNull())
        return {};
    for (int y = 0; y < whole.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < whole.width(); ++x) {
            const std::size_t at = std::size_t(y) * std::size_t(whole.width()) + std::size_t(x);
            const float l = (luma[at] - lumaZero) / lumaSpan;
            if (colours.greenBlueRed) {
                line[x] = qRgb(level((red[at] - lumaZero) / lumaSpan), level(l),
                               level((blue[at] - lumaZero) / lumaSpan));
                continue;
            }
            const float cb = across ? (blue[at] - chromaZero) / chromaSpan : 0;
            const float cr = across ? (red[at] - chromaZero) / chromaSpan : 0;
            const float r = l + 2 * (1 - kr) * cr, b = l + 2 * (1 - kb) * cb;
            line[x] = qRgb(level(r), level((l - kr * r - kb * b) / kg), level(b));
        }
    }
    return picture;
}

}  // namespace

void prepareHeifDecoders()
{
    heif_init(nullptr);
}

std::unique_ptr<PictureDecoder> heifDecoder(PictureInput& input, PictureKind kind)
{
    return std::make_unique<HeifDecoder>(input, kind);
}

HeifDecoder::HeifDecoder(PictureInput& input, PictureKind kind) : PictureDecoder(input), kind_(kind) {}

HeifDecoder::~HeifDecoder() = default;

bool HeifDecoder::readHeader()
{
    chroma_ = kind_ == PictureKind::Avif ? heif_chroma_undefined : storedChroma(input_);
    if (declaredItems(input_) > mostItems) {
        problem_ = {Reason::Damaged};
        return false;
    }
    context_.reset(heif_context_alloc());
    heif_context_set_max_decoding_threads(context_.get(), decodingThreads);
    heif_error error = heif_context_read_from_reader(context_.get(), &readerOfInput, &input_, nullptr);
    if (error.code != heif_error_Ok) {
        problem_ = problemOf(error, kind_);
        return false;
    }
    heif_image_handle* primary = nullptr;
    error = heif_context_get_primary_image_handle(context_.get(), &primary);
    handle_.reset(primary);
    if (error.code != heif_error_Ok) {
        problem_ = problemOf(error, kind_);
        return false;
    }
    // As the container's transforms leave it: upright.
    size_ = QSize(heif_image_handle_get_width(primary), heif_image_handle_get_height(primary));
    return true;
}

// The size judged is the size decoded, or the file lied about it.
bool HeifDecoder::decode(heif_colorspace colourspace, heif_chroma chroma)
{
    const std::unique_ptr<heif_decoding_options, HeifRelease> options(heif_decoding_options_alloc());
    options->convert_hdr_to_8bit = colourspace == heif_colorspace_RGB;
#ifdef PILVORO_HEIF_CODEC_THREADS
    options->num_codec_threads = decodingThreads;
#endif
    heif_image* decoded = nullptr;
    const heif_error decoding = heif_decode_image(handle_.get(), &decoded, colourspace, chroma, options.get());
    decoded_.reset(decoded);
    if (decoding.code != heif_error_Ok) {
        problem_ = problemOf(decoding, kind_, size_.width(), size_.height());
        return false;
    }
    if (heif_image_get_primary_width(decoded) != size_.width()
        || heif_image_get_primary_height(decoded) != size_.height()) {
        problem_ = {Reason::Damaged};
        return false;
    }
    return true;
}

QImage HeifDecoder::readPixels()
{
    const heif_image_handle* primary = handle_.get();
    const bool alpha = heif_image_handle_has_alpha_channel(primary);
    const QRect crop = centreCrop(size_, 1);
    // An opaque HEVC photo no smaller than the whole picture is read as its planes come, straight into the whole
    // picture; anything else, or planes laid out another way, as 8-bit RGB. libheif turns AV1's planes into RGB
    // sooner than it hands them over as they are.
    if (!alpha && kind_ != PictureKind::Avif && crop.width() >= wholeWidth) {
        if (!decode(chroma_ == heif_chroma_monochrome ? heif_colorspace_monochrome : heif_colorspace_YCbCr, chroma_))
            return {};
        if (QImage whole = wholePictureOfPlanes(decoded_.get(), primary, crop); !whole.isNull())
            return whole;
    }
    if (!decode(heif_colorspace_RGB, alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB))
        return {};
    int stride = 0;
    const uint8_t* pixels = heif_image_get_plane_readonly(decoded_.get(), heif_channel_interleaved, &stride);
    if (!pixels) {
        problem_ = {Reason::Damaged};
        return {};
    }
    // A view of libheif's pixels, turned into 32-bit ones premultiplied as smooth scaling wants them.
    const QImage view(pixels, size_.width(), size_.height(), stride,
                      !alpha                                               ? QImage::Format_RGB888
                      : heif_image_handle_is_premultiplied_alpha(primary) ? QImage::Format_RGBA8888_Premultiplied
                                                                           : QImage::Format_RGBA8888);
    const QImage stored = view.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    decoded_.reset();
    if (stored.isNull())
        problem_ = tooLarge(size_, 1);
    return stored;
}

}  // namespace pilvoro
