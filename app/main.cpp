// Start-up: the command line, the splash, puzzle and whole-picture windows, created in that order, then the
// message loop.
#include "Application.h"
#include "CommandLine.h"
#include "DesktopServices.h"
#include "DisplayFailure.h"
#include "DisplayPlatform.h"
#include "ErrorMessages.h"
#include "ProgramWindows.h"
#include "SystemAlert.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdio>
#include <exception>
#include <optional>

using namespace pilvoro;

namespace {
// Help, the version or a mistake, in the player's language: the words need an application object, which needs
// no display, so the command line is read again once one is there.
int answer(int argc, char** argv)
{
    int coreArgc = 1;
    const QCoreApplication words(coreArgc, argv);
    const Translations translations(QLocale::system().uiLanguages(), Translations::folder());
    const CommandLine command = readCommandLine(argc, argv);
    std::fputs(qPrintable(command.text), *command.exitStatus == 0 ? stdout : stderr);
    return *command.exitStatus;
}
}  // namespace

int main(int argc, char** argv)
{
    const CommandLine command = readCommandLine(argc, argv);
    if (command.exitStatus)
        return answer(argc, argv);
    preferXOnWayland();
    // The arguments are ours alone: a picture named "-reverse" must not reach Qt as its option.
    int qtArgc = 1;
    DisplayFailureReport displayFailure;
    Application application(qtArgc, argv);
    displayFailure.release();
    const Translations translations(QLocale::system().uiLanguages(), Translations::folder());

    SystemAlert alert;
    ThreadPause pause;
    BrowserOpener browser;
    ClockSeededRandom random;

    std::optional<ProgramWindows> windows;
    try {
        windows.emplace(TForm1::Services{alert, pause, browser, random}, command.width, command.height);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pilvoro: %s\n", error.what());
        ErrorMessages::show(QString::fromUtf8(error.what()));
        return 1;
    }

    // Read while the splash shows.
    if (!command.picture.isEmpty())
        Form1->openPicture(command.picture);
    Form3->showForm();
    return Application::exec();
}
