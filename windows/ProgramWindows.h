// The program's three windows for one run: made in the program's order, given up in the reverse.
#pragma once

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include <memory>

namespace pilvoro {

class ProgramWindows {
public:
    // The splash first, which makes it the main window, then the puzzle window on a board of width × height
    // cells and the whole-picture window, both hidden; each is reachable through its global for the run.
    ProgramWindows(TForm1::Services services, int width = 3, int height = 3);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    std::unique_ptr<TForm3> splash;
    std::unique_ptr<TForm1> puzzle;
    std::unique_ptr<TForm2> wholePicture;
};

}  // namespace pilvoro
