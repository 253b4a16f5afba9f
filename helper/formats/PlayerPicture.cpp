// Reads a player's picture file, in the format its first bytes say, and makes the upright, centre-cropped
// 600×450 whole picture of it.
#include "PlayerPicture.h"

#include "BmpDecoder.h"
#include "GifDecoder.h"
#include "JpegDecoder.h"
#include "OptionalFormats.h"
#include "PictureFile.h"
#include "PictureInput.h"
#include "PictureKind.h"
#include "PictureSteps.h"
#include "PngDecoder.h"
#include "TiffDecoder.h"
#include "WebPDecoder.h"

#include <QBuffer>
#include <QFile>

#include <memory>

namespace pilvoro {

namespace {

using Reason = PictureProblem::Reason;
constexpr PictureProblem cancelled{Reason::Cancelled};
constexpr PictureProblem cannotRead{Reason::CannotRead};
constexpr PictureProblem notAPicture{Reason::NotAPicture};

PreparedPicture refused(const PictureProblem& problem)
{
    return {{}, problem};
}

template <class Decoder>
std::unique_ptr<PictureDecoder> made(PictureInput& input, PictureKind)
{
    return std::make_unique<Decoder>(input);
}

// Every kind of picture the game plays and the maker of its decoder, which makes none where the helper was built
// without that format.
constexpr struct {
    PictureKind kind;
    std::unique_ptr<PictureDecoder> (*decoder)(PictureInput&, PictureKind);
} decoders[] = {
    {PictureKind::Jpeg, made<JpegDecoder>}, {PictureKind::Png, made<PngDecoder>},
    {PictureKind::Heif, heifDecoder},       {PictureKind::Avif, avifFileDecoder},
    {PictureKind::WebP, made<WebPDecoder>}, {PictureKind::JpegXl, jpegXlDecoder},
    {PictureKind::Tiff, made<TiffDecoder>}, {PictureKind::Gif, made<GifDecoder>},
    {PictureKind::Bmp, made<BmpDecoder>},
};

// The one way from a decoder's header to the whole picture.
PreparedPicture prepareWith(PictureDecoder& decoder, PictureInput& input)
{
    // The input's reason to stop, when it has one, is why the decoder failed.
    const auto problem = [&] {
        const PictureProblem stopped = input.problem();
        return stopped.isNone() ? decoder.problem() : stopped;
    };
    if (!decoder.readHeader())
        return refused(problem());
    if (const PictureProblem size = judgeSize(decoder.size().width(), decoder.size().height(),
                                              decoder.orientation(), decoder.maxPixels());
        !size.isNone())
        return refused(size);
    QImage pixels = decoder.readPixels();
    if (pixels.isNull())
        return refused(problem());
    // Scaling a large picture takes a while too.
    if (input.cancelled())
        return refused(cancelled);
    // Premultiplied in place, as smooth scaling wants it, rather than copied.
    if (pixels.format() == QImage::Format_ARGB32)
        pixels.convertTo(QImage::Format_ARGB32_Premultiplied);
    return {wholePictureOf(pixels, decoder.orientation()), {}};
}

}  // namespace

PreparedPicture preparePictureFile(QIODevice& file, const std::atomic<bool>* cancel)
{
    if (cancel && cancel->load(std::memory_order_relaxed))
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
    const PictureKind kind = pictureKind(start);
    for (const auto& format : decoders)
        if (format.kind == kind) {
            const std::unique_ptr<PictureDecoder> decoder = format.decoder(input, kind);
            if (!decoder)
                return refused({Reason::LeftOut, qint64(kind)});
            return prepareWith(*decoder, input);
        }
    switch (kind) {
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
