// The picture helper's confinement: kernel limits, no new privileges, and a seccomp allow-list.
#include "Confinement.h"

#include "AddressSanitizer.h"
#include "PictureAnswer.h"

#include <seccomp.h>

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace pilvoro {

namespace {

constexpr bool addressSanitizer = builtWithAddressSanitizer;

// CPU seconds for all its threads together; the game gives up on it after 30 s anyway.
constexpr rlim_t cpuSeconds = 60;
// Each pool thread takes an eventfd.
constexpr rlim_t openFiles = 32;

constexpr rlim_t gibibyte = rlim_t(1) << 30;
// The address space counts every mapping, shared ones included, and also what is only reserved: the program and
// its libraries (about 100 MiB), a stack for each thread and malloc's arenas. The largest photos need up to
// 0.6 GiB of it, a 24-megapixel JPEG XL with transparency 1.1 GiB; a 32-bit process can have less than 3 GiB.
constexpr rlim_t leastAddressSpace = rlim_t(3) << 29;
constexpr rlim_t mostAddressSpace = sizeof(void*) == 4 ? rlim_t(5) << 29 : 4 * gibibyte;

// The threads the helper's pools start at most: Qt's, libheif's and its codec's, libjxl's, two each, and the
// main thread.
constexpr rlim_t threadsOfThePools = 8;
// Room for the player's other programs to start threads while a picture is read; past it the helper could
// start none of its own. The kernel never holds root to this count: there only the pools' own settings and the
// address space, which each thread's stack takes from, hold.
constexpr rlim_t othersThreads = 256;

// Never above what the player's session already allows, which only a privileged process could raise.
bool limit(int resource, rlim_t amount)
{
    rlimit value;
    if (getrlimit(resource, &value) != 0)
        return false;
    value.rlim_cur = value.rlim_max = std::min(amount, value.rlim_max);
    return setrlimit(resource, &value) == 0;
}

// The threads of every process of this user now, which the kernel counts against RLIMIT_NPROC; 0 when /proc
// cannot be read.
rlim_t threadsOfThisUser()
{
    DIR* processes = opendir("/proc");
    if (!processes)
        return 0;
    const uid_t user = getuid();
    rlim_t threads = 0;
    while (const dirent* entry = readdir(processes)) {
        if (entry->d_name[0] < '1' || entry->d_name[0] > '9')
            continue;
        char path[sizeof entry->d_name + 8];
        std::snprintf(path, sizeof path, "%s/status", entry->d_name);
        const int status = openat(dirfd(processes), path, O_RDONLY | O_CLOEXEC);
        if (status < 0)
            continue;
        char text[4096];
        const ssize_t n = read(status, text, sizeof text - 1);
        close(status);
        if (n <= 0)
            continue;
        text[n] = '\0';
        // "Uid:" is followed by the real user id, which the kernel counts by.
        const char* uid = std::strstr(text, "\nUid:\t");
        const char* count = std::strstr(text, "\nThreads:\t");
        if (uid && count && std::strtoul(uid + 6, nullptr, 10) == user)
            threads += std::strtoul(count + 10, nullptr, 10);
    }
    closedir(processes);
    return threads;
}

bool setLimits()
{
    const rlim_t threads = threadsOfThisUser();
    return limit(RLIMIT_CORE, 0) && limit(RLIMIT_CPU, cpuSeconds) && limit(RLIMIT_NOFILE, openFiles)
           && limit(RLIMIT_FSIZE, 0) && (addressSanitizer || limit(RLIMIT_AS, addressSpaceLimit()))
           && (threads == 0 || limit(RLIMIT_NPROC, threads + threadsOfThePools + othersThreads));
}

using Calls = std::initializer_list<const char*>;

// What glibc, the C++ runtime, Qt's image code and the decoders call while a picture is read, allowed whatever
// their arguments, by what each is for. A machine with 32-bit words has calls of its own for the same work (and,
// with a 64-bit time, yet others); a name a machine has no call for is left out there.
const Calls memory = {"brk", "mmap", "mmap2", "munmap", "mremap", "mprotect", "madvise"};
const Calls filesAlreadyOpen = {"read", "pread64", "readv", "lseek", "_llseek", "fstat", "fstat64", "newfstatat",
                                "fstatat64", "statx", "close"};
// restart_syscall goes on with a timed sleep after the helper is stopped and continued (Ctrl-Z, then fg, in
// the game's terminal).
const Calls clocks = {"clock_gettime", "clock_gettime64", "gettimeofday", "nanosleep", "clock_nanosleep",
                      "clock_nanosleep_time64", "restart_syscall"};
const Calls threads = {"futex", "futex_time64", "set_robust_list", "rseq", "sched_getaffinity", "sched_yield",
                       "gettid", "getpid", "eventfd2"};
// sigreturn ends a handler installed without SA_SIGINFO on the machines that have it.
const Calls signalHandling = {"rt_sigaction", "rt_sigprocmask", "rt_sigreturn", "sigreturn", "sigaltstack"};
// glibc's qsort asks how much memory the machine has before sorting a large array, as libtiff does with its
// tables of tags; sysinfo tells nothing more than that, the load and the uptime.
const Calls machineSize = {"sysinfo"};
const Calls leaving = {"exit", "exit_group"};

// Ended at once, even under a sanitizer where everything else is allowed. socketcall is how some 32-bit
// machines make sockets.
const Calls forbidden = {"execve", "execveat", "fork", "vfork", "socket", "socketcall", "ptrace"};

// A call the filter was not told of: the helper answers with its number and ends, as the filter would have
// ended it, so that a machine whose C library calls something new says what.
void stoppedAtCall(int, siginfo_t* info, void*)
{
    char answer[problemAnswerSize];
    writeProblemAnswer({PictureProblem::Reason::StoppedAtCall, info->si_syscall}, answer);
    // One write of a few bytes to a pipe goes whole or not at all.
    [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, answer, sizeof answer);
    _exit(EXIT_FAILURE);
}

bool trapUnknownCalls()
{
    struct sigaction action = {};
    action.sa_sigaction = stoppedAtCall;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    return sigaction(SIGSYS, &action, nullptr) == 0;
}

// The machines whose clone takes the new stack first and the flags second.
bool cloneFlagsSecond(uint32_t architecture)
{
    return architecture == SCMP_ARCH_S390X || architecture == SCMP_ARCH_S390;
}

}  // namespace

rlim_t addressSpaceLimit()
{
    const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
    const rlim_t memory = pages > 0 && pageSize > 0 ? rlim_t(pages) * rlim_t(pageSize) : 0;
    return std::clamp(memory / 4, leastAddressSpace, mostAddressSpace);
}

void FilterRelease::operator()(void* filter) const
{
    seccomp_release(filter);
}

Filter systemCallFilter(uint32_t architecture, int& failure)
{
    failure = 0;
    // A sanitizer reads /proc and writes its report on the way out; it gets what it asks for.
    const uint32_t otherwise = addressSanitizer ? SCMP_ACT_ALLOW : SCMP_ACT_TRAP;
    Filter filter(seccomp_init(otherwise));
    if (!filter) {
        failure = ENOMEM;
        return filter;
    }
    scmp_filter_ctx f = filter.get();
    if (architecture != seccomp_arch_native()) {
        // Removed first: a filter holds machines of one byte order only.
        failure = -seccomp_arch_remove(f, SCMP_ARCH_NATIVE);
        if (failure == 0)
            failure = -seccomp_arch_add(f, architecture);
    }
    const auto add = [&](uint32_t action, const char* name, std::initializer_list<scmp_arg_cmp> conditions = {}) {
        if (failure != 0 || action == otherwise)
            return;
        // A name libseccomp does not know is a mistake here; one the machine lacks is left out.
        const int call = seccomp_syscall_resolve_name(name);
        if (call == __NR_SCMP_ERROR)
            failure = EINVAL;
        else if (seccomp_syscall_resolve_name_arch(architecture, name) >= 0)
            failure = -seccomp_rule_add_array(f, action, call, unsigned(conditions.size()), std::data(conditions));
    };
    for (const Calls& calls : {memory, filesAlreadyOpen, clocks, threads, signalHandling, machineSize, leaving})
        for (const char* call : calls)
            add(SCMP_ACT_ALLOW, call);
    // A descriptor's flags and a copy of it, as Qt's file code and the decoders ask; no lease, lock, owner or
    // signal, by which the player's file or the pipes could reach other programs and the game.
    for (const char* call : {"fcntl", "fcntl64"}) {
        for (const int command : {F_GETFL, F_GETFD, F_SETFD, F_DUPFD_CLOEXEC})
            add(SCMP_ACT_ALLOW, call, {SCMP_A1_32(SCMP_CMP_EQ, unsigned(command))});
        add(SCMP_ACT_ALLOW, call, {SCMP_A1_32(SCMP_CMP_EQ, unsigned(F_SETFL)), SCMP_A2(SCMP_CMP_MASKED_EQ, O_ASYNC, 0)});
    }
    // Its own limits, only read: the JPEG XL decoder judges by them what it can hold.
    add(SCMP_ACT_ALLOW, "prlimit64", {SCMP_A0(SCMP_CMP_EQ, 0), SCMP_A2(SCMP_CMP_EQ, 0)});
    // The answer and the helper's own messages; nothing else is written anywhere.
    add(SCMP_ACT_ALLOW, "write", {SCMP_A0(SCMP_CMP_EQ, STDOUT_FILENO)});
    add(SCMP_ACT_ALLOW, "write", {SCMP_A0(SCMP_CMP_EQ, STDERR_FILENO)});
    // Threads, never processes; glibc falls back to clone when clone3 is missing.
    const unsigned flags = cloneFlagsSecond(architecture) ? 1 : 0;
    add(SCMP_ACT_ALLOW, "clone", {{flags, SCMP_CMP_MASKED_EQ, CLONE_THREAD, CLONE_THREAD}});
    // A sanitizer starts its symbolizer when it reports.
    add(addressSanitizer ? otherwise : SCMP_ACT_KILL_PROCESS, "clone", {{flags, SCMP_CMP_MASKED_EQ, CLONE_THREAD, 0}});
    add(SCMP_ACT_ERRNO(ENOSYS), "clone3");
    // Threads name themselves; abort() signals its own thread.
    add(SCMP_ACT_ALLOW, "prctl", {SCMP_A0(SCMP_CMP_EQ, PR_SET_NAME)});
    add(SCMP_ACT_ALLOW, "tgkill", {SCMP_A0(SCMP_CMP_EQ, scmp_datum_t(getpid()))});
    // glibc's malloc and hardware_concurrency() look at /sys and do without it.
    add(SCMP_ACT_ERRNO(EACCES), "open");
    add(SCMP_ACT_ERRNO(EACCES), "openat");
    for (const char* call : forbidden)
        add(SCMP_ACT_KILL_PROCESS, call);
    if (failure != 0)
        filter.reset();
    return filter;
}

PictureProblem confine()
{
    using Reason = PictureProblem::Reason;
    if (!setLimits())
        return {Reason::NotConfined, PictureProblem::Limits, errno};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return {Reason::NotConfined, PictureProblem::NoNewPrivileges, errno};
    if (!trapUnknownCalls())
        return {Reason::NotConfined, PictureProblem::Filter, errno};
    int failure = 0;
    const Filter filter = systemCallFilter(seccomp_arch_native(), failure);
    if (filter)
        failure = -seccomp_load(filter.get());
    if (failure != 0)
        return {Reason::NotConfined, PictureProblem::Filter, failure};
    return {};
}

}  // namespace pilvoro
