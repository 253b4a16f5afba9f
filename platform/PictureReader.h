// Reads a player's picture file off the window's thread and hands it back on the window's thread.
#pragma once

#include "PlayerPicture.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>

namespace pilvoro {

class PictureReader : public QObject {
    Q_OBJECT
public:
    // Reads and prepares one picture on a worker thread; gives up soon after *cancel turns true.
    using Prepare = std::function<PreparedPicture(const QString& path, const std::atomic<bool>* cancel)>;

    explicit PictureReader(Prepare prepare, QObject* parent = nullptr);
    // Gives up a picture still being read: closing the program does not wait for a large picture.
    ~PictureReader() override;

    // A picture still being read is given up and never reported.
    void read(const QString& path);
    bool isReading() const { return current_ != nullptr; }

signals:
    // On the window's thread, once per read that was not given up. path is as given to read().
    void finished(const QString& path, const pilvoro::PreparedPicture& picture);

private:
    Prepare prepare_;
    // The cancel flag of the read whose result is still wanted; shared with its worker.
    std::shared_ptr<std::atomic<bool>> current_;
    QThreadPool workers_;
};

}  // namespace pilvoro
