// A player's picture file, opened once: a regular file no larger than any picture, or why it cannot be used.
#pragma once

#include "PictureProblem.h"

#include <QByteArray>

namespace pilvoro {

class PictureFile {
public:
    // Opened without blocking, so that a pipe or a device put in the file's place cannot hold the caller;
    // judged on the open descriptor, so that what is judged is what will be read. path is the file's name as
    // the system has it.
    explicit PictureFile(const QByteArray& path);
    ~PictureFile();
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;

    // Open for blocking reads from its start; -1 when there is a problem.
    int descriptor() const { return descriptor_; }
    const PictureProblem& problem() const { return problem_; }

private:
    int descriptor_ = -1;
    PictureProblem problem_;
};

}  // namespace pilvoro
