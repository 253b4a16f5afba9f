// The picture helper for tests: a file that starts with one of the words below makes it misbehave once it is
// confined, the way a decoder with a fault or an exploit in it might; the rest of the file is read as usual.
#include "Confinement.h"
#include "PictureAnswer.h"
#include "PictureHelper.h"

#include <QImage>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <thread>
#include <vector>

namespace {

volatile sig_atomic_t released = 0;
// The game, known before the filter goes on.
const pid_t game = getppid();

// More than the memory limit allows, touched so that it must really be there.
void hoard(int flags)
{
    const std::size_t size = pilvoro::addressSpaceLimit() + (std::size_t(256) << 20);
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, flags | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        abort();  // as a decoder does that cannot have its memory
    std::memset(memory, 1, size);
}

// Threads of its own, started with small stacks so that no memory limit stops them; they end before the file is
// read. Thousands of them would end the helper.
void startThreads()
{
    constexpr int thousands = 3000;
    std::atomic<bool> done = false;
    pthread_attr_t small;
    pthread_attr_init(&small);
    pthread_attr_setstacksize(&small, 64 * 1024);
    std::vector<pthread_t> started;
    for (int i = 0; i < thousands; ++i) {
        pthread_t thread;
        if (pthread_create(
                &thread, &small,
                [](void* done) -> void* {
                    while (!*static_cast<std::atomic<bool>*>(done))
                        usleep(1000);
                    return nullptr;
                },
                &done) != 0)
            break;
        started.push_back(thread);
    }
    done = true;
    for (const pthread_t thread : started)
        pthread_join(thread, nullptr);
    if (started.size() == thousands)
        abort();
}

struct Misbehaviour {
    const char* word;
    void (*act)();
};

const Misbehaviour misbehaviours[] = {
    // Until the test sends SIGCONT, which does nothing to a process that is not listening for it.
    {"hold    ",
     [] {
         signal(SIGCONT, [](int) { released = 1; });
         while (!released)
             usleep(1000);
     }},
    {"hang    ",
     [] {
         for (;;)
             usleep(100000);
     }},
    {"crash   ", [] { raise(SIGSEGV); }},
    {"memory  ", [] { hoard(MAP_PRIVATE); }},
    {"shared  ", [] { hoard(MAP_SHARED); }},
    {"socket  ", [] { socket(AF_UNIX, SOCK_STREAM, 0); }},
    {"garbage ",
     [] {
         [[maybe_unused]] const ssize_t n = write(STDOUT_FILENO, "no answer", 9);
         _exit(EXIT_SUCCESS);
     }},
    // A call no decoder makes, neither allowed nor forbidden.
    {"chdir   ", [] { syscall(SYS_chdir, "/"); }},
    // What would reach the player's file, or the game through a descriptor.
    {"write 0 ", [] { [[maybe_unused]] const ssize_t n = write(fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 3), "x", 1); }},
    {"lease 0 ", [] { fcntl(STDIN_FILENO, F_SETLEASE, F_RDLCK); }},
    {"lock 0  ",
     [] {
         flock lock{};
         lock.l_type = F_RDLCK;
         lock.l_whence = SEEK_SET;
         fcntl(STDIN_FILENO, F_SETLK, &lock);
     }},
    {"owner 0 ", [] { fcntl(STDIN_FILENO, F_SETOWN, game); }},
    {"owner 2 ", [] { fcntl(STDERR_FILENO, F_SETOWN, game); }},
    {"async 2 ", [] { fcntl(STDERR_FILENO, F_SETFL, fcntl(STDERR_FILENO, F_GETFL) | O_ASYNC); }},
    // A process, or a signal to another, even one that does nothing.
    {"fork    ",
     [] {
         if (fork() == 0)
             _exit(0);
     }},
    {"signal  ", [] { syscall(SYS_tgkill, game, game, 0); }},
    // Stopped in the middle of a timed sleep and continued by the test, as Ctrl-Z and fg in the game's terminal.
    {"stopped ",
     [] {
         const pid_t self = getpid();
         std::thread stopper([self] {
             usleep(100000);
             syscall(SYS_tgkill, self, self, SIGSTOP);
         });
         usleep(500000);
         stopper.join();
     }},
    {"threads ", startThreads},
    // A whole answer, then the answer's pipe held open.
    {"answered",
     [] {
         QImage green(600, 450, QImage::Format_RGB32);
         green.fill(Qt::green);
         const QByteArray answer = pilvoro::answerOf({green, {}});
         for (qsizetype at = 0, n; at < answer.size(); at += n)
             if ((n = write(STDOUT_FILENO, answer.constData() + at, std::size_t(answer.size() - at))) <= 0)
                 _exit(1);
         for (;;)
             usleep(100000);
     }},
    {"endless ",
     [] {
         char bytes[4096];
         std::memset(bytes, 'x', sizeof bytes);
         while (write(STDOUT_FILENO, bytes, sizeof bytes) > 0) {
         }
         _exit(1);
     }},
};

void misbehave()
{
    char word[8] = {};
    if (pread(STDIN_FILENO, word, sizeof word, 0) != sizeof word)
        return;
    for (const Misbehaviour& misbehaviour : misbehaviours)
        if (std::memcmp(word, misbehaviour.word, sizeof word) == 0) {
            misbehaviour.act();
            lseek(STDIN_FILENO, sizeof word, SEEK_SET);
            return;
        }
}

}  // namespace

int main(int argc, char** argv)
{
    _exit(pilvoro::runPictureHelper(argc == 2 ? argv[1] : nullptr, misbehave));
}
