// The board's invariants, worked out on the grid independently of Board, for soaks and fuzzers.
#pragma once

#include "Board.h"
#include "Shuffle.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace pilvoro::checks {

// The blank is the last tile, whatever the board's size.
inline int blankOf(const Board::CellArray& cells)
{
    const auto blankTile = static_cast<std::int32_t>(cells.size() - 1);
    return static_cast<int>(std::find(cells.begin() + 1, cells.end(), blankTile) - cells.begin());
}

// What a key must do: the tile beside the blank, on the side the arrow points away from, slides into it. The
// cells are columns of height cells each.
inline KeyResult expectedResult(const Board::CellArray& cells, std::uint16_t key, int height = 3)
{
    const int width = static_cast<int>(cells.size() - 1) / height;
    int dColumn = 0;
    int dRow = 0;
    switch (key) {
    case kKeyLeft: dColumn = 1; break;
    case kKeyUp: dRow = 1; break;
    case kKeyRight: dColumn = -1; break;
    case kKeyDown: dRow = -1; break;
    default: return {KeyResult::Kind::Nothing};
    }
    const int blank = blankOf(cells);
    const int column = (blank - 1) / height + dColumn;
    const int row = (blank - 1) % height + dRow;
    if (column < 0 || column >= width || row < 0 || row >= height)
        return {KeyResult::Kind::Alert};
    return {KeyResult::Kind::Slid, column * height + row + 1, blank};
}

inline Board::CellArray afterResult(Board::CellArray cells, const KeyResult& result)
{
    if (result.kind == KeyResult::Kind::Slid)
        std::swap(cells[static_cast<std::size_t>(result.from)], cells[static_cast<std::size_t>(result.into)]);
    return cells;
}

inline bool holdsEachTileOnce(const Board::CellArray& cells)
{
    if (cells.empty() || cells[0] != 0)
        return false;
    std::vector<std::int32_t> sorted(cells.begin() + 1, cells.end());
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t k = 0; k < sorted.size(); ++k)
        if (sorted[k] != static_cast<std::int32_t>(k + 1))
            return false;
    return true;
}

inline bool isHome(const Board::CellArray& cells)
{
    for (std::size_t k = 1; k < cells.size(); ++k)
        if (cells[k] != static_cast<std::int32_t>(k))
            return false;
    return true;
}

inline std::string textOf(const Board::CellArray& cells)
{
    std::string text;
    for (std::size_t k = 1; k < cells.size(); ++k)
        text += (k > 1 ? "," : "") + std::to_string(cells[k]);
    return text;
}

inline const char* kindName(KeyResult::Kind kind)
{
    switch (kind) {
    case KeyResult::Kind::Nothing: return "nothing";
    case KeyResult::Kind::Alert: return "alert";
    case KeyResult::Kind::Slid: return "slid";
    }
    return "?";
}

// Whether a board of columns of height cells can be solved, judged with the grid's own slides: the blank walked
// to its home corner, the other tiles must then be an even permutation.
inline bool canBeSolved(Board::CellArray cells, int height)
{
    for (const std::uint16_t key : {kKeyLeft, kKeyUp})
        for (KeyResult slide = expectedResult(cells, key, height); slide.kind == KeyResult::Kind::Slid;
             slide = expectedResult(cells, key, height))
            cells = afterResult(cells, slide);
    int inversions = 0;
    for (std::size_t i = 1; i + 1 < cells.size(); ++i)
        for (std::size_t j = i + 1; j + 1 < cells.size(); ++j)
            inversions += cells[i] > cells[j] ? 1 : 0;
    return inversions % 2 == 0;
}

// Empty when the key did what it must; otherwise what went wrong.
inline std::string keyViolation(const Board::CellArray& before, std::uint16_t key, const KeyResult& result,
                                const Board& after)
{
    const KeyResult expected = expectedResult(before, key, after.height());
    const std::string where = "key " + std::to_string(key) + " on " + textOf(before) + ": ";
    if (!holdsEachTileOnce(after.Cells))
        return where + "cells " + textOf(after.Cells) + " do not hold each tile once";
    if (!(result == expected))
        return where + "result " + kindName(result.kind) + " " + std::to_string(result.from) + "->" +
            std::to_string(result.into) + ", expected " + kindName(expected.kind) + " " +
            std::to_string(expected.from) + "->" + std::to_string(expected.into);
    if (after.Cells != afterResult(before, expected))
        return where + "cells became " + textOf(after.Cells);
    if (after.CheckSolved() != isHome(after.Cells))
        return where + "CheckSolved says " + (after.CheckSolved() ? "solved" : "unsolved") + " for " +
            textOf(after.Cells);
    return {};
}

