// Reads a HEIF or AVIF picture with libheif into the whole picture.
#include "HeifDecoder.h"

#include "PictureSteps.h"

#include <libheif/heif.h>

#include <memory>
#include <new>

namespace pilvoro {

namespace {

using Reason = PictureProblem::Reason;

// Threads libheif and its codecs may start for one picture.
constexpr int decodingThreads = 2;

// One deleter for every libheif object held here; overloading picks the matching libheif release
// call from the pointer's type, so each unique_ptr below frees its object with the right call.
struct Release {
    void operator()(heif_context* context) const { heif_context_free(context); }
    void operator()(const heif_image_handle* handle) const { heif_image_handle_release(handle); }
    void operator()(const heif_image* image) const { heif_image_release(image); }
    void operator()(heif_decoding_options* options) const { heif_decoding_options_free(options); }
};

// Maps a libheif error to a reason. A failed allocation is reported as too large for width×height
// only when a size is given (after the header was read); with the default width of 0 it counts as
// damaged. Any other code is damaged.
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

}  // namespace

void prepareHeifDecoders()
{
    heif_init(nullptr);
}

PreparedPicture prepareHeif(PictureInput& input, qint64 size, PictureKind kind)
{
    // libheif reads from memory; the file is no larger than the limit its size was judged by.
    std::unique_ptr<char[]> bytes(new (std::nothrow) char[std::size_t(std::max<qint64>(size, 1))]);
    // The array is at least one byte, so a size of 0 still allocates; nothrow gives null instead
    // of throwing when memory runs out.
    if (!bytes)
        return {{}, {Reason::Damaged}};
    // Reads until size bytes are held or a read returns 0 or less; held may end short of size, and
    // the stop check below decides what that means.
    qint64 held = 0;
    for (qint64 n; held < size && (n = input.read(bytes.get() + held, size - held)) > 0;)
        held += n;
    // A read error becomes CannotRead; any other stop counts as damaged.
    if (input.stop() != PictureInput::Stop::No)
        return {{}, {input.stop() == PictureInput::Stop::ReadError ? Reason::CannotRead : Reason::Damaged}};

    const std::unique_ptr<heif_context, Release> context(heif_context_alloc());
    heif_context_set_max_decoding_threads(context.get(), decodingThreads);
    // libheif reads the bytes in place, so they must outlive the context; bytes is declared first
    // and so destroyed after it.
    heif_error error = heif_context_read_from_memory_without_copy(context.get(), bytes.get(), std::size_t(held), nullptr);
    if (error.code != heif_error_Ok)
        return {{}, problemOf(error, kind)};
    heif_image_handle* primary = nullptr;
    // The handle is wrapped before the error check, so whatever the call returned is released on
    // every path.
    error = heif_context_get_primary_image_handle(context.get(), &primary);
    const std::unique_ptr<const heif_image_handle, Release> handle(primary);
    if (error.code != heif_error_Ok)
        return {{}, problemOf(error, kind)};
    // As the container's transforms leave it: upright.
    const qint64 width = heif_image_handle_get_width(primary), height = heif_image_handle_get_height(primary);
    // Refused on its stated size before any pixels are allocated.
    if (const PictureProblem problem = judgeSize(width, height); !problem.isNone())
        return {{}, problem};

    const bool alpha = heif_image_handle_has_alpha_channel(primary);
    const std::unique_ptr<heif_decoding_options, Release> options(heif_decoding_options_alloc());
    // Deeper samples come down to 8 bits, so the interleaved plane has one byte a channel, as
    // RGB888 and RGBA8888 read it.
    options->convert_hdr_to_8bit = 1;
#ifdef PILVORO_HEIF_CODEC_THREADS
    options->num_codec_threads = decodingThreads;
#endif
    heif_image* decoded = nullptr;
    // Three bytes a pixel without alpha, four with it; the QImage formats below must match this
    // choice.
    error = heif_decode_image(primary, &decoded, heif_colorspace_RGB,
                              alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options.get());
    const std::unique_ptr<const heif_image, Release> image(decoded);
    if (error.code != heif_error_Ok)
        return {{}, problemOf(error, kind, width, height)};
    int stride = 0;
    const uint8_t* pixels = heif_image_get_plane_readonly(decoded, heif_channel_interleaved, &stride);
    const int decodedWidth = heif_image_get_width(decoded, heif_channel_interleaved);
    const int decodedHeight = heif_image_get_height(decoded, heif_channel_interleaved);
    // The size judged is the size decoded, or the file lied about it.
    if (!pixels || decodedWidth != width || decodedHeight != height)
        return {{}, {Reason::Damaged}};
    // A view of libheif's pixels, turned into 32-bit ones premultiplied as smooth scaling wants them.
    const QImage view(pixels, decodedWidth, decodedHeight, stride,
                      !alpha                                               ? QImage::Format_RGB888
                      : heif_image_handle_is_premultiplied_alpha(primary) ? QImage::Format_RGBA8888_Premultiplied
                                                                           : QImage::Format_RGBA8888);
    // The conversion makes a new image owning its own pixels, so it stays valid after libheif's
    // image is released on return; a null result means it could not be allocated.
    const QImage stored = view.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (stored.isNull())
        return {{}, tooLarge(QSize(int(width), int(height)), 1)};
    return {wholePictureOf(stored, 1), {}};
}

}  // namespace pilvoro
