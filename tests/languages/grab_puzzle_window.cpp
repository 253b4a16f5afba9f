// Draws the puzzle window as the program starts it, in the language of the environment, into a PNG file:
// grab_puzzle_window FILE.
#include "Application.h"
#include "Fakes.h"
#include "ProgramWindows.h"
#include "Translations.h"

#include <QLocale>

using namespace pilvoro;

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    int qtArgc = 1;
    Application application(qtArgc, argv);
    const Translations translations(QLocale::system().uiLanguages(), QStringLiteral(PILVORO_TRANSLATIONS));
    RecordingAlert alert;
    RecordingPause pause;
    RecordingBrowser browser;
    ScriptedRandom random;
    ProgramWindows windows(TForm1::Services{alert, pause, browser, random}, 3, 3);
    windows.puzzle->showForm();
    return windows.puzzle->grab().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
