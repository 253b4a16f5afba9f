// The picture helper's work: confine itself, then turn the player's file on its standard input into an answer
// on its standard output.
#pragma once

#include <functional>

namespace pilvoro {

// parentArgument: the game's process id, as the game passed it. confined, when given, runs once the helper is
// confined and before it reads the file (tests make the helper misbehave there). Returns the exit status.
int runPictureHelper(const char* parentArgument, const std::function<void()>& confined = {});

}  // namespace pilvoro
