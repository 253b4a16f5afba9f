// The steps from a decoder class to the whole picture, shared by the formats that have one.
#pragma once

#include "PictureInput.h"
#include "PictureSteps.h"
#include "PlayerPicture.h"

namespace pilvoro {

inline PreparedPicture refused(const PictureProblem& problem)
{
    return {{}, problem};
}

// Why reading stopped short, if it did.
inline PictureProblem problemOf(PictureInput::Stop stop)
{
    using Reason = PictureProblem::Reason;
    switch (stop) {
    case PictureInput::Stop::Cancelled: return {Reason::Cancelled};
    case PictureInput::Stop::ReadError: return {Reason::CannotRead};
    case PictureInput::Stop::Grew: return {Reason::Damaged};  // what was read is not the file that was opened
    case PictureInput::Stop::No: break;
    }
    return {};
}

// A decoder reads the header, then the pixels as stored (or already the centre crop of them) in a format of whole
// bytes a pixel, transparency premultiplied; size() and orientation() say how to judge and turn them, problem()
// why it failed when the input did not stop.
template <class Decoder>
PreparedPicture prepareWith(PictureInput& input, qint64 maxPixels = maxPicturePixels)
{
    Decoder decoder(input);
    const auto problem = [&] {
        const PictureProblem stopped = problemOf(input.stop());
        return stopped.isNone() ? decoder.problem() : stopped;
    };
    if (!decoder.readHeader())
        return refused(problem());
    if (const PictureProblem size =
            judgeSize(decoder.size().width(), decoder.size().height(), decoder.orientation(), maxPixels);
        !size.isNone())
        return refused(size);
    const QImage pixels = decoder.readPixels();
    if (pixels.isNull())
        return refused(problem());
    // Scaling a large picture takes a while too.
    if (input.cancelled())
        return refused({PictureProblem::Reason::Cancelled});
    return {wholePictureOf(pixels, decoder.orientation()), {}};
}

}  // namespace pilvoro
