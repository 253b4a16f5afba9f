// The words for why a player's picture cannot be used.
#include "PictureProblem.h"

#include "PictureKind.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iterator>

namespace pilvoro {

namespace {

// For example, "too large", 8000 and 6000 give "too large (8000×6000)".
QString sizeProblem(const char* what, qint64 width, qint64 height)
{
    return QStringLiteral("%1 (%2\u00D7%3)").arg(QLatin1String(what)).arg(width).arg(height);
}

// In binary units, as "1.0 TiB".
QString fileSize(qint64 bytes)
{
    // Six units reach EiB, enough for any qint64 size, whose largest is just under 8 EiB; the loop
    // stops at the last unit.
    static const char* const units[] = {"KiB", "MiB", "GiB", "TiB", "PiB", "EiB"};
    if (bytes < 1024)
        return QStringLiteral("%1 B").arg(bytes);
    double amount = double(bytes) / 1024;
    int unit = 0;
    // 1023.96 KiB shows as 1.0 MiB, not 1024.0 KiB.
    while (amount >= 1023.95 && unit + 1 < int(std::size(units))) {
        amount /= 1024;
        ++unit;
    }
    return QStringLiteral("%1 %2").arg(amount, 0, 'f', 1).arg(QLatin1String(units[unit]));
}

QString systemError(qint64 errorNumber)
{
    // The system's message for an errno value, in the local encoding.
    return QString::fromLocal8Bit(std::strerror(int(errorNumber)));
}

// As "SIGSEGV".
QString signalName(qint64 signal)
{
    // sigabbrev_np gives the name without "SIG", or null for a number it does not know; numbers
    // outside 1 to NSIG-1 are never passed to it and show as "signal N".
    const char* name = signal > 0 && signal < NSIG ? sigabbrev_np(int(signal)) : nullptr;
    return name ? QStringLiteral("SIG%1").arg(QLatin1String(name)) : QStringLiteral("signal %1").arg(signal);
}

QString confinementStep(qint64 step)
{
    // Any step other than the two named ones is shown as the system-call filter.
    switch (step) {
    case PictureProblem::Limits: return QStringLiteral("no resource limits");
    case PictureProblem::NoNewPrivileges: return QStringLiteral("no way to give up privileges");
    default: return QStringLiteral("no system-call filter");
    }
}

// Names fit both sentences that use them, as in "an SVG drawing, which Pilvoro cannot play".
// NotAPicture, and any number outside the enum, become "picture".
QString kindName(qint64 kind)
{
    switch (PictureKind(kind)) {
    case PictureKind::Jpeg: return QStringLiteral("JPEG");
    case PictureKind::Png: return QStringLiteral("PNG");
    case PictureKind::Heif: return QStringLiteral("HEIF picture");
    case PictureKind::Avif: return QStringLiteral("AVIF picture");
    case PictureKind::WebP: return QStringLiteral("WebP picture");
    case PictureKind::JpegXl: return QStringLiteral("JPEG XL picture");
    case PictureKind::Tiff: return QStringLiteral("TIFF picture");
    case PictureKind::Gif: return QStringLiteral("GIF picture");
    case PictureKind::Bmp: return QStringLiteral("BMP picture");
    case PictureKind::SvgDrawing: return QStringLiteral("an SVG drawing");
    case PictureKind::PhotoshopDocument: return QStringLiteral("a Photoshop document");
    case PictureKind::CameraRaw: return QStringLiteral("a camera's raw photo");
    case PictureKind::NotAPicture: break;
    }
    return QStringLiteral("picture");
}

}  // namespace

// first and second mean different things per reason: a kind, a width and height, a byte count, a
// confinement step and errno, an errno, a call number or a signal.
QString PictureProblem::text() const
{
    switch (reason) {
    case Reason::None: return {};
    case Reason::NoSuchFile: return QStringLiteral("no such file");
    case Reason::Folder: return QStringLiteral("it is a folder");
    case Reason::CannotRead: return QStringLiteral("the file cannot be read");
    case Reason::NotAPicture: return QStringLiteral("not a picture");
    case Reason::Damaged: return QStringLiteral("the picture is damaged");
    case Reason::Unsupported: return QStringLiteral("an unsupported kind of %1").arg(kindName(first));
    case Reason::CannotPlay: return QStringLiteral("%1, which Pilvoro cannot play").arg(kindName(first));
    case Reason::TooLarge: return sizeProblem("too large", first, second);
    case Reason::TooSmall: return sizeProblem("too small", first, second);
    case Reason::FileTooLarge: return QStringLiteral("too large (%1)").arg(fileSize(first));
    case Reason::Cancelled: return QStringLiteral("cancelled");
    case Reason::TookTooLong: return QStringLiteral("it took too long to read");
    case Reason::NotConfined:
        return QStringLiteral("pictures cannot be read safely here (%1: %2)")
            .arg(confinementStep(first), systemError(second));
    case Reason::NoHelper:
        return QStringLiteral("pictures cannot be read safely here (the picture helper cannot be started: %1)")
            .arg(systemError(first));
    case Reason::StoppedAtCall:
        // first is the raw system-call number, shown unnamed.
        return QStringLiteral("pictures cannot be read safely here (the picture reader was stopped at system call %1)")
            .arg(first);
    case Reason::ReaderStopped: return QStringLiteral("the picture reader stopped (%1)").arg(signalName(first));
    }
    // Reached only for a reason value outside the enum, which is shown as damaged.
    return QStringLiteral("the picture is damaged");
}

PictureProblem fileProblem(int errorNumber)
{
    // ENOENT and ENOTDIR both mean some part of the path is missing; every other errno counts as
    // unreadable.
    const bool missing = errorNumber == ENOENT || errorNumber == ENOTDIR;
    return {missing ? PictureProblem::Reason::NoSuchFile : PictureProblem::Reason::CannotRead};
}

}  // namespace pilvoro
