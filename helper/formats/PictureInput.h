// The bytes of a player's picture file as it was when opened, handed to a decoder until a reason to stop.
#pragma once

#include "PictureProblem.h"

#include <QByteArray>
#include <QIODevice>

#include <atomic>

namespace pilvoro {

class PictureInput {
public:
    enum class Stop { No, Cancelled, ReadError, LackedMemory };

    // size: what the file held when it was opened.
    PictureInput(QIODevice& device, qint64 size, const std::atomic<bool>* cancel);

    // Up to max bytes into data: how many, 0 at the end of the file as opened (whatever was added to it since is
    // never read), -1 once reading has stopped.
    qint64 read(char* data, qint64 max);
    // Reads on until size bytes are in data: how many, fewer at the end of the file or once reading has stopped.
    qint64 readUpTo(char* data, qint64 size);
    // The whole file as opened, for decoders that need it in memory; null once reading has stopped, when the file
    // ended early or when the memory is not there (which stops reading).
    QByteArray readAll();
    // For decoders that read a file in any order: to a place within the file as opened; false once reading has
    // stopped or when the place is outside it.
    bool seek(qint64 position);
    qint64 position() const { return size_ - left_; }
    qint64 size() const { return size_; }
    // True, and reading stops, once the caller has given up; for decoders to ask between rows.
    bool cancelled();
    Stop stop() const { return stop_; }
    // Why reading stopped short; None while it has not.
    PictureProblem problem() const;

private:
    QIODevice& device_;
    qint64 size_;
    qint64 left_;
    const std::atomic<bool>* cancel_;
    Stop stop_ = Stop::No;
};

}  // namespace pilvoro
