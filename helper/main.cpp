// pilvoro-picture: reads one player's picture for the game, confined; see PictureHelper.h.
#include "AddressSanitizer.h"
#include "PictureHelper.h"

#include <unistd.h>

int main(int argc, char** argv)
{
    const int status = pilvoro::runPictureHelper(argc == 2 ? argv[1] : nullptr);
    // Nothing is left to tidy that the kernel does not take back, and tidying could ask the filter for more.
    _exit(status);
}

#ifdef PILVORO_ADDRESS_SANITIZER
// The helper ends with _exit, before any leak report could run; and it starts with no environment, so the
// sanitizer's settings are given here.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0:abort_on_error=1";
}
#endif
