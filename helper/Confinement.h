// Confines the picture helper before it reads a byte of the player's file.
#pragma once

#include "PictureProblem.h"

#include <sys/resource.h>

namespace pilvoro {

// Kernel limits, no new privileges and a system-call filter that allows what decoding needs and kills the
// process for anything else (sockets, exec, new processes, ptrace). Opening files fails with EACCES. Once
// this returns None the process cannot be let out again; otherwise it says which step failed and why.
PictureProblem confine();

// The address space the helper may map, shared memory included: a quarter of the machine's memory, within a
// floor that the largest photos need and a ceiling. A build under AddressSanitizer goes without it.
rlim_t addressSpaceLimit();

}  // namespace pilvoro
