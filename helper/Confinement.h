// Confines the picture helper before it reads a byte of the player's file.
#pragma once

#include "PictureProblem.h"

#include <cstdint>
#include <memory>

namespace pilvoro {

// Kernel limits, no new privileges and a system-call filter that allows what decoding needs and kills the
// process for what it must never do (sockets, exec, new processes, ptrace). Opening files fails with EACCES.
// Any other call ends the helper with an answer that gives the call's number. Once this returns None the
// process cannot be let out again; otherwise it says which step failed and why.
PictureProblem confine();

struct FilterRelease {
    void operator()(void* filter) const;
};
using Filter = std::unique_ptr<void, FilterRelease>;

// The filter confine() loads, built for a machine of the given libseccomp architecture (SCMP_ARCH_*), which
// need not be this one; not loaded. Empty, with failure set to an errno, if it cannot be built.
Filter systemCallFilter(uint32_t architecture, int& failure);

}  // namespace pilvoro
