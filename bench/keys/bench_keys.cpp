// Paint events per slide and the time of an arrow key, through the real puzzle window on the offscreen platform.
//
// Usage: bench_keys N [SIDE]
// On a board of SIDE×SIDE cells (3 unless given), brings the blank to the top-left cell, counts the paint events each widget gets during 40 slides, then
// sends N arrow keys (Left Left Right Right, every one a slide) through the window's real focus path.
// Under callgrind, the instructions of a run with N keys less those of a run with none are the keys' own,
// including what Qt's worker threads do for them.
#include "Application.h"
#include "Fakes.h"
#include "ProgramWindows.h"

#include <QElapsedTimer>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <map>

using namespace pilvoro;

namespace {

// With the blank in the top-left cell each of these slides a tile, and the four bring the board back.
constexpr Qt::Key kRound[] = {Qt::Key_Left, Qt::Key_Left, Qt::Key_Right, Qt::Key_Right};
constexpr int kCountedSlides = 40;

// Each key as the player's keyboard gives it, then the loop's turn, where the window repaints.
void pressKeys(QWindow* window, int count)
{
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(window, kRound[i % 4]);
        QCoreApplication::processEvents();
    }
}

struct PaintCounter : QObject {
    std::map<QString, int> paints;
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const QString name = receiver->objectName();
            ++paints[name.isEmpty() ? QString::fromLatin1(receiver->metaObject()->className()) : name];
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: bench_keys N [SIDE]\n");
        return 2;
    }
    const int keys = std::atoi(argv[1]);
    const int side = argc == 3 ? std::atoi(argv[2]) : 3;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);

    RecordingAlert alert;
    RecordingPause pause;
    RecordingBrowser browser;
    ScriptedRandom random;
    ProgramWindows windows(TForm1::Services{alert, pause, browser, random}, side, side);
    windows.splash->Timer1.switchOff();
    TForm1* const puzzle = windows.puzzle.get();
    puzzle->showForm();
    if (!QTest::qWaitForWindowActive(puzzle)) {
        std::fprintf(stderr, "bench_keys: the puzzle window did not become active\n");
        return 1;
    }
    QWindow* window = puzzle->windowHandle();

    // Right moves the blank left and Down moves it up; a dealt board is never solved on the way.
    while (puzzle->board().cellPlace(puzzle->board().blankCell()).column > 0)
        QTest::keyClick(window, Qt::Key_Right);
    while (puzzle->board().cellPlace(puzzle->board().blankCell()).row > 0)
        QTest::keyClick(window, Qt::Key_Down);
    QCoreApplication::processEvents();
    pressKeys(window, 4);

    PaintCounter counter;
    application.installEventFilter(&counter);
    pressKeys(window, kCountedSlides);
    application.removeEventFilter(&counter);
    std::printf("paint events per slide, by widget:\n");
    int total = 0;
    for (const auto& [name, count] : counter.paints) {
        std::printf("  %-16s %6.2f\n", qPrintable(name), double(count) / kCountedSlides);
        total += count;
    }
    std::printf("  %-16s %6.2f\n", "all", double(total) / kCountedSlides);

    alert.sounds.clear();
    QElapsedTimer timer;
    timer.start();
    pressKeys(window, keys);
    const double microseconds = timer.nsecsElapsed() / 1000.0;
    // An arrow key that slides nothing sounds the alert: none should.
    std::printf("board=%dx%d keys=%d us_per_key=%.1f alerts=%zu\n", side, side, keys, keys ? microseconds / keys : 0.0, alert.sounds.size());
    return 0;
}
