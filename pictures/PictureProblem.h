// Why a player's picture cannot be used: a reason and its figures, which the picture helper sends as numbers
// and the game puts into words.
#pragma once

#include <QString>
#include <QtGlobal>

namespace pilvoro {

struct PictureProblem {
    enum class Reason : quint32 {
        None,
        NoSuchFile,
        Folder,
        CannotRead,
        NotAPicture,
        Damaged,
        Unsupported,    // first: the PictureKind it is an unsupported kind of
        CannotPlay,     // first: the PictureKind, known but not a picture the game plays
        TooLarge,       // first × second pixels, upright
        TooSmall,       // first × second pixels, upright
        FileTooLarge,   // first: the file's size in bytes
        Cancelled,
        TookTooLong,
        NotConfined,    // first: the confinement step that failed, second: its errno
        NoHelper,       // first: errno of starting the picture helper
        StoppedAtCall,  // first: the number of the system call the filter does not know
        ReaderStopped,  // first: the signal that ended the picture helper
    };
    // The steps of confinement, for NotConfined.
    enum Step : qint64 { Limits, NoNewPrivileges, Filter };

    Reason reason = Reason::None;
    qint64 first = 0, second = 0;

    bool isNone() const { return reason == Reason::None; }
    // In plain words, as "too large (40000×30000)"; empty for None.
    QString text() const;
    friend bool operator==(const PictureProblem&, const PictureProblem&) = default;
};

// No picture within the pixel limits needs a larger file: a 100-megapixel baseline JPEG or a 40-megapixel PNG
// of 16-bit RGBA noise (320 MB) still fits. Anything larger is refused unread.
constexpr qint64 maxPictureFileSize = qint64(512) << 20;

// Why a file cannot be used when looking at it or opening it failed with the system's error number.
PictureProblem fileProblem(int errorNumber);

}  // namespace pilvoro
