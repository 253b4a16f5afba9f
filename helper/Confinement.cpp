// The picture helper's confinement: kernel limits, no new privileges, and a seccomp allow-list.
#include "Confinement.h"

#include "AddressSanitizer.h"

#include <seccomp.h>

#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>
#include <memory>

namespace pilvoro {

namespace {

constexpr bool addressSanitizer = builtWithAddressSanitizer;

// The largest accepted pictures need about 300 MB: a 40-megapixel 16-bit PNG, a sequential JPEG whose
// colours come in separate scans. AddressSanitizer's shadow memory cannot live under any such limit.
constexpr rlim_t memoryLimit = rlim_t(512) << 20;
// CPU seconds for all its threads together; the game gives up on it after 30 s anyway.
constexpr rlim_t cpuSeconds = 60;
// Each pool thread takes an eventfd.
constexpr rlim_t openFiles = 32;

bool limit(int resource, rlim_t amount)
{
    const rlimit value{amount, amount};
    return setrlimit(resource, &value) == 0;
}

bool setLimits()
{
    return limit(RLIMIT_CORE, 0) && limit(RLIMIT_CPU, cpuSeconds) && limit(RLIMIT_NOFILE, openFiles)
           && limit(RLIMIT_FSIZE, 0) && (addressSanitizer || limit(RLIMIT_DATA, memoryLimit));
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
          SCMP_SYS(statx), SCMP_SYS(fcntl), SCMP_SYS(close), SCMP_SYS(brk), SCMP_SYS(mmap), SCMP_SYS(munmap),
          SCMP_SYS(mremap), SCMP_SYS(mprotect), SCMP_SYS(madvise), SCMP_SYS(futex), SCMP_SYS(rt_sigaction),
          SCMP_SYS(rt_sigprocmask), SCMP_SYS(rt_sigreturn), SCMP_SYS(sigaltstack), SCMP_SYS(rseq),
          SCMP_SYS(set_robust_list), SCMP_SYS(sched_getaffinity), SCMP_SYS(sched_yield), SCMP_SYS(eventfd2),
          SCMP_SYS(getpid), SCMP_SYS(gettid), SCMP_SYS(clock_gettime), SCMP_SYS(gettimeofday),
          SCMP_SYS(nanosleep), SCMP_SYS(clock_nanosleep), SCMP_SYS(exit), SCMP_SYS(exit_group)})
        add(SCMP_ACT_ALLOW, call);
    // glibc's qsort asks how much memory the machine has before sorting a large array, as libtiff does with its
    // tables of tags; sysinfo tells nothing more than that, the load and the uptime.
    add(SCMP_ACT_ALLOW, SCMP_SYS(sysinfo));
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
