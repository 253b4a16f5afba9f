// The puzzle board: which tile lies in which cell, one slide per arrow key, and the win test.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pilvoro {

// The board a player gets without asking for a size: three columns of three cells.
inline constexpr int kCellCount = 9;
inline constexpr int kBlankTile = 9;

// The sizes a player may ask for, in cells along each side.
inline constexpr int kSmallestSide = 2;
inline constexpr int kLargestSide = 8;

// The whole picture that the cells share out between them, in pixels.
inline constexpr int kPictureWidth = 600;
inline constexpr int kPictureHeight = 450;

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

struct CellRect {
    int x;
    int y;
    int width;
    int height;
};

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
    // Indexed by cell number 1..width·height; element 0 is unused.
    using CellArray = std::vector<std::int32_t>;

    // Solved, three by three.
    Board() : Board(3, 3) {}
    // Solved, width columns of height cells; each side from kSmallestSide to kLargestSide.
    Board(int width, int height);

    CellArray Cells;

    int width() const { return width_; }
    int height() const { return height_; }
    int cellCount() const { return width_ * height_; }
    // The board of nine, which keeps its own shuffle and the window definition's cells.
    bool isThreeByThree() const { return width_ == 3 && height_ == 3; }
    // The last tile, which stands for the blank: at home in the bottom-right cell.
    int blankTile() const { return cellCount(); }

    // Cells are numbered down each column, then across: 1..height is the left column, top to bottom.
    CellPlace cellPlace(int cell) const;
    // The part of the whole picture that a cell shows; neighbouring cells may differ by a pixel.
    CellRect cellRect(int cell) const;

    // One slide into the blank, the alert when the slide is impossible, nothing for any other key.
    KeyResult ApplyKey(std::uint16_t key);

    // The arrow key whose slide moves the tile of this cell into the blank; 0 when there is none: the cell is
    // the blank, is not next to it, or is no cell.
    std::uint16_t keySliding(int cell) const;

    // True when every tile is in its home cell.
    bool CheckSolved() const;

    int blankCell() const;

    // "1,2,3,4,5,6,7,9,8": the tiles of cells 1..width·height.
    std::string text() const;
    static std::optional<Board> fromText(std::string_view text, int width = 3, int height = 3);

    friend bool operator==(const Board&, const Board&) = default;

private:
    int width_;
    int height_;
};

// Cells holds each of the board's tiles exactly once.
bool isPermutation(const Board& board);

// Whether sliding can bring the board back to solved.
bool isSolvable(const Board& board);

}  // namespace pilvoro
