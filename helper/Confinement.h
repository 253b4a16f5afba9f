// Confines the picture helper before it reads a byte of the player's file.
#pragma once

#include "PictureProblem.h"

namespace pilvoro {

// Kernel limits, no new privileges and a system-call filter that allows what decoding needs and kills the
// process for anything else (sockets, exec, new processes, ptrace). Opening files fails with EACCES. Once
// this returns None the process cannot be let out again; otherwise it says which step failed and why.
PictureProblem confine();

}  // namespace pilvoro
