// The words for why a player's picture cannot be used.
#include "PictureProblem.h"

#include "PictureKind.h"

#include <QCoreApplication>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace pilvoro {

namespace {

// In binary units, as "1.0 TiB", with the number in the language's own form.
QString fileSize(qint64 bytes)
{
    if (bytes < 1024)
        //: A file's size in bytes; %L1 writes the number in the language's own form.
        return QCoreApplication::translate("PictureProblem", "%1 B").arg(bytes);
    double amount = double(bytes) / 1024;
    int unit = 0;
    // 1023.96 KiB shows as 1.0 MiB, not 1024.0 KiB.
    while (amount >= 1023.95 && unit < 5) {
        amount /= 1024;
        ++unit;
    }
    // Translated each by its own words: not every language writes "KiB".
    static const char* const units[] = {
        //: A file's size in binary units; %L1 writes the number in the language's own form.
        QT_TRANSLATE_NOOP("PictureProblem", "%1 KiB"),
        QT_TRANSLATE_NOOP("PictureProblem", "%1 MiB"),
        QT_TRANSLATE_NOOP("PictureProblem", "%1 GiB"),
        QT_TRANSLATE_NOOP("PictureProblem", "%1 TiB"),
        QT_TRANSLATE_NOOP("PictureProblem", "%1 PiB"),
        QT_TRANSLATE_NOOP("PictureProblem", "%1 EiB"),
    };
    return QCoreApplication::translate("PictureProblem", units[unit]).arg(amount, 0, 'f', 1);
}

QString systemError(qint64 errorNumber)
{
    // In the words of the C library, which follows the locale of messages where it has them.
    return QString::fromLocal8Bit(std::strerror(int(errorNumber)));
}

// As "SIGSEGV".
QString signalName(qint64 signal)
{
    const char* name = signal > 0 && signal < NSIG ? sigabbrev_np(int(signal)) : nullptr;
    return name ? QStringLiteral("SIG%1").arg(QLatin1String(name))
                //: A signal that stopped the picture reader, by its number.
                : QCoreApplication::translate("PictureProblem", "signal %1").arg(signal);
}

QString confinementStep(qint64 step)
{
    switch (step) {
    case PictureProblem::Limits:
        //: A step of shutting the picture helper in that failed; the system's error follows.
        return QCoreApplication::translate("PictureProblem", "no resource limits");
    case PictureProblem::NoNewPrivileges:
        //: A step of shutting the picture helper in that failed; the system's error follows.
        return QCoreApplication::translate("PictureProblem", "no way to give up privileges");
    default:
        //: A step of shutting the picture helper in that failed; the system's error follows.
        return QCoreApplication::translate("PictureProblem", "no system-call filter");
    }
}

// A kind of file that is known but cannot be played, or the format of a picture that cannot be read.
QString unsupportedKind(qint64 kind)
{
    switch (PictureKind(kind)) {
    //: The picture's format is known, but not this variant of it.
    case PictureKind::Jpeg: return QCoreApplication::translate("PictureProblem", "an unsupported kind of JPEG");
    case PictureKind::Png: return QCoreApplication::translate("PictureProblem", "an unsupported kind of PNG");
    case PictureKind::Heif:
        return QCoreApplication::translate("PictureProblem", "an unsupported kind of HEIF picture");
    case PictureKind::Avif:
        return QCoreApplication::translate("PictureProblem", "an unsupported kind of AVIF picture");
    case PictureKind::WebP:
        return QCoreApplication::translate("PictureProblem", "an unsupported kind of WebP picture");
    case PictureKind::JpegXl:
        return QCoreApplication::translate("PictureProblem", "an unsupported kind of JPEG XL picture");
    case PictureKind::Tiff:
        return QCoreApplication::translate("PictureProblem", "an unsupported kind of TIFF picture");
    case PictureKind::Gif:
        return QCoreApplication::translate("PictureProblem", "an unsupported kind of GIF picture");
    case PictureKind::Bmp:
        return QCoreApplication::translate("PictureProblem", "an unsupported kind of BMP picture");
    default: return QCoreApplication::translate("PictureProblem", "an unsupported kind of picture");
    }
}

QString unplayable(qint64 kind)
{
    switch (PictureKind(kind)) {
    case PictureKind::SvgDrawing:
        return QCoreApplication::translate("PictureProblem", "an SVG drawing, which Pilvoro cannot play");
    case PictureKind::PhotoshopDocument:
        return QCoreApplication::translate("PictureProblem", "a Photoshop document, which Pilvoro cannot play");
    case PictureKind::CameraRaw:
        return QCoreApplication::translate("PictureProblem", "a camera's raw photo, which Pilvoro cannot play");
    default: return QCoreApplication::translate("PictureProblem", "a picture Pilvoro cannot play");
    }
}

// A format the picture helper at hand was built without.
QString leftOut(qint64 kind)
{
    switch (PictureKind(kind)) {
    case PictureKind::Heif:
        return QCoreApplication::translate("PictureProblem", "this picture helper does not read HEIF pictures");
    case PictureKind::Avif:
        return QCoreApplication::translate("PictureProblem", "this picture helper does not read AVIF pictures");
    case PictureKind::JpegXl:
        return QCoreApplication::translate("PictureProblem", "this picture helper does not read JPEG XL pictures");
    default:
        return QCoreApplication::translate("PictureProblem", "this picture helper does not read this kind of picture");
    }
}

}  // namespace

