// A player's own picture file, made into the 600×450 whole picture that the tiles are cut from.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <atomic>

namespace pilvoro {

struct PreparedPicture {
    QImage whole;     // exactly 600×450 (Format_RGB32) when the picture can be used, otherwise null
    QString problem;  // why it cannot be used, in plain words; empty when it can
};

// A JPEG or PNG, known by its content, upright by its EXIF orientation, centre-cropped to 4:3 and scaled.
// Problems: "no such file", "it is a folder", "the file cannot be read", "not a picture", "the picture is
// damaged", "an unsupported kind of JPEG", "too large (W×H)", "too small (W×H)" with the upright size, and
// "cancelled". Safe on any thread; returns "cancelled" soon after *cancel becomes true.
PreparedPicture preparePicture(const QString& path, const std::atomic<bool>* cancel = nullptr);
// The same for a file's bytes already in memory.
PreparedPicture preparePictureData(const QByteArray& bytes, const std::atomic<bool>* cancel = nullptr);

}  // namespace pilvoro
