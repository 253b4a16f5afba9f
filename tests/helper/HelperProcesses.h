// The picture helpers a test has started, found through /proc, and the signal that lets a held one go on.
#pragma once

#include <QDir>
#include <QFile>
#include <QList>

#include <signal.h>
#include <unistd.h>

namespace pilvoro {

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
