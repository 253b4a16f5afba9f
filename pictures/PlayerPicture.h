// A player's own picture file, made into the 600×450 whole picture that the tiles are cut from.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <atomic>

namespace pilvoro {

struct PreparedPicture {
    QImage whole;     // exactly 600×450 when the picture can be used, otherwise null
    QString problem;  // why it cannot be used, in plain words; empty when it can
};

// Safe on any thread. Returns early (with a problem) soon after *cancel becomes true.
PreparedPicture preparePicture(const QString& path, const std::atomic<bool>* cancel = nullptr);
// The same for a file's bytes already in memory.
PreparedPicture preparePictureData(const QByteArray& bytes, const std::atomic<bool>* cancel = nullptr);

}  // namespace pilvoro
