// The boards that the arrow keys reach from the solved board, found by a breadth-first search.
#pragma once

#include "Board.h"

#include <deque>
#include <set>

namespace pilvoro {

inline std::set<Board::CellArray> reachableFromSolved(int width, int height)
{
    const Board solved(width, height);
    std::set<Board::CellArray> seen{solved.Cells};
    std::deque<Board> pending{solved};
    while (!pending.empty()) {
        const Board board = pending.front();
        pending.pop_front();
        for (const std::uint16_t key : {kKeyLeft, kKeyUp, kKeyRight, kKeyDown}) {
            Board next = board;
            if (next.ApplyKey(key).kind == KeyResult::Kind::Slid && seen.insert(next.Cells).second)
                pending.push_back(next);
        }
    }
    return seen;
}

}  // namespace pilvoro
