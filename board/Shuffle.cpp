// The random placement of the tiles, drawn again until it is a game the player can finish.
#include "Shuffle.h"

#include <algorithm>

namespace pilvoro {

namespace {

// Returns whether cell 1 was given a tile: one draw in nine leaves it the tile it holds.
bool placeTiles(Board::CellArray& cells, RandomDraws& random)
{
    bool cell1Assigned = false;
    const int first = random.below(9) + 2;
    if (first <= kBlankTile) {
        cells[1] = first;
        cell1Assigned = true;
    }
    for (int k = 2; k <= kCellCount; ++k) {
        // A tile already in cells 1..k-1, cell 1 included, means another draw for cell k.
        const auto placedBegin = cells.begin() + 1;
        const auto placedEnd = cells.begin() + k;
        do {
            cells[k] = random.below(9) + 1;
        } while (std::find(placedBegin, placedEnd, cells[k]) != placedEnd);
    }
    return cell1Assigned;
}

}  // namespace

ShuffleResult Shuffle(Board& board, RandomDraws& random)
{
    // Reseeded once only: a second clock seed in the same millisecond would repeat the same board forever.
    random.reseedFromClock();
    bool cell1Redrawn = false;
    do {
        cell1Redrawn = placeTiles(board.Cells, random) || cell1Redrawn;
    } while (!isSolvable(board.Cells) || board.CheckSolved());
    return {cell1Redrawn, ControlStates{false, true, true, true}};
}

}  // namespace pilvoro
