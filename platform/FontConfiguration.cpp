// The desktop's font settings, read on a thread of their own while the application object opens the display.
#include "FontConfiguration.h"

#include <fontconfig/fontconfig.h>

namespace pilvoro {

FontConfigurationReading::FontConfigurationReading() : reading_([] { FcInit(); }) {}

FontConfigurationReading::~FontConfigurationReading() { wait(); }

void FontConfigurationReading::wait()
{
    if (reading_.joinable())
        reading_.join();
}

}  // namespace pilvoro
