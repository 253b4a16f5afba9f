// Opens a player's picture file once and judges the open descriptor.
#include "PictureFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace pilvoro {

// A size above 4 GiB must not wrap into a small one on a machine with 32-bit words.
static_assert(sizeof(off_t) == sizeof(qint64), "the build gives files 64-bit sizes");

PictureFile::PictureFile(const QByteArray& path)
{
    using Reason = PictureProblem::Reason;
    const int descriptor = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        problem_ = fileProblem(errno);
        return;
    }
    struct stat status;
    if (fstat(descriptor, &status) != 0)
        problem_ = fileProblem(errno);
    else if (S_ISDIR(status.st_mode))
        problem_ = {Reason::Folder};
    // A pipe or a device could block or never end.
    else if (!S_ISREG(status.st_mode))
        problem_ = {Reason::NotAPicture};
    // Judged by its size before a byte is read: reading a huge or sparse file would take hours.
    else if (status.st_size > maxPictureFileSize)
        problem_ = {Reason::FileTooLarge, qint64(status.st_size)};
    else if (const int flags = fcntl(descriptor, F_GETFL); flags < 0 || fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) < 0)
        problem_ = fileProblem(errno);
    if (problem_.isNone())
        descriptor_ = descriptor;
    else
        ::close(descriptor);
}

PictureFile::~PictureFile()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

}  // namespace pilvoro