QString PictureProblem::text() const
{
    switch (reason) {
    case Reason::None: return {};
    case Reason::NoSuchFile: return QCoreApplication::translate("PictureProblem", "no such file");
    case Reason::Folder: return QCoreApplication::translate("PictureProblem", "it is a folder");
    case Reason::CannotRead:
        return QCoreApplication::translate("PictureProblem", "the file cannot be read");
    case Reason::NotAPicture: return QCoreApplication::translate("PictureProblem", "not a picture");
    case Reason::Damaged:
        return QCoreApplication::translate("PictureProblem", "the picture is damaged");
    case Reason::Unsupported: return unsupportedKind(first);
    case Reason::CannotPlay: return unplayable(first);
    //: The picture's width and height in pixels; %L1 writes a number in the language's own form.
    case Reason::TooLarge:
        return QCoreApplication::translate("PictureProblem", "too large (%1×%2)").arg(first).arg(second);
    //: The picture's width and height in pixels; %L1 writes a number in the language's own form.
    case Reason::TooSmall:
        return QCoreApplication::translate("PictureProblem", "too small (%1×%2)").arg(first).arg(second);
    //: The file's size.
    case Reason::FileTooLarge:
        return QCoreApplication::translate("PictureProblem", "too large (%1)", "a file's size").arg(fileSize(first));
    //: Reading the picture was stopped, as by a new game.
    case Reason::Cancelled: return QCoreApplication::translate("PictureProblem", "cancelled");
    case Reason::TookTooLong:
        return QCoreApplication::translate("PictureProblem", "it took too long to read");
    case Reason::NotConfined:
        //: The step that failed, then the system's error.
        return QCoreApplication::translate("PictureProblem", "pictures cannot be read safely here (%1: %2)")
            .arg(confinementStep(first), systemError(second));
    case Reason::NoHelper:
        //: The system's error.
        return QCoreApplication::translate(
                   "PictureProblem",
                   "pictures cannot be read safely here (the picture helper cannot be started: %1)")
            .arg(systemError(first));
    case Reason::StoppedAtCall:
        //: The number of the system call the confinement refused.
        return QCoreApplication::translate(
                   "PictureProblem",
                   "pictures cannot be read safely here (the picture reader was stopped at system call %1)")
            .arg(first);
    case Reason::ReaderStopped:
        //: The signal that stopped it, as "SIGSEGV".
        return QCoreApplication::translate("PictureProblem", "the picture reader stopped (%1)")
            .arg(signalName(first));
    case Reason::LeftOut: return leftOut(first);
    }
    return QCoreApplication::translate("PictureProblem", "the picture is damaged");
}

PictureProblem fileProblem(int errorNumber)
{
    const bool missing = errorNumber == ENOENT || errorNumber == ENOTDIR;
    return {missing ? PictureProblem::Reason::NoSuchFile : PictureProblem::Reason::CannotRead};
}

}  // namespace pilvoro
