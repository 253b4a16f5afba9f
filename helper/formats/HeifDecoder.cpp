// Reads a HEIF or AVIF picture with libheif into the whole picture.
#include "HeifDecoder.h"

#include "PictureSteps.h"
#include "PlaneAverage.h"

#include <QByteArrayView>

#include <libheif/heif.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace pilvoro {

namespace {

using Reason = PictureProblem::Reason;

struct Release {
    void operator()(heif_context* context) const { heif_context_free(context); }
    void operator()(const heif_image_handle* handle) const { heif_image_handle_release(handle); }
    void operator()(const heif_image* image) const { heif_image_release(image); }
    void operator()(heif_decoding_options* options) const { heif_decoding_options_free(options); }
    void operator()(heif_color_profile_nclx* nclx) const { heif_nclx_color_profile_free(nclx); }
};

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

Colours coloursOfProfile(const heif_image* decoded, const heif_image_handle* handle)
{
    heif_color_profile_nclx* said = nullptr;
    if (heif_image_get_nclx_color_profile(decoded, &said).code != heif_error_Ok)
        heif_image_handle_get_nclx_color_profile(handle, &said);
    const std::unique_ptr<heif_color_profile_nclx, Release> nclx(said);
    if (!nclx)
        return {};
    return coloursOf(int(nclx->matrix_coefficients), nclx->full_range_flag);
}

// The decoded luma and chroma planes averaged down to the whole picture, and only then turned into RGB: the
// photo is never held whole in RGB at its full size. Null where the planes are laid out in another way.
QImage wholePictureOfPlanes(const heif_image* decoded, const heif_image_handle* handle, QRect crop)
{
    const heif_colorspace colourspace = heif_image_get_colorspace(decoded);
    const heif_chroma chroma = heif_image_get_chroma_format(decoded);
    Planes planes;
    if (colourspace == heif_colorspace_monochrome)
        planes.across = planes.down = 0;
    else if (colourspace != heif_colorspace_YCbCr)
        return {};
    else if (chroma == heif_chroma_420)
        planes.across = planes.down = 2;
    else if (chroma == heif_chroma_422)
        planes.across = 2;
    else if (chroma != heif_chroma_444)
        return {};
    planes.bits = heif_image_get_bits_per_pixel_range(decoded, heif_channel_Y);
    const auto planeOf = [&](heif_channel channel) {
        SamplePlane plane;
        if (heif_image_get_bits_per_pixel_range(decoded, channel) != planes.bits)
            return plane;
        plane.samples = heif_image_get_plane_readonly(decoded, channel, &plane.bytesPerRow);
        plane.width = heif_image_get_width(decoded, channel);
        plane.height = heif_image_get_height(decoded, channel);
        plane.twoBytes = heif_image_get_bits_per_pixel(decoded, channel) == 16;
        return plane;
    };
    planes.luma = planeOf(heif_channel_Y);
    if (planes.across) {
        planes.blue = planeOf(heif_channel_Cb);
        planes.red = planeOf(heif_channel_Cr);
    }
    planes.colours = coloursOfProfile(decoded, handle);
    return pictureOfPlanes(planes, heif_image_get_primary_width(decoded), heif_image_get_primary_height(decoded), crop,
                           QSize(wholeWidth, wholeHeight));
}

}  // namespace

void prepareHeifDecoders()
{
    heif_init(nullptr);
}

PreparedPicture prepareHeif(PictureInput& input, PictureKind kind)
{
    const heif_chroma chroma = kind == PictureKind::Avif ? heif_chroma_undefined : storedChroma(input);
    // Reading stopped short: that is the problem, whatever libheif made of it.
    const auto problem = [&](const heif_error& error, qint64 width = 0, qint64 height = 0) {
        const PictureProblem stopped = input.problem();
        return stopped.isNone() ? problemOf(error, kind, width, height) : stopped;
    };
    const std::unique_ptr<heif_context, Release> context(heif_context_alloc());
    heif_context_set_max_decoding_threads(context.get(), decodingThreads);
    heif_error error = heif_context_read_from_reader(context.get(), &readerOfInput, &input, nullptr);
    if (error.code != heif_error_Ok)
        return {{}, problem(error)};
    heif_image_handle* primary = nullptr;
    error = heif_context_get_primary_image_handle(context.get(), &primary);
    const std::unique_ptr<const heif_image_handle, Release> handle(primary);
    if (error.code != heif_error_Ok)
        return {{}, problem(error)};
    // As the container's transforms leave it: upright.
    const qint64 width = heif_image_handle_get_width(primary), height = heif_image_handle_get_height(primary);
    if (const PictureProblem judged = judgeSize(width, height); !judged.isNone())
        return {{}, judged};

    // The size judged is the size decoded, or the file lied about it.
    const auto decode = [&](heif_image** decoded, heif_colorspace colourspace, heif_chroma chroma) -> PictureProblem {
        const std::unique_ptr<heif_decoding_options, Release> options(heif_decoding_options_alloc());
        options->convert_hdr_to_8bit = colourspace == heif_colorspace_RGB;
#ifdef PILVORO_HEIF_CODEC_THREADS
        options->num_codec_threads = decodingThreads;
#endif
        const heif_error decoding = heif_decode_image(primary, decoded, colourspace, chroma, options.get());
        if (decoding.code != heif_error_Ok)
            return problem(decoding, width, height);
        if (heif_image_get_primary_width(*decoded) != width || heif_image_get_primary_height(*decoded) != height)
            return {Reason::Damaged};
        return {};
    };
    const bool alpha = heif_image_handle_has_alpha_channel(primary);
    const QRect crop = centreCrop(QSize(int(width), int(height)), 1);
    // An opaque HEVC photo no smaller than the whole picture is read as its planes come; anything else, or
    // planes laid out another way, as 8-bit RGB. libheif turns AV1's planes into RGB sooner than it hands them
    // over as they are.
    if (!alpha && kind != PictureKind::Avif && crop.width() >= wholeWidth) {
        heif_image* decoded = nullptr;
        const PictureProblem failed = decode(
            &decoded, chroma == heif_chroma_monochrome ? heif_colorspace_monochrome : heif_colorspace_YCbCr, chroma);
        const std::unique_ptr<const heif_image, Release> image(decoded);
        if (!failed.isNone())
            return {{}, failed};
        if (QImage whole = wholePictureOfPlanes(decoded, primary, crop); !whole.isNull())
            return {whole, {}};
    }
    heif_image* decoded = nullptr;
    const PictureProblem failed = decode(&decoded, heif_colorspace_RGB,
                                         alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB);
    const std::unique_ptr<const heif_image, Release> image(decoded);
    if (!failed.isNone())
        return {{}, failed};
    int stride = 0;
    const uint8_t* pixels = heif_image_get_plane_readonly(decoded, heif_channel_interleaved, &stride);
    if (!pixels)
        return {{}, {Reason::Damaged}};
    // A view of libheif's pixels, turned into 32-bit ones premultiplied as smooth scaling wants them.
    const QImage view(pixels, int(width), int(height), stride,
                      !alpha                                               ? QImage::Format_RGB888
                      : heif_image_handle_is_premultiplied_alpha(primary) ? QImage::Format_RGBA8888_Premultiplied
                                                                           : QImage::Format_RGBA8888);
    const QImage stored = view.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (stored.isNull())
        return {{}, tooLarge(QSize(int(width), int(height)), 1)};
    return {wholePictureOf(stored, 1), {}};
}

}  // namespace pilvoro
