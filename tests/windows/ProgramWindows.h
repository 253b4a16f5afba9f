// The program's three windows, made in its order with recording services and given up in its order.
#pragma once

#include "Application.h"
#include "Fakes.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include <memory>
#include <utility>

namespace pilvoro {

struct ProgramWindows {
    RecordingAlert alert;
    RecordingPause pause;
    RecordingBrowser browser;
    ScriptedRandom random;
    std::unique_ptr<TForm3> splash;
    std::unique_ptr<TForm1> puzzle;
    std::unique_ptr<TForm2> wholePicture;

    explicit ProgramWindows(QString pictureHelper = QStringLiteral(PILVORO_PICTURE_HELPER), int width = 3, int height = 3)
    {
        splash.reset(Form3 = Application::createForm<TForm3>());
        puzzle.reset(Form1 = Application::createForm<TForm1>(
                         TForm1::Services{alert, pause, browser, random, std::move(pictureHelper)}, width, height));
        wholePicture.reset(Form2 = Application::createForm<TForm2>());
        // The test ticks the splash itself.
        splash->Timer1.switchOff();
    }
    ~ProgramWindows()
    {
        // The reader is given up with the puzzle window.
        wholePicture.reset();
        puzzle.reset();
        splash.reset();
        Form1 = nullptr;
        Form2 = nullptr;
        Form3 = nullptr;
    }
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;
};

}  // namespace pilvoro
