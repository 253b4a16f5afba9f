// Reads an AVIF picture with libavif into the whole picture: opaque photos from their planes, the rest through RGB
// of the part that is kept.
#include "AvifDecoder.h"

#include "HeifDecoder.h"
#include "PictureKind.h"
#include "PictureSteps.h"
#include "PlaneAverage.h"
#include "PrepareWith.h"

#include <avif/avif.h>

#include <memory>

namespace pilvoro {

namespace {

using Reason = PictureProblem::Reason;

struct Release {
    void operator()(avifDecoder* decoder) const { avifDecoderDestroy(decoder); }
    void operator()(avifImage* image) const { avifImageDestroy(image); }
};

// The EXIF orientation that the container's rotation (a quarter turn anticlockwise each), then its mirror, make.
int orientationOf(const avifImage& image)
{
    // By rotation, then without a mirror, top and bottom exchanged, left and right exchanged.
    static constexpr int orientations[4][3] = {{1, 4, 2}, {8, 5, 7}, {3, 2, 4}, {6, 7, 5}};
    const int angle = image.transformFlags & AVIF_TRANSFORM_IROT ? image.irot.angle & 3 : 0;
    const int mirror = image.transformFlags & AVIF_TRANSFORM_IMIR ? 1 + (image.imir.mode & 1) : 0;
    return orientations[angle][mirror];
}

// The part of the stored picture that the container's crop keeps; all of it when there is none, or when the crop
// does not fit the picture.
QRect keptOf(const avifImage& image)
{
    const QRect whole(0, 0, int(image.width), int(image.height));
    avifCropRect rect;
    avifDiagnostics diagnostics;
    if (!(image.transformFlags & AVIF_TRANSFORM_CLAP)
        || !avifCropRectConvertCleanApertureBox(&rect, &image.clap, image.width, image.height, image.yuvFormat,
                                                &diagnostics))
        return whole;
    return QRect(int(rect.x), int(rect.y), int(rect.width), int(rect.height)) & whole;
}

// The subsampling of the chroma planes: across 0 for grey.
Planes planesOf(const avifImage& image)
{
    Planes planes;
    switch (image.yuvFormat) {
    case AVIF_PIXEL_FORMAT_YUV444: planes.across = planes.down = 1; break;
    case AVIF_PIXEL_FORMAT_YUV422: planes.across = 2, planes.down = 1; break;
    case AVIF_PIXEL_FORMAT_YUV420: planes.across = planes.down = 2; break;
    default: planes.across = planes.down = 0; break;
    }
    planes.bits = int(image.depth);
    const auto planeOf = [&](int channel, int across, int down) {
        SamplePlane plane;
        plane.samples = image.yuvPlanes[channel];
        plane.bytesPerRow = int(image.yuvRowBytes[channel]);
        plane.width = int((image.width + uint32_t(across) - 1) / uint32_t(across));
        plane.height = int((image.height + uint32_t(down) - 1) / uint32_t(down));
        plane.twoBytes = image.depth > 8;
        return plane;
    };
    planes.luma = planeOf(AVIF_CHAN_Y, 1, 1);
    if (planes.across) {
        planes.blue = planeOf(AVIF_CHAN_U, planes.across, planes.down);
        planes.red = planeOf(AVIF_CHAN_V, planes.across, planes.down);
    }
    planes.colours = coloursOf(int(image.matrixCoefficients), image.yuvRange == AVIF_RANGE_FULL);
    return planes;
}

// The crop in 8-bit RGB, transparency premultiplied; its corner moved up and left to whole chroma samples.
QImage rgbOf(const avifImage& image, QRect crop)
{
    const int across = image.yuvFormat == AVIF_PIXEL_FORMAT_YUV420 || image.yuvFormat == AVIF_PIXEL_FORMAT_YUV422;
    const int down = image.yuvFormat == AVIF_PIXEL_FORMAT_YUV420;
    crop.setLeft(crop.left() & ~across);
    crop.setTop(crop.top() & ~down);
    const avifCropRect rect{uint32_t(crop.x()), uint32_t(crop.y()), uint32_t(crop.width()), uint32_t(crop.height())};
    const std::unique_ptr<avifImage, Release> view(avifImageCreateEmpty());
    if (!view || avifImageSetViewRect(view.get(), &image, &rect) != AVIF_RESULT_OK)
        return {};
    const bool alpha = image.alphaPlane != nullptr;
    QImage pixels(crop.size(), alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (pixels.isNull())
        return {};
    avifRGBImage rgb;
    avifRGBImageSetDefaults(&rgb, view.get());
    // The bytes of a 32-bit pixel in memory.
    rgb.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? AVIF_RGB_FORMAT_BGRA : AVIF_RGB_FORMAT_ARGB;
    rgb.depth = 8;
    rgb.alphaPremultiplied = alpha;
    rgb.pixels = pixels.bits();
    rgb.rowBytes = uint32_t(pixels.bytesPerLine());
    if (avifImageYUVToRGB(view.get(), &rgb) != AVIF_RESULT_OK)
        return {};
    return pixels;
}

}  // namespace

PreparedPicture prepareAvif(PictureInput& input)
{
    const QByteArray file = input.readAll();
    if (file.isNull()) {
        const PictureProblem stopped = problemOf(input.stop());
        return refused(stopped.isNone() ? PictureProblem{Reason::Damaged} : stopped);
    }
    const std::unique_ptr<avifDecoder, Release> decoder(avifDecoderCreate());
    if (!decoder)
        return refused({Reason::Damaged});
    decoder->maxThreads = decodingThreads;
    // Files that some encoders wrote a little off the standard, which other readers show.
    decoder->strictFlags = AVIF_STRICT_DISABLED;
    decoder->imageSizeLimit = uint32_t(maxPicturePixels);
    decoder->imageDimensionLimit = uint32_t(maxPictureSide);
    decoder->ignoreExif = decoder->ignoreXMP = AVIF_TRUE;
    if (avifDecoderSetIOMemory(decoder.get(), reinterpret_cast<const uint8_t*>(file.constData()),
                               std::size_t(file.size()))
            != AVIF_RESULT_OK
        || avifDecoderParse(decoder.get()) != AVIF_RESULT_OK) {
        if (!input.seek(0))
            return refused(problemOf(input.stop()));
        return prepareHeif(input, PictureKind::Avif);
    }

    const avifImage& image = *decoder->image;
    const QSize stored(int(image.width), int(image.height));
    const QRect kept = keptOf(image);
    const int orientation = orientationOf(image);
    if (const PictureProblem judged = judgeSize(kept.width(), kept.height(), orientation); !judged.isNone())
        return refused(judged);
    switch (avifDecoderNextImage(decoder.get())) {
    case AVIF_RESULT_OK: break;
    case AVIF_RESULT_OUT_OF_MEMORY: return refused(tooLarge(kept.size(), orientation));
    default: return refused({Reason::Damaged});
    }
    // The size judged is the size decoded, or the file lied about it.
    if (QSize(int(image.width), int(image.height)) != stored)
        return refused({Reason::Damaged});
    if (input.cancelled())
        return refused({Reason::Cancelled});

    const QRect crop = centreCrop(kept.size(), orientation).translated(kept.topLeft());
    // An opaque photo no smaller than the whole picture is averaged down from its planes.
    if (!image.alphaPlane && (liesOnItsSide(orientation) ? crop.height() : crop.width()) >= wholeWidth) {
        const QSize whole = liesOnItsSide(orientation) ? QSize(wholeHeight, wholeWidth) : QSize(wholeWidth, wholeHeight);
        if (const QImage picture = pictureOfPlanes(planesOf(image), stored.width(), stored.height(), crop, whole);
            !picture.isNull())
            return {wholePictureOf(picture, orientation), {}};
    }
    const QImage pixels = rgbOf(image, crop);
    if (pixels.isNull())
        return refused(tooLarge(kept.size(), orientation));
    if (input.cancelled())
        return refused({Reason::Cancelled});
    return {wholePictureOf(pixels, orientation), {}};
}

}  // namespace pilvoro
