// The puzzle board: which tile lies in which cell, one slide per arrow key, and the win test.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pilvoro {

// Cells are numbered down each column, then across: 1 2 3 is the left column, top to bottom.
inline constexpr int kCellCount = 9;
inline constexpr int kBlankTile = 9;
inline constexpr int kCellWidth = 200;
inline constexpr int kCellHeight = 150;

// Virtual-key codes of the arrow keys.
inline constexpr std::uint16_t kKeyLeft = 37;
inline constexpr std::uint16_t kKeyUp = 38;
inline constexpr std::uint16_t kKeyRight = 39;
inline constexpr std::uint16_t kKeyDown = 40;

// The alert value sounded when a slide is impossible.
inline constexpr unsigned kImpossibleSlideAlert = 200;

struct CellPlace {
    int column;
    int row;
};
CellPlace cellPlace(int cell);

struct CellRect {
    int x;
    int y;
    int width;
    int height;
};
CellRect cellRect(int cell);

// What one key did, so that the window can copy the two cell pictures that changed.
struct KeyResult {
    enum class Kind { Nothing, Alert, Slid };
    Kind kind = Kind::Nothing;
    int from = 0;  // cell n: the sliding tile's cell, which shows the blank afterwards
    int into = 0;  // cell b: the blank's cell, which takes the picture of cell n

    friend bool operator==(const KeyResult&, const KeyResult&) = default;
};

class Board {
public:
    // Indexed by cell number 1..9; element 0 is unused.
    using CellArray = std::array<std::int32_t, kCellCount + 1>;

    CellArray Cells{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

    // One slide into the blank, the alert when the slide is impossible, nothing for any other key.
    KeyResult ApplyKey(std::uint16_t key);

    // The arrow key whose slide moves the tile of this cell into the blank; 0 when there is none: the cell is
    // the blank, is not next to it, or is no cell.
    std::uint16_t keySliding(int cell) const;

    // True when every tile is in its home cell.
    bool CheckSolved() const;

    int blankCell() const;

    // "1,2,3,4,5,6,7,9,8": the tiles of cells 1..9.
    std::string text() const;
    static std::optional<Board> fromText(std::string_view text);

    friend bool operator==(const Board&, const Board&) = default;
};

// Cells holds each of 1..9 exactly once.
bool isPermutation(const Board::CellArray& cells);

// Whether sliding can bring the board back to solved: an even number of inverted pairs among tiles 1..8,
// reading cells 1..9 and skipping the blank.
bool isSolvable(const Board::CellArray& cells);

}  // namespace pilvoro
