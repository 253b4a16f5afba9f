// The calls of a library the game opens only when a player's desktop has it (sounds, sound settings).
#pragma once

#include <dlfcn.h>

namespace pilvoro {

// Points call at the library's function of that name; false when the library has none.
template <typename Function>
bool findCall(void* library, Function*& call, const char* name)
{
    call = reinterpret_cast<Function*>(dlsym(library, name));
    return call != nullptr;
}

}  // namespace pilvoro
