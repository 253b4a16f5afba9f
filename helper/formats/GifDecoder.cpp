// One GIF read with giflib from a player's picture file: the first frame on its screen, row by row.
#include "GifDecoder.h"

#include "PictureSteps.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace pilvoro {

namespace {

int readInput(GifFileType* gif, GifByteType* data, int size)
{
    auto& input = *static_cast<PictureInput*>(gif->UserData);
    int done = 0;
    while (done < size) {
        const qint64 n = input.read(reinterpret_cast<char*>(data) + done, size - done);
        if (n <= 0)
            break;
        done += int(n);
    }
    return done;
}

}  // namespace

GifDecoder::GifDecoder(PictureInput& input) : PictureDecoder(input) {}

GifDecoder::~GifDecoder()
{
    if (gif_)
        DGifCloseFile(gif_, nullptr);
}

bool GifDecoder::readHeader()
{
    int error = 0;
    gif_ = DGifOpen(&input_, readInput, &error);
    if (!gif_)
        return false;
    size_ = QSize(gif_->SWidth, gif_->SHeight);
    return true;
}

QImage GifDecoder::readPixels()
{
    QImage screen(size_, QImage::Format_ARGB32_Premultiplied);
    if (screen.isNull()) {
        problem_ = tooLarge(size_, 1);
        return {};
    }
    screen.fill(Qt::transparent);
    // The graphic control extension before the frame names its transparent colour.
    int transparent = NO_TRANSPARENT_COLOR;
    for (;;) {
        GifRecordType record;
        if (DGifGetRecordType(gif_, &record) == GIF_ERROR)
            return {};
        if (record == IMAGE_DESC_RECORD_TYPE)
            return readFrame(screen, transparent) ? screen : QImage();
        if (record != EXTENSION_RECORD_TYPE)
            return {};  // the file ends before its first frame
        int code = 0;
        GifByteType* block = nullptr;
        if (DGifGetExtension(gif_, &code, &block) == GIF_ERROR)
            return {};
        GraphicsControlBlock control;
        if (code == GRAPHICS_EXT_FUNC_CODE && block
            && DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
            transparent = control.TransparentColor;
        while (block)
            if (DGifGetExtensionNext(gif_, &block) == GIF_ERROR)
                return {};
    }
}

bool GifDecoder::readFrame(QImage& screen, int transparent)
{
    if (DGifGetImageDesc(gif_) == GIF_ERROR)
        return false;
    const GifImageDesc& frame = gif_->Image;
    const ColorMapObject* colours = frame.ColorMap ? frame.ColorMap : gif_->SColorMap;
    if (!colours || frame.Width <= 0 || frame.Height <= 0)
        return false;
    std::vector<QRgb> palette(256, qRgba(0, 0, 0, 0));
    for (int i = 0; i < std::min(colours->ColorCount, 256); ++i) {
        const GifColorType& c = colours->Colors[i];
        palette[i] = i == transparent ? qRgba(0, 0, 0, 0) : qRgb(c.Red, c.Green, c.Blue);
    }
    // An interlaced frame's rows come every 8th from 0, every 8th from 4, every 4th from 2, every 2nd from 1.
    constexpr std::pair<int, int> passes[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
    std::vector<int> rows;
    if (frame.Interlace) {
        for (const auto& [first, step] : passes)
            for (int y = first; y < frame.Height; y += step)
                rows.push_back(y);
    } else {
        for (int y = 0; y < frame.Height; ++y)
            rows.push_back(y);
    }
    std::vector<GifPixelType> line(std::size_t(frame.Width));
    for (const int row : rows) {
        if (input_.cancelled() || DGifGetLine(gif_, line.data(), frame.Width) == GIF_ERROR)
            return false;
        // Parts of the frame outside the screen are not shown.
        const int y = frame.Top + row;
        if (y >= screen.height())
            continue;
        auto* pixels = reinterpret_cast<QRgb*>(screen.scanLine(y));
        for (int x = 0; x < frame.Width && frame.Left + x < screen.width(); ++x)
            pixels[frame.Left + x] = palette[line[std::size_t(x)]];
    }
    return true;
}

}  // namespace pilvoro
