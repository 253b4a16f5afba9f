// What every decoder of a player's picture shares: the limits judged on a header before decoding, and the last
// steps from decoded pixels to the whole picture.
#pragma once

#include "PictureProblem.h"

#include <QImage>
#include <QRect>
#include <QSize>

namespace pilvoro {

// The whole picture that the tiles are cut from.
constexpr int wholeWidth = 600, wholeHeight = 450;

// Any side, and the pixels of a picture decoded at its full size.
constexpr qint64 maxPictureSide = 30'000;
constexpr qint64 maxPicturePixels = 100'000'000;

// Threads a decoder's library may start for one picture.
constexpr int decodingThreads = 2;

// EXIF orientations 5 to 8 store the picture on its side.
constexpr bool liesOnItsSide(int orientation)
{
    return orientation >= 5;
}

// The largest 4:3 rectangle in the middle of the upright picture, on the picture as stored.
QRect centreCrop(QSize stored, int orientation);

// Every pixel of a 32-bit picture made opaque, whatever its alpha byte held; the picture is then Format_RGB32.
void makeOpaque(QImage& pixels);

// Too large, named with the upright size.
PictureProblem tooLarge(QSize stored, int orientation);

// Too large (over a side, or over maxPixels) or too small for the 4:3 crop, named with the upright size; None
// when the picture may be decoded.
PictureProblem judgeSize(qint64 width, qint64 height, int orientation = 1, qint64 maxPixels = maxPicturePixels);

// The largest 4:3 rectangle in the middle of the upright picture, scaled to 600×450, turned upright by its EXIF
// orientation, transparency over white. The picture has whole bytes a pixel; smooth scaling wants
// transparency premultiplied.
QImage wholePictureOf(const QImage& stored, int orientation);

}  // namespace pilvoro
