// The libjpeg decoder and the shared, lazily decoded picture.
#include "Picture.h"

#include <QResource>

#include "JpegDecompressor.h"

#include <jerror.h>

#include <optional>
#include <string>
#include <vector>

namespace pilvoro {

namespace {

// Our largest picture is 640x480; a header claiming more than this is refused before anything is
// allocated for it.
constexpr JDIMENSION maxSide = 4096;

// A warning means the picture is damaged, e.g. cut short and padded with grey.
bool everyWarningFails(int)
{
    return true;
}

bool readHeaderAndStart(JpegDecompressor& d, const unsigned char* data, std::size_t size)
{
    if (setjmp(d.err.jump))
        return false;
    jpeg_create_decompress(&d.cinfo);
    jpeg_mem_src(&d.cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&d.cinfo, TRUE);
    if (d.cinfo.image_width > maxSide || d.cinfo.image_height > maxSide)
        ERREXIT1(&d.cinfo, JERR_IMAGE_TOO_BIG, maxSide);
    d.cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d.cinfo);
    return true;
}

}  // namespace

JpegError::JpegError(int messageNumber)
    : std::runtime_error("JPEG error #" + std::to_string(messageNumber)), messageNumber_(messageNumber)
{
}

QImage decodeJpeg(const unsigned char* data, std::size_t size)
{
    JpegDecompressor d(everyWarningFails);
    if (!readHeaderAndStart(d, data, size))
        throw JpegError(d.err.pub.msg_code);

    QImage image(static_cast<int>(d.cinfo.output_width), static_cast<int>(d.cinfo.output_height),
                 QImage::Format_RGB888);
    if (image.isNull())
        throw JpegError(JERR_OUT_OF_MEMORY);
    // libjpeg writes straight into the image's scanlines, as many per call as it can give.
    std::vector<JSAMPROW> rows(d.cinfo.output_height);
    for (int y = 0; y < image.height(); ++y)
        rows[y] = image.scanLine(y);
    if (!readJpegScanlines(d, rows.data()))
        throw JpegError(d.err.pub.msg_code);
    return image;
}

struct Picture::Data {
    QByteArray stream;
    QImage image;
    std::optional<JpegError> failure;
};

Picture Picture::fromJpeg(QByteArray stream)
{
    Picture picture;
    picture.data_ = std::make_shared<Data>(Data{std::move(stream), {}, {}});
    return picture;
}

Picture Picture::fromResource(const QString& path)
{
    const QResource resource(path);
    // Not a copy for a resource stored uncompressed: the bytes stay where they lie in the program.
    // A folder has no data.
    QByteArray stream = resource.uncompressedData();
    if (!resource.isValid() || stream.isNull())
        throw std::invalid_argument("no picture resource " + path.toStdString());
    return fromJpeg(std::move(stream));
}

QImage sharedPart(const QImage& image, const QRect& part)
{
    const QRect inside = part & image.rect();
    if (inside.isEmpty())
        return {};
    // The part holds a copy of the image, which keeps its pixels alive however long the part lives.
    auto* owner = new QImage(image);
    const uchar* first = owner->constScanLine(inside.y()) + inside.x() * (owner->depth() / 8);
    return QImage(
        first, inside.width(), inside.height(), owner->bytesPerLine(), owner->format(),
        [](void* held) { delete static_cast<QImage*>(held); }, owner);
}

Picture Picture::fromImage(QImage image)
{
    Picture picture;
    picture.data_ = std::make_shared<Data>(Data{{}, std::move(image), {}});
    return picture;
}

bool Picture::isDecoded() const
{
    return data_ && !data_->image.isNull();
}

const QImage& Picture::image() const
{
    static const QImage none;
    if (!data_)
        return none;
    Data& d = *data_;
    if (d.failure)
        throw *d.failure;
    if (d.image.isNull()) {
        try {
            d.image = decodeJpeg(reinterpret_cast<const unsigned char*>(d.stream.constData()),
                                 static_cast<std::size_t>(d.stream.size()));
        } catch (const JpegError& e) {
            d.failure = e;
            throw;
        }
    }
    return d.image;
}

void Picture::releaseImage() const
{
    if (data_ && !data_->stream.isNull())
        data_->image = QImage();
}

const QByteArray& Picture::stream() const
{
    static const QByteArray none;
    return data_ ? data_->stream : none;
}

}  // namespace pilvoro
