// Reads a player's picture file off the window's thread and hands it back on the window's thread.
#include "PictureReader.h"

#include <QMetaObject>

namespace pilvoro {

PictureReader::PictureReader(Prepare prepare, QObject* parent) : QObject(parent), prepare_(std::move(prepare)) {}

PictureReader::~PictureReader()
{
    if (current_)
        *current_ = true;
    // Every worker has been told to give up; none may outlive the reader it reports to.
    workers_.waitForDone();
}

void PictureReader::read(const QString& path)
{
    if (current_)
        *current_ = true;
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    current_ = cancel;
    workers_.start([this, cancel, path, prepare = prepare_] {
        PreparedPicture picture = prepare(path, cancel.get());
        QMetaObject::invokeMethod(
            this,
            [this, cancel, path, picture = std::move(picture)] {
                if (cancel != current_)
                    return;
                current_.reset();
                emit finished(path, picture);
            },
            Qt::QueuedConnection);
    });
}

}  // namespace pilvoro
