// The libjpeg error handling and scanline loop shared by the built-in pictures and a player's own.
#include "JpegDecompressor.h"

namespace pilvoro {

namespace {

void emitMessage(j_common_ptr cinfo, int level)
{
    auto* err = reinterpret_cast<JpegErrorManager*>(cinfo->err);
    if (level < 0 && err->warningFails(err->pub.msg_code))
        jpegJumpOut(cinfo);
}

}  // namespace

// libjpeg's own error_exit ends the process.
void jpegJumpOut(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<JpegErrorManager*>(cinfo->err)->jump, 1);
}

JpegDecompressor::JpegDecompressor(bool (*warningFails)(int messageCode))
{
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = jpegJumpOut;
    err.pub.emit_message = emitMessage;
    err.warningFails = warningFails;
}

bool readJpegScanlines(JpegDecompressor& d, JSAMPARRAY rows)
{
    if (setjmp(d.err.jump))
        return false;
    while (d.cinfo.output_scanline < d.cinfo.output_height) {
        const JDIMENSION next = d.cinfo.output_scanline;
        jpeg_read_scanlines(&d.cinfo, rows + next, d.cinfo.output_height - next);
    }
    jpeg_finish_decompress(&d.cinfo);
    return true;
}

}  // namespace pilvoro
