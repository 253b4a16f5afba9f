// What a player's file holds, known by its first bytes, never by its name.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace pilvoro {

enum class PictureKind : quint32 {
    NotAPicture,
    Jpeg,
    Png,
    Heif,
    Avif,
    WebP,
    JpegXl,
    Tiff,
    Gif,
    Bmp,
    // Known, but not pictures the game can play.
    SvgDrawing,
    PhotoshopDocument,
    CameraRaw,
};
constexpr PictureKind lastPictureKind = PictureKind::CameraRaw;

// How many of the file's first bytes pictureKind looks at, at most.
constexpr qsizetype pictureKindBytes = 1024;
// A comparison of marks at fixed places, and a look at the brands of a HEIF file's first box; a TIFF is a TIFF
// here, even when it is a camera's raw photo.
PictureKind pictureKind(const QByteArray& start);

}  // namespace pilvoro
