// Reads a player's picture through the picture helper, a confined process of its own, and hands the prepared
// picture back on the window's thread.
#pragma once

#include "PlayerPicture.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <vector>

class QSocketNotifier;
class QTimer;

namespace pilvoro {

class PictureReader : public QObject {
    Q_OBJECT
public:
    // helper: the picture helper program to run, or the folder of the two helpers, one of which is chosen by each
    // file's first bytes; empty, the folder installed with the game. A helper that has not answered by
    // answerTimeout is ended and the picture took too long to read.
    explicit PictureReader(QString helper, std::chrono::milliseconds answerTimeout = std::chrono::seconds(30),
                           QObject* parent = nullptr);
    // A picture still being read is given up: closing the program never waits for the helper.
    ~PictureReader() override;

    // Opens the file here, once, and hands the open file to a new helper. A picture still being read is given
    // up at once and never reported.
    void read(const QByteArray& path);
    bool isReading() const { return current_ != nullptr; }
    // Ends the helper of a picture still being read, if any, without waiting for it; it is never reported.
    void giveUp();

signals:
    // On the window's thread, once per read that was not given up. path is as given to read().
    void finished(const QByteArray& path, const pilvoro::PreparedPicture& picture);

private:
    struct Reading;

    void answerArrived();
    // Finishes with how the helper ended once it has: a signal that stopped it, or a damaged picture.
    void awaitEnd();
    void finish(const PreparedPicture& picture);
    void reapLater(pid_t helper);

    QString helper_;
    std::chrono::milliseconds answerTimeout_;
    std::unique_ptr<Reading> current_;
    // Numbers the reads, so that a refusal queued for one given up is never reported.
    quint64 reads_ = 0;
    // Helpers killed but not yet gone; asked after again until they are.
    std::vector<pid_t> unreaped_;
    QTimer* reaper_;
};

}  // namespace pilvoro
