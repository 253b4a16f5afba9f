// The bytes of a player's picture file as it was when opened, handed to a decoder until a reason to stop.
#include "PictureInput.h"

#include <algorithm>
#include <new>

namespace pilvoro {

PictureInput::PictureInput(QIODevice& device, qint64 size, const std::atomic<bool>* cancel)
    : device_(device), size_(size), left_(size), cancel_(cancel)
{
}

bool PictureInput::cancelled()
{
    if (stop_ == Stop::No && cancel_ && cancel_->load(std::memory_order_relaxed))
        stop_ = Stop::Cancelled;
    return stop_ == Stop::Cancelled;
}

qint64 PictureInput::read(char* data, qint64 max)
{
    if (cancelled() || stop_ != Stop::No)
        return -1;
    // A file that grows while it is read could go on for ever.
    if (left_ == 0)
        return 0;
    const qint64 n = device_.read(data, std::min(max, left_));
    if (n < 0) {
        stop_ = Stop::ReadError;
        return -1;
    }
    left_ -= n;
    return n;
}

qint64 PictureInput::readUpTo(char* data, qint64 size)
{
    qint64 done = 0;
    for (qint64 n; done < size && (n = read(data + done, size - done)) > 0;)
        done += n;
    return done;
}

QByteArray PictureInput::readAll()
{
    QByteArray bytes;
    try {
        bytes.resize(left_);
    } catch (const std::bad_alloc&) {
        stop_ = Stop::LackedMemory;
        return {};
    }
    if (readUpTo(bytes.data(), bytes.size()) != bytes.size())
        return {};  // stopped, or the file shrank
    return bytes;
}

bool PictureInput::seek(qint64 position)
{
    if (cancelled() || stop_ != Stop::No || position < 0 || position > size_)
        return false;
    if (!device_.seek(position)) {
        stop_ = Stop::ReadError;
        return false;
    }
    left_ = size_ - position;
    return true;
}

PictureProblem PictureInput::problem() const
{
    using Reason = PictureProblem::Reason;
    switch (stop_) {
    case Stop::Cancelled: return {Reason::Cancelled};
    case Stop::ReadError: return {Reason::CannotRead};
    // A picture's file is far smaller than its pixels: one that cannot be held is larger than any picture.
    case Stop::LackedMemory: return {Reason::FileTooLarge, size_};
    case Stop::No: break;
    }
    return {};
}

}  // namespace pilvoro
