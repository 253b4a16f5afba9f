// The program's three windows with recording services, the splash's ticks left to the test.
#pragma once

#include "Fakes.h"
#include "ProgramWindows.h"

#include <chrono>
#include <utility>

namespace pilvoro {

struct RecordingServices {
    RecordingAlert alert;
    RecordingPause pause;
    RecordingBrowser browser;
    ScriptedRandom random;
};

// The services come first, so that they outlive the windows that use them.
struct TestWindows : RecordingServices, ProgramWindows {
    explicit TestWindows(QString pictureHelper = QStringLiteral(PILVORO_PICTURE_HELPERS), int width = 3, int height = 3)
        : ProgramWindows(TForm1::Services{alert, pause, browser, random, std::move(pictureHelper)}, width, height)
    {
        // The test drives the ticks. The timer still switches on and off as the program's does, but never ticks
        // by itself: on a slow machine a picture read outlasting four real seconds would end the splash mid-test.
        splash->Timer1.setInterval(std::chrono::hours(24));
        splash->Timer1.switchOff();
    }
};

}  // namespace pilvoro
