// One GIF read with giflib from a player's picture file: the first frame on its screen, row by row; a frame whose
// codes start wider than giflib takes (9 to 11 bits, which browsers read) decoded here.
#include "GifDecoder.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace pilvoro {

namespace {

// The widest codes LZW has, and so the most entries of its table.
constexpr int widestCode = 12, tableSize = 1 << widestCode;

int readInput(GifFileType* gif, GifByteType* data, int size)
{
    auto& source = *static_cast<GifDecoder::Source*>(gif->UserData);
    const int done = int(source.input.readUpTo(reinterpret_cast<char*>(data), size));
    source.lastByte = size == 1 && done == 1 ? data[0] : -1;
    return done;
}

}  // namespace

GifDecoder::GifDecoder(PictureInput& input) : PictureDecoder(input), source_{input} {}

GifDecoder::~GifDecoder()
{
    if (gif_)
        DGifCloseFile(gif_, nullptr);
}

bool GifDecoder::readHeader()
{
    int error = 0;
    gif_ = DGifOpen(&source_, readInput, &error);
    if (!gif_)
        return false;
    size_ = QSize(gif_->SWidth, gif_->SHeight);
    return true;
}

QImage GifDecoder::readPixels()
{
    QImage screen = storedPicture(QImage::Format_ARGB32_Premultiplied);
    if (screen.isNull())
        return {};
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
    // giflib reads the frame's code size last and refuses one over 8 bits.
    const bool described = DGifGetImageDesc(gif_) != GIF_ERROR;
    const int wideCodes = source_.lastByte > 8 && source_.lastByte < widestCode ? source_.lastByte : 0;
    if (!described && !wideCodes)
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
    if (wideCodes)
        return readWideCodes(screen, palette, rows, wideCodes);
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

bool GifDecoder::readWideCodes(QImage& screen, const std::vector<QRgb>& palette, const std::vector<int>& rows,
                               int minimum)
{
    const GifImageDesc& frame = gif_->Image;
    // The data's blocks, each after its length, until an empty one.
    uchar block[255];
    int blockLength = 0, blockAt = 0;
    bool ended = false;
    const auto nextByte = [&](uchar& byte) {
        if (blockAt == blockLength) {
            uchar length = 0;
            if (ended || input_.read(reinterpret_cast<char*>(&length), 1) != 1 || length == 0
                || input_.read(reinterpret_cast<char*>(block), length) != length) {
                ended = true;
                return false;
            }
            blockLength = length;
            blockAt = 0;
        }
        byte = block[blockAt++];
        return true;
    };
    const int clear = 1 << minimum, end = clear + 1;
    // Each entry of the table: the entry it extends and the index it adds; a code's indexes come last first.
    std::vector<quint16> prefix(tableSize), suffix(tableSize);
    std::vector<int> stack;
    stack.reserve(tableSize);
    int width = minimum + 1, next = clear + 2, previous = -1, first = 0;
    quint32 bits = 0;
    int held = 0;
    qint64 drawn = 0;
    const qint64 pixels = qint64(frame.Width) * frame.Height;
    const auto draw = [&](int index) {
        const int row = rows[std::size_t(drawn / frame.Width)], x = int(drawn % frame.Width);
        ++drawn;
        const int y = frame.Top + row;
        if (y < screen.height() && frame.Left + x < screen.width())
            reinterpret_cast<QRgb*>(screen.scanLine(y))[frame.Left + x] = index < 256 ? palette[std::size_t(index)]
                                                                                      : qRgba(0, 0, 0, 0);
    };
    while (drawn < pixels) {
        while (held < width) {
            uchar byte;
            if (!nextByte(byte))
                return false;
            bits |= quint32(byte) << held;
            held += 8;
        }
        int code = int(bits & ((1u << width) - 1));
        bits >>= width;
        held -= width;
        if (code == clear) {
            width = minimum + 1, next = clear + 2, previous = -1;
            continue;
        }
        if (code == end)
            return false;  // the frame ends before its pixels do
        if (previous < 0) {
            if (code > clear)
                return false;
            draw(code);
            previous = first = code;
            continue;
        }
        const int read = code;
        stack.clear();
        if (code >= next) {
            if (code > next)
                return false;
            stack.push_back(first);
            code = previous;
        }
        while (code > end) {
            stack.push_back(suffix[std::size_t(code)]);
            code = prefix[std::size_t(code)];
        }
        first = code;
        stack.push_back(first);
        for (auto index = stack.rbegin(); index != stack.rend() && drawn < pixels; ++index)
            draw(*index);
        if (next < tableSize) {
            prefix[std::size_t(next)] = quint16(previous);
            suffix[std::size_t(next)] = quint16(first);
            if (++next == 1 << width && width < widestCode)
                ++width;
        }
        previous = read;
        if (input_.cancelled())
            return false;
    }
    return true;
}

}  // namespace pilvoro
