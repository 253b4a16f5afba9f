// The random placement of the tiles, drawn again until it is a game the player can finish.
#include "Shuffle.h"

#include <algorithm>
#include <utility>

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

// Any size but three by three: every tile drawn at once, each arrangement as likely as any other. Half of them
// cannot be solved; swapping two tiles that are not the blank, in cells chosen by the blank's cell alone, pairs
// each of those with one that can, so every solvable arrangement stays equally likely.
void dealTiles(Board& board, RandomDraws& random)
{
    Board::CellArray& cells = board.Cells;
    for (int k = board.cellCount(); k > 1; --k)
        std::swap(cells[k], cells[random.below(k) + 1]);
    if (!isSolvable(board)) {
        const int last = board.cellCount();
        if (board.blankCell() > 2)
            std::swap(cells[1], cells[2]);
        else
            std::swap(cells[last - 1], cells[last]);
    }
}

}  // namespace

ShuffleResult Shuffle(Board& board, RandomDraws& random)
{
    // Reseeded once only: a second clock seed in the same millisecond would repeat the same board forever.
    random.reseedFromClock();
    if (!board.isThreeByThree()) {
        do {
            dealTiles(board, random);
        } while (board.CheckSolved());
        return {true, ControlStates{false, true, true, true}};
    }
    bool cell1Redrawn = false;
    do {
        cell1Redrawn = placeTiles(board.Cells, random) || cell1Redrawn;
    } while (!isSolvable(board) || board.CheckSolved());
    return {cell1Redrawn, ControlStates{false, true, true, true}};
}

}  // namespace pilvoro
