// Fuzzes the real puzzle window on the offscreen platform: each input byte is one step of a game.
#include "Application.h"
#include "WindowDriver.h"

using namespace pilvoro;

namespace {

checks::WindowDriver* driver = nullptr;

// Every input starts from this board, a few slides from solved with tile 1 moved out of cell 1, so that
// Restart's draws can always deal it.
Board::CellArray startBoard()
{
    Board::CellArray cells{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (std::uint16_t key : {kKeyRight, kKeyRight, kKeyDown, kKeyDown, kKeyLeft})
        cells = checks::afterResult(cells, checks::expectedResult(cells, key));
    return cells;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application and the windows live for the whole run and are never destroyed: Qt's own globals are
    // gone by the time the exit handlers would destroy them. Still reachable at exit, so never a leak.
    static int argc = 1;
    static char name[] = "fuzz_window";
    static char* argv[] = {name, nullptr};
    new Application(argc, argv);
    driver = new checks::WindowDriver(*new checks::Distances);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Board::CellArray start = startBoard();
    driver->seed(1);
    driver->restartOnto(start);
    for (std::size_t i = 0; i < size; ++i)
        driver->step(data[i]);
    QCoreApplication::processEvents();
    return 0;
}
