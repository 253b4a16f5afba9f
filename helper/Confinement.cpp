// The picture helper's confinement: kernel limits, no new privileges, and a seccomp allow-list.
#include "Confinement.h"

#include "AddressSanitizer.h"

#include <seccomp.h>

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>

namespace pilvoro {

namespace {

constexpr bool addressSanitizer = builtWithAddressSanitizer;

// CPU seconds for all its threads together; the game gives up on it after 30 s anyway.
constexpr rlim_t cpuSeconds = 60;
// Each pool thread takes an eventfd.
constexpr rlim_t openFiles = 32;

constexpr rlim_t gibibyte = rlim_t(1) << 30;
// The address space counts every mapping, shared ones included, and also what is only reserved: the program and
// its libraries (about 100 MiB), a stack for each thread and malloc's arenas. The largest photos read need about
// 1.4 GiB; a 32-bit process can have less than 3 GiB at all.
constexpr rlim_t leastAddressSpace = rlim_t(3) << 29;
constexpr rlim_t mostAddressSpace = sizeof(void*) == 4 ? rlim_t(5) << 29 : 4 * gibibyte;

// The threads the helper's pools start at most: Qt's, libheif's and its codec's, libjxl's, two each, and the
// main thread.
constexpr rlim_t threadsOfThePools = 8;
// Room for the player's other programs to start threads while a picture is read; past it the helper could
// start none of its own.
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

struct FilterRelease {
    void operator()(void* filter) const { seccomp_release(filter); }
};

// What glibc, the C++ runtime, Qt's image code and the decoders were seen to call while a picture is read.
int loadFilter()
{
    // A sanitizer reads /proc and writes its report on the way out; it gets what it asks for.
    const uint32_t otherwise = addressSanitizer ? SCMP_ACT_ALLOW : SCMP_ACT_KILL_PROCESS;
    std::unique_ptr<void, FilterRelease> filter(seccomp_init(otherwise));
    if (!filter)
        return ENOMEM;
    scmp_filter_ctx f = filter.get();
    int failure = 0;
    const auto add = [&](uint32_t action, int call, std::initializer_list<scmp_arg_cmp> conditions = {}) {
        if (failure == 0 && action != otherwise)
            failure = -seccomp_rule_add_array(f, action, call, unsigned(conditions.size()), std::data(conditions));
    };
    for (const int call :
         {SCMP_SYS(read), SCMP_SYS(pread64), SCMP_SYS(readv), SCMP_SYS(lseek), SCMP_SYS(fstat), SCMP_SYS(newfstatat),
          SCMP_SYS(statx), SCMP_SYS(close), SCMP_SYS(brk), SCMP_SYS(mmap), SCMP_SYS(munmap),
          SCMP_SYS(mremap), SCMP_SYS(mprotect), SCMP_SYS(madvise), SCMP_SYS(futex), SCMP_SYS(rt_sigaction),
          SCMP_SYS(rt_sigprocmask), SCMP_SYS(rt_sigreturn), SCMP_SYS(sigaltstack), SCMP_SYS(rseq),
          SCMP_SYS(set_robust_list), SCMP_SYS(sched_getaffinity), SCMP_SYS(sched_yield), SCMP_SYS(eventfd2),
          SCMP_SYS(getpid), SCMP_SYS(gettid), SCMP_SYS(clock_gettime), SCMP_SYS(gettimeofday),
          SCMP_SYS(nanosleep), SCMP_SYS(clock_nanosleep), SCMP_SYS(restart_syscall), SCMP_SYS(exit),
          SCMP_SYS(exit_group)})
        add(SCMP_ACT_ALLOW, call);
    // glibc's qsort asks how much memory the machine has before sorting a large array, as libtiff does with its
    // tables of tags; sysinfo tells nothing more than that, the load and the uptime.
    add(SCMP_ACT_ALLOW, SCMP_SYS(sysinfo));
    // A descriptor's flags and a copy of it, as Qt's file code and the decoders ask; no lease, lock, owner or
    // signal, by which the player's file or the pipes could reach other programs and the game.
    for (const int call : {SCMP_SYS(fcntl), SCMP_SYS(fcntl64)}) {
        for (const int command : {F_GETFL, F_GETFD, F_SETFD, F_DUPFD_CLOEXEC})
            add(SCMP_ACT_ALLOW, call, {SCMP_A1_32(SCMP_CMP_EQ, unsigned(command))});
        add(SCMP_ACT_ALLOW, call, {SCMP_A1_32(SCMP_CMP_EQ, unsigned(F_SETFL)), SCMP_A2(SCMP_CMP_MASKED_EQ, O_ASYNC, 0)});
    }
    // Its own limits, only read: the JPEG XL decoder judges by them what it can hold.
    add(SCMP_ACT_ALLOW, SCMP_SYS(prlimit64), {SCMP_A0(SCMP_CMP_EQ, 0), SCMP_A2(SCMP_CMP_EQ, 0)});
    // The answer and the helper's own messages; nothing else is written anywhere.
    add(SCMP_ACT_ALLOW, SCMP_SYS(write), {SCMP_A0(SCMP_CMP_EQ, 1)});
    add(SCMP_ACT_ALLOW, SCMP_SYS(write), {SCMP_A0(SCMP_CMP_EQ, 2)});
    // Threads, never processes; glibc falls back to clone when clone3 is missing.
    add(SCMP_ACT_ALLOW, SCMP_SYS(clone), {SCMP_A0(SCMP_CMP_MASKED_EQ, CLONE_THREAD, CLONE_THREAD)});
    add(SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(clone3));
    // Threads name themselves; abort() signals its own thread.
    add(SCMP_ACT_ALLOW, SCMP_SYS(prctl), {SCMP_A0(SCMP_CMP_EQ, PR_SET_NAME)});
    add(SCMP_ACT_ALLOW, SCMP_SYS(tgkill), {SCMP_A0(SCMP_CMP_EQ, scmp_datum_t(getpid()))});
    // glibc's malloc and hardware_concurrency() look at /sys and do without it.
    add(SCMP_ACT_ERRNO(EACCES), SCMP_SYS(open));
    add(SCMP_ACT_ERRNO(EACCES), SCMP_SYS(openat));
    // Under a sanitizer, where everything else is allowed, these still kill.
    for (const int call : {SCMP_SYS(execve), SCMP_SYS(execveat), SCMP_SYS(fork), SCMP_SYS(vfork), SCMP_SYS(socket),
                           SCMP_SYS(ptrace)})
        add(SCMP_ACT_KILL_PROCESS, call);
    if (failure == 0)
        failure = -seccomp_load(f);
    return failure;
}

}  // namespace

rlim_t addressSpaceLimit()
{
    const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
    const rlim_t memory = pages > 0 && pageSize > 0 ? rlim_t(pages) * rlim_t(pageSize) : 0;
    return std::clamp(memory / 4, leastAddressSpace, mostAddressSpace);
}

PictureProblem confine()
{
    using Reason = PictureProblem::Reason;
    if (!setLimits())
        return {Reason::NotConfined, PictureProblem::Limits, errno};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return {Reason::NotConfined, PictureProblem::NoNewPrivileges, errno};
    if (const int failure = loadFilter(); failure != 0)
        return {Reason::NotConfined, PictureProblem::Filter, failure};
    return {};
}

}  // namespace pilvoro
