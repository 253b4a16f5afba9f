// Reads each file through the picture helper, started as the game starts it, and prints what the helper's limits
// leave it: its memory limit on this machine, then for each file the time to the answer, the helper's largest
// thread count and peak address space and resident memory, and the answer's reason. With FAKE, a library loaded
// into the helper that tells it the machine has 64 processors.
#include "Confinement.h"
#include "PictureAnswer.h"

#include <QByteArray>
#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct Peaks {
    long threads = 0, addressKb = 0, residentKb = 0;
};

// The figures of /proc/PID/status that only grow, and the threads now.
void look(pid_t pid, Peaks& peaks)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray& line : status.readAll().split('\n')) {
        const auto figure = [&](const char* key, long& peak) {
            if (line.startsWith(key))
                peak = std::max(peak, line.mid(qsizetype(std::strlen(key))).trimmed().split(' ').first().toLong());
        };
        figure("Threads:", peaks.threads);
        figure("VmPeak:", peaks.addressKb);
        figure("VmHWM:", peaks.residentKb);
    }
}

int readThrough(const char* helper, const char* path, const char* fake)
{
    const int file = open(path, O_RDONLY | O_CLOEXEC);
    int answer[2];
    if (file < 0 || pipe2(answer, O_CLOEXEC) != 0)
        return 1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, file, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, answer[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string parent = std::to_string(getpid()), preload = std::string("LD_PRELOAD=") + (fake ? fake : "");
    char* arguments[] = {const_cast<char*>(helper), const_cast<char*>(parent.c_str()), nullptr};
    char* environment[] = {const_cast<char*>("GLIBC_TUNABLES=glibc.malloc.hugetlb=1"),
                           fake ? const_cast<char*>(preload.c_str()) : nullptr, nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawn(&pid, helper, &actions, nullptr, arguments, environment) != 0)
        return 1;
    close(answer[1]);
    close(file);
    QByteArray bytes;
    Peaks peaks;
    for (;;) {
        look(pid, peaks);
        pollfd ready{answer[0], POLLIN, 0};
        if (poll(&ready, 1, 1) <= 0)
            continue;
        char chunk[65536];
        const ssize_t n = read(answer[0], chunk, sizeof chunk);
        if (n <= 0)
            break;
        bytes.append(chunk, n);
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    waitpid(pid, nullptr, 0);
    close(answer[0]);
    const pilvoro::PreparedPicture prepared = pilvoro::pictureOfAnswer(bytes);
    std::printf("%s\t%.1f\t%ld\t%.1f\t%.1f\t%s\n", path, elapsed.count(), peaks.threads, peaks.addressKb / 1024.0,
                peaks.residentKb / 1024.0,
                prepared.problem.isNone() ? "read" : qPrintable(prepared.problem.text()));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4 || (std::strcmp(argv[2], "-") != 0 && access(argv[2], R_OK) != 0)) {
        std::fprintf(stderr, "usage: %s HELPER FAKE|- FILE...\n", argv[0]);
        return 2;
    }
    std::printf("memory limit\t%.0f MiB\n", double(pilvoro::addressSpaceLimit()) / (1 << 20));
    const char* fake = std::strcmp(argv[2], "-") == 0 ? nullptr : argv[2];
    for (int i = 3; i < argc; ++i)
        if (readThrough(argv[1], argv[i], fake) != 0)
            return 1;
    return 0;
}
