// The picture helpers a test has started, found through /proc, the signal that lets a held one go on, and
// whether their filter was ever watched on this machine.
#pragma once

#include "PictureReader.h"
#include "SlowMachine.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <signal.h>
#include <unistd.h>

namespace pilvoro {

// The machines the helper's filter was watched on while the whole suite ran there (tools/arch-check). On any
// other a call the filter was never told of stops the helper, which names it.
constexpr bool filterWatchedHere =
#if defined(__x86_64__) || defined(__i386__) || defined(__aarch64__) || defined(__s390x__) \
    || (defined(__arm__) && defined(__ARM_PCS_VFP)) || (defined(__powerpc64__) && defined(__LITTLE_ENDIAN__)) \
    || (defined(__riscv) && __riscv_xlen == 64)
    true;
#else
    false;
#endif

// How the picture helpers (a program or their folder) judge a small picture made here: empty when they read it.
inline QString problemOfASmallPicture(const QString& helpers)
{
    qRegisterMetaType<PreparedPicture>();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("small.png"));
    QImage picture(800, 600, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    if (!picture.save(path))
        return QStringLiteral("a picture cannot be written here");
    PictureReader reader(helpers);
    QSignalSpy finished(&reader, &PictureReader::finished);
    reader.read(QFile::encodeName(path));
    if (!finished.wait(waitMs(20000)))
        return QStringLiteral("no answer");
    return finished.first().at(1).value<PreparedPicture>().problem.text();
}

// Why the tests that read pictures through the helper skip on this machine; empty where they run. Only a
// machine the filter was never watched on skips, and only when the helper stops at a call there: the game then
// refuses pictures safely, saying which call, and a package build there still passes.
inline QString filterNeverWatchedHere(const QString& helpers)
{
    if (filterWatchedHere)
        return {};
    const QString stopped = QStringLiteral("pictures cannot be read safely here (the picture reader was stopped at ");
    const QString problem = problemOfASmallPicture(helpers);
    if (!problem.startsWith(stopped))
        return {};
    return QStringLiteral("the picture helper's filter was never watched on this machine, and it was stopped at ")
           + problem.mid(stopped.size()).chopped(1);
}

// This process's children that are still running (not yet ended, reaped or not).
inline QList<pid_t> runningChildren()
{
    QList<pid_t> found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!number || !stat.open(QIODevice::ReadOnly))
            continue;
        // pid (name) state ppid ...
        const QList<QByteArray> fields = stat.readAll().split(')').last().trimmed().split(' ');
        if (fields.size() > 1 && fields[1].toInt() == getpid() && fields[0] != "Z")
            found << pid;
    }
    return found;
}

// A misbehaving helper holding a file that starts with "hold    " goes on once it has this; sent earlier, before
// it listens, the signal does nothing, so a test sends it until the helper is gone.
inline void releaseHeldHelpers()
{
    for (const pid_t helper : runningChildren())
        kill(helper, SIGCONT);
}

}  // namespace pilvoro
