// Fuzzes the board: a shuffle with draws from the input, then the input's 16-bit key codes, every step checked.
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
    const std::size_t drawCount = input.ConsumeIntegral<std::uint8_t>() % 32;
    const std::vector<std::uint8_t> draws = input.ConsumeBytes<std::uint8_t>(drawCount);

    Board shuffled;
    checks::FedDraws random(draws, 1);
    const ShuffleResult result = Shuffle(shuffled, random);
    const std::string dealt = checks::shuffleViolation(Board{}.Cells, result, shuffled, random.reseeds, distances());
    if (!dealt.empty())
        fail(dealt);

    // From the solved board a win is a couple of keys away; from a shuffled one the fuzzer has to find it.
    Board board = keysOnShuffledBoard ? shuffled : Board{};
    while (input.remaining_bytes() >= 2) {
        const std::uint16_t key = input.ConsumeIntegral<std::uint16_t>();
        const Board::CellArray before = board.Cells;
        const KeyResult done = board.ApplyKey(key);
        if (const std::string broken = checks::keyViolation(before, key, done, board); !broken.empty())
            fail(broken);
        if (!distances().reachable(board.Cells))
            fail("key " + std::to_string(key) + " left the board unsolvable: " + board.text());
    }
    return 0;
}
