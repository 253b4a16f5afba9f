// One libjpeg decompressor whose errors come back to the caller instead of ending the process.
#pragma once

#include <csetjmp>
#include <cstddef>
#include <cstdio>  // jpeglib.h uses FILE and size_t without including their headers
#include <jpeglib.h>

namespace pilvoro {

struct JpegErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    // Which warnings (messages of level -1) give up on the picture.
    bool (*warningFails)(int messageCode);
};

// Gives up on the picture: back to the jump point with the reason in err.pub.msg_code.
[[noreturn]] void jpegJumpOut(j_common_ptr cinfo);

// Destroying it frees whatever libjpeg allocated, however far decoding got. Each step that calls libjpeg
// sets err.jump itself and holds no C++ object that a jump would skip.
struct JpegDecompressor {
    jpeg_decompress_struct cinfo{};
    JpegErrorManager err{};

    explicit JpegDecompressor(bool (*warningFails)(int messageCode));
    ~JpegDecompressor() { jpeg_destroy_decompress(&cinfo); }
    JpegDecompressor(const JpegDecompressor&) = delete;
    JpegDecompressor& operator=(const JpegDecompressor&) = delete;
};

// Reads every scanline of a started decompressor into rows, then finishes; false when libjpeg gave up.
bool readJpegScanlines(JpegDecompressor& d, JSAMPARRAY rows);

}  // namespace pilvoro
