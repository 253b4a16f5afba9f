// The random placement of the tiles that starts every game.
#pragma once

#include "Board.h"

namespace pilvoro {

// Where the shuffle's random numbers come from; tests script the draws.
class RandomDraws {
public:
    virtual ~RandomDraws() = default;
    virtual void reseedFromClock() = 0;
    // A uniform integer in 0..n-1.
    virtual int below(int n) = 0;
};

// The controls' states once a shuffle has run: the window applies them.
struct ControlStates {
    bool startButtonEnabled;
    bool restartEnabled;
    bool wholePictureEnabled;
    bool focusToKeyField;

    friend bool operator==(const ControlStates&, const ControlStates&) = default;
};

struct ShuffleResult {
    // Cell 1 was given a new tile and must be redrawn; every other cell is always redrawn.
    bool cell1Redrawn;
    ControlStates controls;
};

ShuffleResult Shuffle(Board& board, RandomDraws& random);

}  // namespace pilvoro
