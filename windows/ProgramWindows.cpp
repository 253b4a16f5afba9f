// The program's three windows for one run: made in the program's order, given up in the reverse.
#include "ProgramWindows.h"

#include "Application.h"

namespace pilvoro {

ProgramWindows::ProgramWindows(TForm1::Services services, int width, int height)
    : splash(Form3 = Application::createForm<TForm3>()),
      puzzle(Form1 = Application::createForm<TForm1>(services, width, height)),
      wholePicture(Form2 = Application::createForm<TForm2>())
{
}

ProgramWindows::~ProgramWindows()
{
    // Each global stays good until every window is gone: a window going may still reach another.
    wholePicture.reset();
    puzzle.reset();
    splash.reset();
    Form2 = nullptr;
    Form1 = nullptr;
    Form3 = nullptr;
}

}  // namespace pilvoro
