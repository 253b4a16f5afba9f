// Fuzzes the JPEG decoder: every stream either decodes into a picture or is refused with a JpegError.
#include "Picture.h"

#include <cstdio>
#include <cstdlib>

using namespace pilvoro;

namespace {

void fail(const char* what)
{
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Anything but a JpegError escapes and is reported as a crash.
    QImage direct;
    int directError = 0;
    try {
        direct = decodeJpeg(data, size);
    } catch (const JpegError& error) {
        directError = error.messageNumber();
    }
    if (directError == 0 && (direct.isNull() || direct.format() != QImage::Format_RGB888 ||
                             direct.width() > 4096 || direct.height() > 4096))
        fail("decoded image is empty, not 24-bit colour, or larger than the decoder allows");

    const Picture picture =
        Picture::fromJpeg(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    // A picture fails the same way as the stream, and on every draw.
    for (int draw = 0; draw < 2; ++draw) {
        try {
            const QImage& image = picture.image();
            if (directError != 0)
                fail("the picture decoded a stream the decoder refused");
            if (image != direct)
                fail("the picture decoded to another image than the decoder");
        } catch (const JpegError& error) {
            if (error.messageNumber() != directError)
                fail("the picture failed with another message than the decoder");
        }
    }
    return 0;
}
