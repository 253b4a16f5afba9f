// Plays the real puzzle window for many random keys on the offscreen platform and shows how its memory holds.
#include "Application.h"
#include "WindowDriver.h"

#include <chrono>
#include <cstring>
#include <fstream>
#include <string>

using namespace pilvoro;

namespace {

long residentKb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || (argc == 3 && std::strcmp(argv[2], "--no-rss-bound") != 0) || argc > 3) {
        std::fprintf(stderr, "usage: soak_window KEYS [--no-rss-bound]\n");
        return 2;
    }
    const long keys = std::stol(argv[1]);
    // Under a sanitizer or valgrind the resident size says nothing about the program's own memory.
    const bool rssBound = argc == 2;
    Application application(argc, argv);

    const checks::Distances distances;
    checks::WindowDriver driver(distances);
    constexpr std::uint32_t seed = 20261215;
    driver.seed(seed);
    std::mt19937 choices(seed);
    auto play = [&] {
        driver.step(static_cast<std::uint8_t>(choices()));
        if (driver.counts().steps % 256 == 0)
            QCoreApplication::processEvents();
    };

    // Every picture drawn and every path taken once, so that what the window keeps for good is in place.
    // The allocator serves the first screen grab from fresh mappings and later ones from its heap, so grab
    // twice before measuring.
    while (driver.counts().wins < 1 || driver.counts().restarts < 1 || driver.counts().keys < 1000)
        play();
    driver.checkScreen();
    driver.checkScreen();
    const long rssBefore = residentKb();
    const checks::WindowCounts warmUp = driver.counts();

    const auto start = std::chrono::steady_clock::now();
    while (driver.counts().keys - warmUp.keys < keys) {
        play();
        if (driver.counts().steps % 10000 == 0)
            driver.checkScreen();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    driver.checkScreen();
    const long rssAfter = residentKb();

    const checks::WindowCounts& c = driver.counts();
    std::printf("window soak: %ld keys (%ld slides, %ld alerts), %ld wins, %ld restarts in %.1f s: %.0f keys/s\n",
                c.keys - warmUp.keys, c.slides - warmUp.slides, c.alerts - warmUp.alerts, c.wins - warmUp.wins,
                c.restarts - warmUp.restarts, seconds, (c.keys - warmUp.keys) / seconds);
    std::printf("window soak: RSS before %ld kB, after %ld kB, growth %ld kB%s\n", rssBefore, rssAfter,
                rssAfter - rssBefore, rssBound ? " (bound 1024 kB)" : " (not bounded here)");
    if (rssBound && rssAfter > rssBefore + 1024) {
        std::fprintf(stderr, "window soak: resident memory grew by more than 1 MB\n");
        return 1;
    }
    return 0;
}
