// The desktop's font settings, read on a thread of their own while the application object opens the display.
#pragma once

#include <thread>

namespace pilvoro {

// The puzzle window's text field lays out its text as it is made, before the splash can show, and that first
// text makes fontconfig read some ninety settings files: as long as opening the display takes. Made before the
// application object, so that both happen at once; wait() before the first window is made, so that Qt finds the
// settings read rather than reading them a second time.
class FontConfigurationReading {
public:
    FontConfigurationReading();
    ~FontConfigurationReading();
    FontConfigurationReading(const FontConfigurationReading&) = delete;
    FontConfigurationReading& operator=(const FontConfigurationReading&) = delete;

    void wait();

private:
    std::thread reading_;
};

}  // namespace pilvoro
