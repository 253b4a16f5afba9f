// The board's moves, win test, cell geometry and compact text form.
#include "Board.h"

#include <charconv>

namespace pilvoro {

CellPlace cellPlace(int cell)
{
    return {(cell - 1) / 3, (cell - 1) % 3};
}

CellRect cellRect(int cell)
{
    const CellPlace place = cellPlace(cell);
    return {kCellWidth * place.column, kCellHeight * place.row, kCellWidth, kCellHeight};
}

KeyResult Board::ApplyKey(std::uint16_t key)
{
    const int b = blankCell();
    // n is worked out from b once, so the blank that has just moved cannot be found again.
    int n = 0;
    bool possible = false;
    switch (key) {
    case kKeyLeft:
        n = b + 3;
        possible = b <= 6;
        break;
    case kKeyUp:
        n = b + 1;
        possible = b % 3 != 0;
        break;
    case kKeyRight:
        n = b - 3;
        possible = b >= 4;
        break;
    case kKeyDown:
        n = b - 1;
        possible = b % 3 != 1;
        break;
    default:
        return {KeyResult::Kind::Nothing};
    }
    if (!possible) {
        return {KeyResult::Kind::Alert};
    }
    Cells[b] = Cells[n];
    Cells[n] = kBlankTile;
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
    for (int k = 1; k <= kCellCount; ++k) {
        if (Cells[k] != k) {
            return false;
        }
    }
    return true;
}

int Board::blankCell() const
{
    int cell = 1;
    while (cell < kCellCount && Cells[cell] != kBlankTile) {
        ++cell;
    }
    return cell;
}

std::string Board::text() const
{
    std::string out;
    for (int k = 1; k <= kCellCount; ++k) {
        if (k > 1) {
            out += ',';
        }
        out += std::to_string(Cells[k]);
    }
    return out;
}

std::optional<Board> Board::fromText(std::string_view text)
{
    Board board;
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    for (int k = 1; k <= kCellCount; ++k) {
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
    if (at != end || !isPermutation(board.Cells)) {
        return std::nullopt;
    }
    return board;
}

bool isPermutation(const Board::CellArray& cells)
{
    std::array<bool, kCellCount + 1> seen{};
    for (int k = 1; k <= kCellCount; ++k) {
        const int tile = cells[k];
        if (tile < 1 || tile > kCellCount || seen[tile]) {
            return false;
        }
        seen[tile] = true;
    }
    return true;
}

bool isSolvable(const Board::CellArray& cells)
{
    // On a board three cells wide a slide never changes the parity of the inverted pairs.
    int inversions = 0;
    for (int i = 1; i <= kCellCount; ++i) {
        for (int j = i + 1; j <= kCellCount; ++j) {
            if (cells[i] != kBlankTile && cells[j] != kBlankTile && cells[i] > cells[j]) {
                ++inversions;
            }
        }
    }
    return inversions % 2 == 0;
}

}  // namespace pilvoro