// Every board that slides can reach, and how many slides each lies from solved, found by a search from the
// solved board. A board is numbered by its rank among the permutations of 1..9.
class Distances {
public:
    static constexpr int kUnreachable = -1;

    Distances() : distance_(kPermutations, kUnreachable)
    {
        Board::CellArray solved{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        std::vector<Board::CellArray> frontier{solved};
        distance_[rank(solved)] = 0;
        for (int d = 1; !frontier.empty(); ++d) {
            std::vector<Board::CellArray> next;
            for (const auto& cells : frontier) {
                for (std::uint16_t key = kKeyLeft; key <= kKeyDown; ++key) {
                    const Board::CellArray moved = afterResult(cells, expectedResult(cells, key));
                    int& seen = distance_[rank(moved)];
                    if (seen == kUnreachable) {
                        seen = d;
                        next.push_back(moved);
                    }
                }
            }
            frontier = std::move(next);
        }
    }

    int of(const Board::CellArray& cells) const { return distance_[rank(cells)]; }
    bool reachable(const Board::CellArray& cells) const { return of(cells) != kUnreachable; }

    // An arrow that brings the board one slide closer to solved; the board must be reachable and unsolved.
    std::uint16_t keyTowardsSolved(const Board::CellArray& cells) const
    {
        const int here = of(cells);
        for (std::uint16_t key = kKeyLeft; key <= kKeyDown; ++key)
            if (of(afterResult(cells, expectedResult(cells, key))) == here - 1)
                return key;
        return 0;
    }

private:
    static constexpr std::size_t kPermutations = 362880;

    static std::size_t rank(const Board::CellArray& cells)
    {
        std::size_t r = 0;
        for (int i = 1; i <= kCellCount; ++i) {
            int smallerAfter = 0;
            for (int j = i + 1; j <= kCellCount; ++j)
                smallerAfter += cells[static_cast<std::size_t>(j)] < cells[static_cast<std::size_t>(i)];
            r = r * static_cast<std::size_t>(kCellCount - i + 1) + static_cast<std::size_t>(smallerAfter);
        }
        return r;
    }

    std::vector<int> distance_;
};

// Draws taken from the given bytes first, then from a fixed-seed generator, so that a shuffle always ends.
class FedDraws final : public RandomDraws {
public:
    FedDraws(std::span<const std::uint8_t> bytes, std::uint32_t seed) : bytes_(bytes), generator_(seed) {}

    int reseeds = 0;

    void reseedFromClock() override { ++reseeds; }
    int below(int n) override
    {
        if (bytes_.empty())
            return std::uniform_int_distribution<int>(0, n - 1)(generator_);
        const int r = bytes_.front() % n;
        bytes_ = bytes_.subspan(1);
        return r;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::mt19937 generator_;
};

// Empty when a shuffle dealt a game the player can finish and left the controls ready to play.
inline std::string shuffleViolation(const Board::CellArray& before, const ShuffleResult& result, const Board& after,
                                    int reseeds, const Distances& distances)
{
    const std::string where = "shuffle from " + textOf(before) + " to " + textOf(after.Cells) + ": ";
    if (!holdsEachTileOnce(after.Cells))
        return where + "cells do not hold each tile once";
    if (!distances.reachable(after.Cells))
        return where + "cannot be solved";
    if (isHome(after.Cells))
        return where + "already solved";
    if (reseeds != 1)
        return where + "reseeded " + std::to_string(reseeds) + " times";
    if (!result.cell1Redrawn && after.Cells[1] != before[1])
        return where + "cell 1 changed but is not redrawn";
    if (!(result.controls == ControlStates{false, true, true, true}))
        return where + "controls not in their playing states";
    return {};
}

}  // namespace pilvoro::checks
