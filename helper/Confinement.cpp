// The picture helper's confinement: kernel limits, no new privileges, and a seccomp allow-list.
#include "Confinement.h"

#include "AddressSanitizer.h"
#include "PictureAnswer.h"

#include <seccomp.h>

#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <initializer_list>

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

using Calls = std::initializer_list<const char*>;

// What glibc, the C++ runtime, Qt's image code and the decoders call while a picture is read, allowed whatever
// their arguments, by what each is for. A machine with 32-bit words has calls of its own for the same work (and,
// with a 64-bit time, yet others); a name a machine has no call for is left out there.
const Calls memory = {"brk", "mmap", "mmap2", "munmap", "mremap", "mprotect", "madvise"};
const Calls filesAlreadyOpen = {"read", "pread64", "readv", "lseek", "_llseek", "fstat", "fstat64", "newfstatat",
                                "fstatat64", "statx", "fcntl", "fcntl64", "close"};
const Calls clocks = {"clock_gettime", "clock_gettime64", "gettimeofday", "nanosleep", "clock_nanosleep",
                      "clock_nanosleep_time64"};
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
