// Reads an AVIF picture with libavif into the whole picture: opaque photos from their planes, the rest through RGB
// of the part that is kept.
#include "AvifDecoder.h"

#include "OptionalFormats.h"
#include "PictureKind.h"
#include "PlaneAverage.h"

#include <avif/avif.h>

#include <memory>
#include <utility>

namespace pilvoro {

namespace {

struct Release {
    void operator()(avifImage* image) const { avifImageDestroy(image); }
};

// The EXIF orientation that the container's rotation (a quarter turn anticlockwise each), then its mirror, make.
int orientationOf(const avifImage& image)
{
    // By rotation, then without a mirror, top and bottom exchanged, left and right exchanged.
    static constexpr int orientations[4][3] = {{1, 4, 2}, {8, 5, 7}, {3, 2, 4}, {6, 7, 5}};
    const int angle = image.transformFlags & AVIF_TRANSFORM_IROT ? image.irot.angle & 3 : 0;
#if AVIF_VERSION_MAJOR >= 1
    const int axis = image.imir.axis;
#else
    const int axis = image.imir.mode;
#endif
    const int mirror = image.transformFlags & AVIF_TRANSFORM_IMIR ? 1 + (axis & 1) : 0;
    return orientations[angle][mirror];
}

// The part of the stored picture that the container's crop keeps; all of it when there is none, or when the crop
// does not fit the picture.
QRect keptOf(const avifImage& image)
{
    const QRect whole(0, 0, int(image.width), int(image.height));
    avifCropRect rect;
    avifDiagnostics diagnostics;
    if (!(image.transformFlags & AVIF_TRANSFORM_CLAP))
        return whole;
#if AVIF_VERSION >= 1010000
    // A crop whose left or top edge falls between two chroma samples does not fit, as libavif 0.11 says.
    if (!avifCropRectFromCleanApertureBox(&rect, &image.clap, image.width, image.height, &diagnostics)
        || avifCropRectRequiresUpsampling(&rect, image.yuvFormat))
        return whole;
#else
    if (!avifCropRectConvertCleanApertureBox(&rect, &image.clap, image.width, image.height, image.yuvFormat,
                                             &diagnostics))
        return whole;
#endif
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

// The crop in 8-bit RGB, transparency premultiplied; its corner moved up and left to whole chroma samples. Null
// when libavif cannot convert it, or when its memory is not there (lackedMemory).
QImage rgbOf(const avifImage& image, QRect crop, bool& lackedMemory)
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
    lackedMemory = pixels.isNull();
    if (lackedMemory)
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

AvifDecoder::AvifDecoder(PictureInput& input) : PictureDecoder(input) {}

AvifDecoder::~AvifDecoder()
{
    if (decoder_)
        avifDecoderDestroy(decoder_);
}

bool AvifDecoder::readHeader()
{
    file_ = input_.readAll();
    if (!file_.isNull() && parse()) {
        const avifImage& image = *decoder_->image;
        stored_ = QSize(int(image.width), int(image.height));
        kept_ = keptOf(image);
        orientation_ = orientationOf(image);
        return true;
    }
    if (decoder_)
        avifDecoderDestroy(std::exchange(decoder_, nullptr));
    file_ = QByteArray();
    if (!input_.problem().isNone() || !input_.seek(0))
        return false;
    heif_ = std::make_unique<HeifDecoder>(input_, PictureKind::Avif);
    if (heif_->readHeader())
        return true;
    problem_ = heif_->problem();
    return false;
}

bool AvifDecoder::parse()
{
    if (!(decoder_ = avifDecoderCreate()))
        return false;
    decoder_->maxThreads = decodingThreads;
    // Files that some encoders wrote a little off the standard, which other readers show.
    decoder_->strictFlags = AVIF_STRICT_DISABLED;
    decoder_->imageSizeLimit = uint32_t(maxPicturePixels);
    decoder_->imageDimensionLimit = uint32_t(maxPictureSide);
    decoder_->ignoreExif = decoder_->ignoreXMP = AVIF_TRUE;
    return avifDecoderSetIOMemory(decoder_, reinterpret_cast<const uint8_t*>(file_.constData()),
                                  std::size_t(file_.size()))
               == AVIF_RESULT_OK
           && avifDecoderParse(decoder_) == AVIF_RESULT_OK;
}

QImage AvifDecoder::readPixels()
{
    if (heif_) {
        QImage pixels = heif_->readPixels();
        problem_ = heif_->problem();
        return pixels;
    }
    switch (avifDecoderNextImage(decoder_)) {
    case AVIF_RESULT_OK: break;
    case AVIF_RESULT_OUT_OF_MEMORY: noteTooLarge(); return {};
    default: return {};
    }
    const avifImage& image = *decoder_->image;
    // The size judged is the size decoded, or the file lied about it.
    if (QSize(int(image.width), int(image.height)) != stored_ || input_.cancelled())
        return {};
    const QRect crop = centreCrop(kept_.size(), orientation_).translated(kept_.topLeft());
    // An opaque photo no smaller than the whole picture is averaged down from its planes.
    const bool onItsSide = liesOnItsSide(orientation_);
    if (!image.alphaPlane && (onItsSide ? crop.height() : crop.width()) >= wholeWidth) {
        const QSize whole = onItsSide ? QSize(wholeHeight, wholeWidth) : QSize(wholeWidth, wholeHeight);
        if (QImage picture = pictureOfPlanes(planesOf(image), stored_.width(), stored_.height(), crop, whole);
            !picture.isNull())
            return picture;
    }
    bool lackedMemory = false;
    QImage pixels = rgbOf(image, crop, lackedMemory);
    if (lackedMemory)
        noteTooLarge();
    return pixels;
}

std::unique_ptr<PictureDecoder> avifFileDecoder(PictureInput& input, PictureKind)
{
    return std::make_unique<AvifDecoder>(input);
}

}  // namespace pilvoro
