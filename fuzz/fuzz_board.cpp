// Fuzzes the board of nine and boards of other sizes: a shuffle with draws from the input, then the input's 16-bit
// key codes, every step checked.
#include "BoardChecks.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>

using namespace pilvoro;

namespace {

const checks::Distances& distances()
{
    static const checks::Distances table;
    return table;
}

void fail(const std::string& what)
{
    std::fprintf(stderr, "invariant broken: %s\n", what.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    distances();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const bool keysOnShuffledBoard = input.ConsumeBool();
    // Half the inputs play the board of nine, whose every arrangement the distance table knows.
    const std::uint8_t sizeCode = input.ConsumeIntegral<std::uint8_t>();
    const Board solved = sizeCode < 128 ? Board{} : Board(2 + sizeCode % 7, 2 + sizeCode / 7 % 7);
    const bool nine = solved == Board{};
    const std::size_t drawCount = input.ConsumeIntegral<std::uint8_t>() % (nine ? 32 : 128);
    const std::vector<std::uint8_t> draws = input.ConsumeBytes<std::uint8_t>(drawCount);

    Board shuffled = solved;
    checks::FedDraws random(draws, 1);
    const ShuffleResult result = Shuffle(shuffled, random);
    if (nine) {
        const std::string dealt = checks::shuffleViolation(solved.Cells, result, shuffled, random.reseeds, distances());
        if (!dealt.empty())
            fail(dealt);
    } else if (!checks::holdsEachTileOnce(shuffled.Cells) || !checks::canBeSolved(shuffled.Cells, solved.height())
               || checks::isHome(shuffled.Cells) || random.reseeds != 1 || !result.cell1Redrawn) {
        fail("shuffle of " + std::to_string(solved.width()) + "x" + std::to_string(solved.height()) + " dealt " +
             shuffled.text());
    }

    // From the solved board a win is a couple of keys away; from a shuffled one the fuzzer has to find it.
    Board board = keysOnShuffledBoard ? shuffled : solved;
    while (input.remaining_bytes() >= 2) {
        const std::uint16_t key = input.ConsumeIntegral<std::uint16_t>();
        const Board::CellArray before = board.Cells;
        const KeyResult done = board.ApplyKey(key);
        if (const std::string broken = checks::keyViolation(before, key, done, board); !broken.empty())
            fail(broken);
        if (nine ? !distances().reachable(board.Cells) : !checks::canBeSolved(board.Cells, board.height()))
            fail("key " + std::to_string(key) + " left the board unsolvable: " + board.text());
    }
    return 0;
}
