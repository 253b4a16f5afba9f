// Fuzzes a player's picture: any bytes are either made into the 600×450 whole picture or refused with a reason;
// read as the picture helper's answer, they give the game a whole picture or a reason.
#include "ExifOrientation.h"
#include "PictureAnswer.h"
#include "PlayerPicture.h"

#include <cstdint>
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
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const PreparedPicture prepared = preparePictureData(bytes);
    if (prepared.problem.isNone()) {
        if (prepared.whole.size() != QSize(600, 450) || prepared.whole.format() != QImage::Format_RGB32)
            fail("a picture that can be used is not a 600x450 picture");
    } else {
        if (!prepared.whole.isNull())
            fail("a refused picture came with an image");
        if (prepared.problem.reason == pilvoro::PictureProblem::Reason::Cancelled)
            fail("cancelled with nobody cancelling");
    }

    // The same bytes as the picture helper's answer: the game gets a whole picture or a reason, never a part.
    const std::optional<PreparedPicture> answered = pictureOfAnswer(bytes);
    if (answered && answered->problem.isNone() != (answered->whole.size() == QSize(600, 450)))
        fail("an answer gave a picture and a reason, or neither");

    // The same bytes as the payload of an APP1 marker.
    const int orientation = exifOrientation(data, size);
    if (orientation < 1 || orientation > 8)
        fail("an orientation out of range");
    return 0;
}
