// Feeds the board many random key codes, with shuffles and solved games along the way, checking every step.
#include "BoardChecks.h"

#include <chrono>
#include <cstdio>
#include <string>

using namespace pilvoro;

namespace {

// Ends with exit status 1, so a broken invariant is told apart from a usage error, which returns
// 2.
void fail(const std::string& what)
{
    std::fprintf(stderr, "invariant broken: %s\n", what.c_str());
    std::exit(1);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: soak_board KEYS\n");
        return 2;
    }
    const long keys = std::stol(argv[1]);
    const checks::Distances distances;
    // A fixed seed makes every run replay the same keys and shuffles.
    std::mt19937 random(20261215);
    Board board;
    // This is indexed by the integer value of KeyResult::Kind; the report reads index 2 as slides,
    // 1 as alerts and 0 as nothing.
    long counts[3] = {};
    long wins = 0;
    long shuffles = 0;

    auto shuffle = [&] {
        // A shuffle is fed 0..23 random bytes plus one more random value, so short scripts and
        // fallback draws are both exercised.
        std::vector<std::uint8_t> draws(random() % 24);
        for (auto& d : draws)
            d = static_cast<std::uint8_t>(random());
        checks::FedDraws fed(draws, random());
        const Board::CellArray before = board.Cells;
        const ShuffleResult result = Shuffle(board, fed);
        const std::string broken = checks::shuffleViolation(before, result, board, fed.reseeds, distances);
        if (!broken.empty())
            fail(broken);
        ++shuffles;
    };
    auto apply = [&](std::uint16_t key) {
        const Board::CellArray before = board.Cells;
        const KeyResult result = board.ApplyKey(key);
        if (const std::string broken = checks::keyViolation(before, key, result, board); !broken.empty())
            fail(broken);
        if (!distances.reachable(board.Cells))
            fail("key " + std::to_string(key) + " left the board unsolvable: " + board.text());
        ++counts[static_cast<int>(result.kind)];
        // A win is counted only for a slide that leaves the board solved, not for a key applied to
        // an already-solved board.
        wins += result.kind == KeyResult::Kind::Slid && board.CheckSolved();
    };
    // Mostly arrows; arrows with modifier bits above the key's own byte; the modifier keys themselves; the
    // codes next to the arrows; and any code at all.
    auto nextKey = [&]() -> std::uint16_t {
        const auto arrow = static_cast<std::uint16_t>(kKeyLeft + random() % 4);
        // Cases 0..7 give a plain arrow (half the keys); 8..9 an arrow with a nonzero high byte,
        // since << binds tighter than |; 10 codes 16..18; 11 codes 33..36 or 41..46, next to the
        // arrows; 12..15 any 16-bit value.
        switch (random() % 16) {
        case 8:
        case 9: return static_cast<std::uint16_t>(arrow | (1 + random() % 255) << 8);
        case 10: return static_cast<std::uint16_t>(16 + random() % 3);
        case 11: return static_cast<std::uint16_t>(random() % 2 ? 33 + random() % 4 : 41 + random() % 6);
        case 12:
        case 13:
        case 14:
        case 15: return static_cast<std::uint16_t>(random());
        default: return arrow;
        }
    };

    shuffle();
    const auto start = std::chrono::steady_clock::now();
    // n counts only applied keys. About one loop in 4000 reshuffles; about one in 2000 plays the
    // board to solved, stopping early once n reaches the requested count.
    for (long n = 0; n < keys;) {
        if (random() % 4000 == 0) {
            shuffle();
        } else if (random() % 2000 == 0) {
            while (!board.CheckSolved() && n < keys) {
                apply(distances.keyTowardsSolved(board.Cells));
                ++n;
            }
        } else {
            apply(nextKey());
            ++n;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The rate divides all keys by the time of the main loop, after the first shuffle.
    std::printf("board soak: %ld keys (%ld slides, %ld alerts, %ld nothing), %ld wins, %ld shuffles in %.2f s: "
                "%.0f keys/s\n",
                keys, counts[2], counts[1], counts[0], wins, shuffles, seconds, keys / seconds);
    return 0;
}
