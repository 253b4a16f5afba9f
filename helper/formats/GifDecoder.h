// One GIF read with giflib from a player's picture file: the first frame on its screen, row by row.
#pragma once

#include "PictureDecoder.h"

#include <QImage>
#include <QSize>

#include <gif_lib.h>

namespace pilvoro {

class GifDecoder : public PictureDecoder {
public:
    explicit GifDecoder(PictureInput& input);
    ~GifDecoder() override;

    // Reads the screen's size and colours; false when they are not there.
    bool readHeader() override;
    // The screen, which the first frame is drawn on.
    QSize size() const override { return size_; }
    // The first frame on its screen, premultiplied: where the frame is transparent or does not reach, clear.
    // Null when giflib gave up or the input stopped.
    QImage readPixels() override;

private:
    bool readFrame(QImage& screen, int transparent);

    GifFileType* gif_ = nullptr;
    QSize size_;
};

}  // namespace pilvoro
