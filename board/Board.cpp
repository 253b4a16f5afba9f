// The board's moves, win test, cell geometry and compact text form.
#include "Board.h"

#include <charconv>
#include <numeric>
#include <stdexcept>

namespace pilvoro {

namespace {
// The boundary before column or row i of n that share out length pixels; halves round up.
int boundary(int i, int n, int length)
{
    return (2 * i * length + n) / (2 * n);
}
}  // namespace

Board::Board(int width, int height) : width_(width), height_(height)
{
    if (width < kSmallestSide || width > kLargestSide || height < kSmallestSide || height > kLargestSide)
        throw std::invalid_argument("no board of " + std::to_string(width) + "x" + std::to_string(height) + " cells");
    Cells.resize(static_cast<std::size_t>(cellCount()) + 1);
    std::iota(Cells.begin(), Cells.end(), 0);
}

CellPlace Board::cellPlace(int cell) const
{
    return {(cell - 1) / height_, (cell - 1) % height_};
}

CellRect Board::cellRect(int cell) const
{
    const CellPlace place = cellPlace(cell);
    const int left = boundary(place.column, width_, kPictureWidth);
    const int top = boundary(place.row, height_, kPictureHeight);
    return {left, top, boundary(place.column + 1, width_, kPictureWidth) - left,
            boundary(place.row + 1, height_, kPictureHeight) - top};
}

KeyResult Board::ApplyKey(std::uint16_t key)
{
    const int b = blankCell();
    const CellPlace blank = cellPlace(b);
    // n is worked out from b once, so the blank that has just moved cannot be found again.
    int n = 0;
    bool possible = false;
    switch (key) {
    case kKeyLeft:
        n = b + height_;
        possible = blank.column < width_ - 1;
        break;
    case kKeyUp:
        n = b + 1;
        possible = blank.row < height_ - 1;
        break;
    case kKeyRight:
        n = b - height_;
        possible = blank.column > 0;
        break;
    case kKeyDown:
        n = b - 1;
        possible = blank.row > 0;
        break;
    default:
        return {KeyResult::Kind::Nothing};
    }
    if (!possible) {
        return {KeyResult::Kind::Alert};
    }
    Cells[b] = Cells[n];
    Cells[n] = blankTile();
    return {KeyResult::Kind::Slid, n, b};
}

std::uint16_t Board::keySliding(int cell) const
{
    // Asked of the moves themselves, so a press and a key can never disagree about which tile slides.
    for (const std::uint16_t key : {kKeyLeft, kKeyUp, kKeyRight, kKeyDown}) {
        Board after = *this;
        const KeyResult result = after.ApplyKey(key);
        if (result.kind == KeyResult::Kind::Slid && result.from == cell) {
            return key;
        }
    }
    return 0;
}

bool Board::CheckSolved() const
{
    for (int k = 1; k <= cellCount(); ++k) {
        if (Cells[k] != k) {
            return false;
        }
    }
    return true;
}

int Board::blankCell() const
{
    int cell = 1;
    while (cell < cellCount() && Cells[cell] != blankTile()) {
        ++cell;
    }
    return cell;
}

std::string Board::text() const
{
    std::string out;
    for (int k = 1; k <= cellCount(); ++k) {
        if (k > 1) {
            out += ',';
        }
        out += std::to_string(Cells[k]);
    }
    return out;
}

std::optional<Board> Board::fromText(std::string_view text, int width, int height)
{
    Board board(width, height);
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    for (int k = 1; k <= board.cellCount(); ++k) {
        if (k > 1) {
            if (at == end || *at != ',') {
                return std::nullopt;
            }
            ++at;
        }
        const auto [next, error] = std::from_chars(at, end, board.Cells[k]);
        if (error != std::errc{}) {
            return std::nullopt;
        }
        at = next;
    }
    if (at != end || !isPermutation(board)) {
        return std::nullopt;
    }
    return board;
}

bool isPermutation(const Board& board)
{
    const int count = board.cellCount();
    if (board.Cells.size() != static_cast<std::size_t>(count) + 1)
        return false;
    std::vector<bool> seen(static_cast<std::size_t>(count) + 1);
    for (int k = 1; k <= count; ++k) {
        const int tile = board.Cells[k];
        if (tile < 1 || tile > count || seen[tile]) {
            return false;
        }
        seen[tile] = true;
    }
    return true;
}

bool isSolvable(const Board& board)
{
    // A slide swaps the blank with a neighbour: one transposition of the tiles, the blank counted among them,
    // and one step of the blank. So the two parities below change together, and agree on the solved board.
    const int count = board.cellCount();
    std::vector<bool> visited(static_cast<std::size_t>(count) + 1);
    int transpositions = 0;
    for (int k = 1; k <= count; ++k) {
        int length = 0;
        for (int cell = k; !visited[cell]; cell = board.Cells[cell]) {
            visited[cell] = true;
            ++length;
        }
        if (length > 0)
            transpositions += length - 1;
    }
    const CellPlace blank = board.cellPlace(board.blankCell());
    const int blankSteps = (board.width() - 1 - blank.column) + (board.height() - 1 - blank.row);
    return transpositions % 2 == blankSteps % 2;
}

}  // namespace pilvoro
