// One PNG read with libpng from a player's picture file, row by row into 32-bit pixels.
#include "PngDecoder.h"

#include "ExifOrientation.h"

#include <QSysInfo>

namespace pilvoro {

namespace {

// libpng's own error handler prints the message and its warning handler prints always.
[[noreturn]] void giveUp(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

void readInput(png_structp png, png_bytep data, size_t length)
{
    auto& input = *static_cast<PictureInput*>(png_get_io_ptr(png));
    if (input.readUpTo(reinterpret_cast<char*>(data), qint64(length)) != qint64(length))
        png_error(png, "the file ended or stopped");
}

}  // namespace

PngDecoder::PngDecoder(PictureInput& input) : PictureDecoder(input)
{
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, giveUp, ignoreWarning);
    if (png_)
        info_ = png_create_info_struct(png_);
}

PngDecoder::~PngDecoder()
{
    png_destroy_read_struct(&png_, &info_, nullptr);
}

bool PngDecoder::readHeader()
{
    if (!info_)
        return false;
    if (setjmp(png_jmpbuf(png_)))
        return false;
    png_set_read_fn(png_, &input_, readInput);
    // libpng's default limit, a million pixels a side, would call a large picture damaged.
    png_set_user_limits(png_, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    // Nothing but the pixels, their palette and transparency is used: other chunks are skipped unread, so
    // no text or profile is inflated.
    png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    // Bar the EXIF block, for the orientation the camera recorded.
    png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_AS_DEFAULT, reinterpret_cast<png_const_bytep>("eXIf"), 1);
    png_read_info(png_, info_);
    size_ = QSize(int(png_get_image_width(png_, info_)), int(png_get_image_height(png_, info_)));
    return true;
}

int PngDecoder::orientation() const
{
    png_uint_32 size = 0;
    png_bytep exif = nullptr;
    if (png_get_eXIf_1(png_, info_, &size, &exif) == 0 || !exif)
        return 1;
    return tiffOrientation(exif, size);
}

bool PngDecoder::startRows(int& passes, bool& hasAlpha)
{
    if (setjmp(png_jmpbuf(png_)))
        return false;
    png_set_scale_16(png_);
    png_set_expand(png_);  // palette and fewer than 8 bits to 8 bits a channel, tRNS to alpha
    png_set_gray_to_rgb(png_);
    // Straight into QImage's 32-bit pixels, one word each.
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        png_set_bgr(png_);
        png_set_filler(png_, 0xFF, PNG_FILLER_AFTER);
    } else {
        png_set_swap_alpha(png_);
        png_set_filler(png_, 0xFF, PNG_FILLER_BEFORE);
    }
    passes = png_set_interlace_handling(png_);
    png_read_update_info(png_, info_);
    hasAlpha = (png_get_color_type(png_, info_) & PNG_COLOR_MASK_ALPHA) != 0;
    return png_get_rowbytes(png_, info_) == size_t(png_get_image_width(png_, info_)) * 4;
}

bool PngDecoder::readRows(uchar* first, qsizetype bytesPerLine, int height, int passes)
{
    if (setjmp(png_jmpbuf(png_)))
        return false;
    // An interlaced file fills every row once a pass.
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < height; ++y) {
            if (input_.cancelled())
                return false;
            png_read_row(png_, first + y * bytesPerLine, nullptr);
        }
    png_read_end(png_, nullptr);
    return true;
}

QImage PngDecoder::readPixels()
{
    int passes = 0;
    bool hasAlpha = false;
    if (!startRows(passes, hasAlpha))
        return {};
    QImage pixels = storedPicture(hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (pixels.isNull())
        return {};
    if (!readRows(pixels.bits(), pixels.bytesPerLine(), pixels.height(), passes))
        return {};
    return pixels;
}

}  // namespace pilvoro
