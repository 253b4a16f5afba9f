// One JPEG XL read with libjxl from a player's picture file, fed as it is read, turned upright by libjxl.
#include "JpegXlDecoder.h"

#include "OptionalFormats.h"

#include <jxl/thread_parallel_runner.h>

#include <sys/resource.h>

#include <cstring>

namespace pilvoro {

namespace {

constexpr std::size_t chunkSize = 256 * 1024;

// What libjxl holds while it decodes, as measured: about 20 bytes a pixel for the colours and 24 more for each
// further channel (transparency, depth), whatever the bits a sample, beside the program and its libraries. It
// gives up by ending the process when memory runs out, so a picture the process cannot hold is told from its
// header.
constexpr qint64 colourBytesPerPixel = 20, extraChannelBytesPerPixel = 24;
constexpr qint64 programBytes = qint64(128) << 20;

bool fitsInMemory(const JxlBasicInfo& info)
{
    rlimit memory;
    if (getrlimit(RLIMIT_AS, &memory) != 0 || memory.rlim_cur == RLIM_INFINITY)
        return true;
    const qint64 pixels = qint64(info.xsize) * qint64(info.ysize);
    const qint64 needed = programBytes + pixels * (colourBytesPerPixel + extraChannelBytesPerPixel *
                                                                             qint64(info.num_extra_channels));
    return needed <= qint64(memory.rlim_cur);
}

}  // namespace

JpegXlDecoder::JpegXlDecoder(PictureInput& input) : PictureDecoder(input)
{
    decoder_ = JxlDecoderCreate(nullptr);
    runner_ = JxlThreadParallelRunnerCreate(nullptr, decodingThreads);
}

JpegXlDecoder::~JpegXlDecoder()
{
    JxlDecoderDestroy(decoder_);
    JxlThreadParallelRunnerDestroy(runner_);
}

JxlDecoderStatus JpegXlDecoder::next()
{
    for (;;) {
        const JxlDecoderStatus status = JxlDecoderProcessInput(decoder_);
        if (status != JXL_DEC_NEED_MORE_INPUT)
            return status;
        // What libjxl has not taken yet stays at the front, the file's next bytes go after it.
        const std::size_t kept = JxlDecoderReleaseInput(decoder_);
        if (kept > 0)
            std::memmove(buffer_.data(), buffer_.data() + buffer_.size() - kept, kept);
        buffer_.resize(kept + chunkSize);
        const qint64 n = input_.read(reinterpret_cast<char*>(buffer_.data() + kept), qint64(chunkSize));
        if (n <= 0)
            return JXL_DEC_ERROR;  // the file ended too soon, or reading stopped
        buffer_.resize(kept + std::size_t(n));
        if (JxlDecoderSetInput(decoder_, buffer_.data(), buffer_.size()) != JXL_DEC_SUCCESS)
            return JXL_DEC_ERROR;
    }
}

bool JpegXlDecoder::readHeader()
{
    if (!decoder_ || !runner_)
        return false;
    if (JxlDecoderSubscribeEvents(decoder_, JXL_DEC_BASIC_INFO | JXL_DEC_FULL_IMAGE) != JXL_DEC_SUCCESS
        || JxlDecoderSetParallelRunner(decoder_, JxlThreadParallelRunner, runner_) != JXL_DEC_SUCCESS
        || JxlDecoderSetUnpremultiplyAlpha(decoder_, JXL_TRUE) != JXL_DEC_SUCCESS)
        return false;
    if (next() != JXL_DEC_BASIC_INFO)
        return false;
    JxlBasicInfo info;
    if (JxlDecoderGetBasicInfo(decoder_, &info) != JXL_DEC_SUCCESS)
        return false;
    size_ = QSize(int(info.xsize), int(info.ysize));
    if (info.orientation >= JXL_ORIENT_TRANSPOSE)
        size_.transpose();
    hasAlpha_ = info.alpha_bits > 0;
    if (!fitsInMemory(info)) {
        noteTooLarge();
        return false;
    }
    return true;
}

QImage JpegXlDecoder::readPixels()
{
    // Four bytes a pixel in memory order, grey turned to RGB; the pixels come upright.
    const JxlPixelFormat format{4, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};
    if (next() != JXL_DEC_NEED_IMAGE_OUT_BUFFER)
        return {};
    QImage pixels = storedPicture(hasAlpha_ ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
    if (pixels.isNull())
        return {};
    std::size_t needed = 0;
    if (JxlDecoderImageOutBufferSize(decoder_, &format, &needed) != JXL_DEC_SUCCESS
        || needed != std::size_t(pixels.sizeInBytes())
        || JxlDecoderSetImageOutBuffer(decoder_, &format, pixels.bits(), needed) != JXL_DEC_SUCCESS)
        return {};
    if (next() != JXL_DEC_FULL_IMAGE)
        return {};
    if (hasAlpha_)
        pixels.convertTo(QImage::Format_RGBA8888_Premultiplied);
    return pixels;
}

std::unique_ptr<PictureDecoder> jpegXlDecoder(PictureInput& input, PictureKind)
{
    return std::make_unique<JpegXlDecoder>(input);
}

}  // namespace pilvoro
