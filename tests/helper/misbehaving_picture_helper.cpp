// The picture helper for tests: a file that starts with one of the words below makes it misbehave once it is
// confined, the way a decoder with a fault might; the rest of the file is read as usual.
#include "PictureHelper.h"

#include <signal.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

volatile sig_atomic_t released = 0;

void misbehave()
{
    char word[8] = {};
    if (pread(STDIN_FILENO, word, sizeof word, 0) != sizeof word)
        return;
    const auto is = [&](const char* name) { return std::memcmp(word, name, sizeof word) == 0; };
    if (is("hold    ")) {
        // Until the test sends SIGCONT, which does nothing to a process that is not listening for it.
        signal(SIGCONT, [](int) { released = 1; });
        while (!released)
            usleep(1000);
    } else if (is("hang    ")) {
        for (;;)
            usleep(100000);
    } else if (is("crash   ")) {
        raise(SIGSEGV);
    } else if (is("memory  ")) {
        // More than the memory limit allows, touched so that it must really be there.
        constexpr std::size_t gigabyte = std::size_t(1) << 30;
        static char* volatile hoard;
        hoard = new char[gigabyte];
        std::memset(hoard, 1, gigabyte);
    } else if (is("socket  ")) {
        socket(AF_UNIX, SOCK_STREAM, 0);
    } else if (is("garbage ")) {
        write(STDOUT_FILENO, "no answer", 9);
        _exit(EXIT_SUCCESS);
    } else if (is("chdir   ")) {
        // A call no decoder makes, neither allowed nor forbidden.
        syscall(SYS_chdir, "/");
    } else {
        return;
    }
    lseek(STDIN_FILENO, sizeof word, SEEK_SET);
}

}  // namespace

int main(int argc, char** argv)
{
    _exit(pilvoro::runPictureHelper(argc == 2 ? argv[1] : nullptr, misbehave));
}
