// A player's own picture file, made into the 600×450 whole picture that the tiles are cut from.
#pragma once

#include "PreparedPicture.h"

#include <QByteArray>
#include <QIODevice>

#include <atomic>

namespace pilvoro {

// A JPEG, PNG, WebP, JPEG XL, TIFF, GIF or BMP, known by its content, upright by its EXIF orientation or the
// format's own, centre-cropped to 4:3 and scaled.
// Problems: no such file, a folder, cannot be read, not a picture, damaged, an unsupported kind of a format, a
// camera's raw photo or another kind of file known but not played, too
// large or too small with the upright size, a file larger than any picture allowed, and cancelled. Safe on any
// thread; returns Cancelled soon after *cancel becomes true. The game reads players' pictures through the
// picture helper; this reads in the calling process.
PreparedPicture preparePicture(const QByteArray& path, const std::atomic<bool>* cancel = nullptr);
// The same for an open file, whose size() is what it held when opened: a larger file than any picture allowed
// is refused before a byte of it is read, and only the bytes it held when opened are read.
PreparedPicture preparePictureFile(QIODevice& file, const std::atomic<bool>* cancel = nullptr);
// The same for a file's bytes already in memory.
PreparedPicture preparePictureData(const QByteArray& bytes, const std::atomic<bool>* cancel = nullptr);
}  // namespace pilvoro
