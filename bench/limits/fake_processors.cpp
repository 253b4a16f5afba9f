// Loaded into the picture helper by bench/limits.sh: every question about the processors answers 64, so that the
// helper's thread caps are seen as a machine of 64 cores would see them.
#include <dlfcn.h>
#include <sched.h>
#include <sys/sysinfo.h>
#include <unistd.h>

namespace {
constexpr int processors = 64;
}

extern "C" {

int sched_getaffinity(pid_t, size_t size, cpu_set_t* set) noexcept
{
    CPU_ZERO_S(size, set);
    for (int cpu = 0; cpu < processors; ++cpu)
        CPU_SET_S(cpu, size, set);
    return 0;
}

int get_nprocs() noexcept
{
    return processors;
}

int get_nprocs_conf() noexcept
{
    return processors;
}

long sysconf(int name) noexcept
{
    if (name == _SC_NPROCESSORS_ONLN || name == _SC_NPROCESSORS_CONF)
        return processors;
    const auto real = reinterpret_cast<long (*)(int)>(dlsym(RTLD_NEXT, "sysconf"));
    return real ? real(name) : -1;
}

}  // extern "C"
