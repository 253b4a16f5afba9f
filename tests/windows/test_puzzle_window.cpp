// The puzzle and whole-picture windows, driven through the real focus path on the offscreen platform.
#include "Application.h"
#include "CodeClick.h"
#include "ErrorMessages.h"
#include "Fakes.h"
#include "PixelDifference.h"
#include "KeyField.h"
#include "MouseControls.h"
#include "PictureControl.h"
#include "ProgramWindows.h"
#include "SlowMachine.h"
#include "TextColor.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include <QIcon>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <optional>
#include <stdexcept>

using namespace pilvoro;

namespace {

// A press on a cell, at a point in it; at its centre when the point is null.
struct CellPress {
    // The cell number, 1 to 9, as in the Image names.
    int cell;
    // A point in the cell's own coordinates. The null point (0, 0) stands for the centre, so a
    // press on the cell's top-left pixel cannot be asked for.
    QPoint at;
};

// What the blank cell should show: a white image of the given size.
QImage white(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(Qt::white);
    return image;
}

}  // namespace

// Registers the list type so that QTest can hold it in a data column.
Q_DECLARE_METATYPE(QList<CellPress>)

class PuzzleWindowTest : public QObject {
    Q_OBJECT

    RecordingAlert alert;
    // pauses records each requested pause; whilePaused runs during a pause, when the tests look at
    // the screen.
    RecordingPause pause;
    RecordingBrowser browser;
    // Hands out queued draws in order. reseeds counts reseeds, and onReseed runs at each one.
    ScriptedRandom random;
    QStringList errors;
    // Made once in initTestCase and shared by every test, so each test sets its own board through
    // restartWith instead of assuming a fresh one.
    std::optional<ProgramWindows> windows;

    template <class T>
    T& control(const char* name) const
    {
        // Finds a puzzle-window control of type T by its object name.
        auto* found = windows->puzzle->findChild<T*>(QString::fromLatin1(name));
        Q_ASSERT(found);
        return *found;
    }
    PictureControl& cell(int k) const
    {
        // Builds the name Image1 to Image9 for control.
        return control<PictureControl>(QStringLiteral("Image%1").arg(k).toLatin1().constData());
    }
    QWidget& edit1() const { return control<KeyField>("Edit1"); }

    // What the player sees: the window as last painted, not as it would paint now.
    QImage screen() const
    {
        return windows->puzzle->screen()->grabWindow(windows->puzzle->winId()).toImage();
    }
    QImage shownCell(const QImage& shot, int k) const
    {
        const PictureControl& c = cell(k);
        // The cell's rectangle is mapped from its own coordinates into the window's, then cut from
        // the shot.
        return shot.copy(QRect(c.mapTo(windows->puzzle.get(), QPoint(0, 0)), c.size()));
    }

    // Each cell shows its tile's picture on the screen; the blank shows the board's white.
    bool showsEveryTileInItsCell() const
    {
        // One shot serves all nine cells, so they are compared as painted at the same moment.
        const QImage shot = screen();
        for (int k = 1; k <= 9; ++k) {
            const int tile = windows->puzzle->board().Cells[k];
            // The blank's cell must be plain white, 200×150. Any other cell must match the picture
            // the window itself holds for that tile number.
            const QImage expected =
                tile == kBlankTile ? white(200, 150) : windows->puzzle->tiles().TileSource(tile).image();
            // A difference above 2.0 in any cell fails the whole check.
            if (difference(shownCell(shot, k), expected) > 2.0)
                return false;
        }
        return true;
    }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Sent to the native window, so the key takes the real focus path to whichever widget has
        // the focus.
        QTest::keyClick(windows->puzzle->windowHandle(), k, modifiers);
    }

    // The mouse through the window, as the platform delivers it: a double click is a press, a release, and a
    // press that Qt reports only as a double click.
    void mouse(QTest::MouseAction action, const QWidget& target, Qt::MouseButton button, QPoint at = {})
    {
        // The point is taken in target's coordinates and mapped into the puzzle window before it
        // is sent.
        const QPoint point = target.mapTo(windows->puzzle.get(), at.isNull() ? target.rect().center() : at);
        QTest::mouseEvent(action, windows->puzzle->windowHandle(), button, Qt::NoModifier, point);
    }
    // QTest leaves 500 ms after each release, too long for a double click: the next event comes 50 ms after it.
    static void soonAfterTheRelease() { QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval - 50; }

    // A new game whose board is the given arrangement: draws that place these tiles, through Restart.
    void restartWith(const Board& arrangement)
    {
        // Cell 1 keeps its tile (r = 8) when it already holds the wanted one; otherwise t = r + 2.
        const int first = arrangement.Cells[1];
        // Draws are queued, then consumed by Restart: cell 1 takes r = 8 when its tile is to stay,
        // and each later cell takes its tile's number minus 1. For 9,1,3,4,5,6,7,8,2 with cell 1
        // holding tile 1, the draws are 7, 0, 2, 3, 4, 5, 6, 7, 1.
        random.script.push_back(first == windows->puzzle->board().Cells[1] ? 8 : first - 2);
        for (int k = 2; k <= 9; ++k)
            random.script.push_back(arrangement.Cells[k] - 1);
        // BitBtn2 must be enabled for the click to reach the game; the comparison below proves the
        // draws dealt the wanted board.
        control<QPushButton>("BitBtn2").click();
        QCOMPARE(windows->puzzle->board().text(), arrangement.text());
    }

private slots:
    void initTestCase()
    {
        ErrorMessages::setSink([this](const QString& message) { errors << message; });
        // Built after the error sink is set, so messages raised while the windows are made are
        // caught.
        windows.emplace(TForm1::Services{alert, pause, browser, random});
        // With the splash timer off, ticks happen only when a test calls Timer1Timer.
        windows->splash->Timer1.switchOff();

        // The board must be shuffled, with the buttons in their playing states, before the first paint.
        struct FirstPaint : QObject {
            const ScriptedRandom* random;
            int reseedsAtFirstPaint = -1;
            bool eventFilter(QObject*, QEvent* event) override
            {
                // Only the first Paint of any cell is recorded; later paints leave the value
                // alone.
                if (event->type() == QEvent::Paint && reseedsAtFirstPaint < 0)
                    reseedsAtFirstPaint = random->reseeds;
                return false;
            }
        } firstPaint;
        firstPaint.random = &random;
        // The filter goes on all nine cells, so the first paint of any of them is caught.
        for (int k = 1; k <= 9; ++k)
            cell(k).installEventFilter(&firstPaint);
        struct Seen {
            bool button1, bitBtn2, bitBtn3;
        } atShuffle{};
        // The lambda captures locals by reference, so it is cleared before this function returns.
        random.onReseed = [&] {
            atShuffle = {control<QPushButton>("Button1").isEnabled(), control<QPushButton>("BitBtn2").isEnabled(),
                         control<QPushButton>("BitBtn3").isEnabled()};
        };

        windows->puzzle->showForm();
        QVERIFY(QTest::qWaitForWindowExposed(windows->puzzle.get()));
        QVERIFY(QTest::qWaitForWindowActive(windows->puzzle.get()));
        random.onReseed = nullptr;
        for (int k = 1; k <= 9; ++k)
            cell(k).removeEventFilter(&firstPaint);

        // Exactly one reseed before any cell painted: the board was shuffled before anything was
        // drawn.
        QCOMPARE(firstPaint.reseedsAtFirstPaint, 1);
        QVERIFY(!windows->puzzle->board().CheckSolved());
        // At the shuffle, Button1 was already enabled, while BitBtn2 and BitBtn3 were not yet.
        QVERIFY(atShuffle.button1);
        QVERIFY(!atShuffle.bitBtn2);
        QVERIFY(!atShuffle.bitBtn3);
    }

    void init()
    {
        // Only the recordings are cleared per test; the board, pictures and windows carry over.
        alert.sounds.clear();
        pause.pauses.clear();
        pause.whilePaused = nullptr;
        browser.opened.clear();
        errors.clear();
    }

    void cleanup()
    {
        // Leaves the puzzle window shown and active for the next test, whatever this one opened.
        windows->wholePicture->hide();
        windows->puzzle->showForm();
        QVERIFY(QTest::qWaitForWindowActive(windows->puzzle.get()));
        // A message that a test did not clear fails that test here.
        QVERIFY(errors.isEmpty());
    }

    void afterShuffle_buttonsAreInPlayingStateAndKeysGoToTheBoard()
    {
        // The blank is in cell 5, the centre. Cells run down each column: 1 to 3 on the left, 4 to
        // 6 in the middle, 7 to 9 on the right.
        restartWith(*Board::fromText("1,2,3,4,9,5,7,8,6"));
        QVERIFY(!control<QPushButton>("Button1").isEnabled());
        QVERIFY(control<QPushButton>("BitBtn2").isEnabled());
        QVERIFY(control<QPushButton>("BitBtn3").isEnabled());
        QCOMPARE(QApplication::focusWidget(), &edit1());
        // Left slides the tile on the blank's right, tile 8 from cell 8, into cell 5.
        key(Qt::Key_Left);
        QCOMPARE(windows->puzzle->board().text(), QStringLiteral("1,2,3,4,8,5,7,9,6").toStdString());
    }

    void arrowKeys_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QList<unsigned>>("alerts");
        // In centre the blank is in cell 5; in corner it is in cell 9, the bottom-right.
        const QString centre = QStringLiteral("1,2,3,4,9,5,7,8,6");
        const QString corner = QStringLiteral("2,3,1,4,5,6,7,8,9");
        // A key slides the tile on the side opposite the arrow toward the blank: Left takes cell
        // 8's tile, Up cell 6's, Right cell 2's and Down cell 4's.
        QTest::newRow("left") << centre << int(Qt::Key_Left) << 0 << "1,2,3,4,8,5,7,9,6" << QList<unsigned>{};
        QTest::newRow("up") << centre << int(Qt::Key_Up) << 0 << "1,2,3,4,5,9,7,8,6" << QList<unsigned>{};
        QTest::newRow("right") << centre << int(Qt::Key_Right) << 0 << "1,9,3,4,2,5,7,8,6" << QList<unsigned>{};
        QTest::newRow("down") << centre << int(Qt::Key_Down) << 0 << "1,2,3,9,4,5,7,8,6" << QList<unsigned>{};
        // Shift and Ctrl do not stop an arrow.
        QTest::newRow("shift+left") << centre << int(Qt::Key_Left) << int(Qt::ShiftModifier) << "1,2,3,4,8,5,7,9,6"
                                    << QList<unsigned>{};
        QTest::newRow("ctrl+up") << centre << int(Qt::Key_Up) << int(Qt::ControlModifier) << "1,2,3,4,5,9,7,8,6"
                                 << QList<unsigned>{};
        QTest::newRow("letter") << centre << int(Qt::Key_A) << 0 << "1,2,3,4,9,5,7,8,6" << QList<unsigned>{};
        // These characters, typed with Shift, leave the board as it is.
        QTest::newRow("percent is no arrow") << centre << int(Qt::Key_Percent) << int(Qt::ShiftModifier)
                                             << "1,2,3,4,9,5,7,8,6" << QList<unsigned>{};
        QTest::newRow("ampersand is no arrow") << centre << int(Qt::Key_Ampersand) << int(Qt::ShiftModifier)
                                               << "1,2,3,4,9,5,7,8,6" << QList<unsigned>{};
        // From the bottom-right corner, no tile lies right of or below the blank, so Left and Up
        // cannot slide; each sounds kImpossibleSlideAlert once.
        QTest::newRow("left into the right edge") << corner << int(Qt::Key_Left) << 0 << "2,3,1,4,5,6,7,8,9"
                                                  << QList<unsigned>{kImpossibleSlideAlert};
        QTest::newRow("up from the bottom edge") << corner << int(Qt::Key_Up) << 0 << "2,3,1,4,5,6,7,8,9"
                                                 << QList<unsigned>{kImpossibleSlideAlert};
    }
    void arrowKeys()
    {
        QFETCH(QString, before);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, after);
        QFETCH(QList<unsigned>, alerts);
        restartWith(*Board::fromText(before.toStdString()));
        // Restart may make a sound of its own, so only the key's sounds are kept.
        alert.sounds.clear();
        this->key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(QString::fromStdString(windows->puzzle->board().text()), after);
        QCOMPARE(QList<unsigned>(alert.sounds.begin(), alert.sounds.end()), alerts);
        // A slide that does not win never pauses.
        QVERIFY(pause.pauses.empty());
        // Retries until the window has repainted.
        TRY_VERIFY(showsEveryTileInItsCell());
    }

    void cellControlsLieOnTheirBoardCells_data()
    {
        QTest::addColumn<int>("cell");
        for (int k = 1; k <= 9; ++k)
            QTest::addRow("Image%d", k) << k;
    }
    void cellControlsLieOnTheirBoardCells()
    {
        QFETCH(int, cell);
        // cellRect gives where the board places the cell; the control must lie exactly there,
        // inside Panel1.
        const CellRect place = windows->puzzle->board().cellRect(cell);
        QCOMPARE(this->cell(cell).parentWidget(), &control<QWidget>("Panel1"));
        QCOMPARE(this->cell(cell).geometry(), QRect(place.x, place.y, place.width, place.height));
    }

    void pressingACell_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QList<CellPress>>("presses");
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("after");  // the board after each press
        const QString centre = QStringLiteral("1,2,3,4,9,5,7,8,6");
        const QString corner1 = QStringLiteral("9,1,3,4,5,6,7,8,2");
        const QString corner9 = QStringLiteral("2,3,1,4,5,6,7,8,9");
        const QString edge2 = QStringLiteral("1,9,3,4,5,6,7,8,2");
        const int left = Qt::LeftButton;
        // on(k) is a single press at the cell's centre.
        const auto on = [](int cell) { return QList<CellPress>{{cell, {}}}; };
        // Only tiles directly left of, right of, above or below the blank slide.
        QTest::newRow("centre, tile on the right") << centre << on(8) << left << QStringList{"1,2,3,4,8,5,7,9,6"};
        QTest::newRow("centre, tile below") << centre << on(6) << left << QStringList{"1,2,3,4,5,9,7,8,6"};
        QTest::newRow("centre, tile on the left") << centre << on(2) << left << QStringList{"1,9,3,4,2,5,7,8,6"};
        QTest::newRow("centre, tile above") << centre << on(4) << left << QStringList{"1,2,3,9,4,5,7,8,6"};
        // A diagonal neighbour, the blank itself or a cell two away leaves the board unchanged.
        QTest::newRow("centre, diagonal") << centre << on(1) << left << QStringList{centre};
        QTest::newRow("centre, the blank itself") << centre << on(5) << left << QStringList{centre};
        QTest::newRow("top-left corner, tile on the right") << corner1 << on(4) << left
                                                            << QStringList{"4,1,3,9,5,6,7,8,2"};
        QTest::newRow("top-left corner, tile below") << corner1 << on(2) << left << QStringList{"1,9,3,4,5,6,7,8,2"};
        QTest::newRow("top-left corner, far corner") << corner1 << on(9) << left << QStringList{corner1};
        QTest::newRow("top-left corner, two cells away") << corner1 << on(7) << left << QStringList{corner1};
        QTest::newRow("bottom-right corner, tile on the left") << corner9 << on(6) << left
                                                               << QStringList{"2,3,1,4,5,9,7,8,6"};
        QTest::newRow("bottom-right corner, tile above") << corner9 << on(8) << left
                                                         << QStringList{"2,3,1,4,5,6,7,9,8"};
        QTest::newRow("bottom-right corner, the blank itself") << corner9 << on(9) << left << QStringList{corner9};
        QTest::newRow("left edge, tile below") << edge2 << on(3) << left << QStringList{"1,3,9,4,5,6,7,8,2"};
        QTest::newRow("left edge, tile on the right") << edge2 << on(5) << left << QStringList{"1,5,3,4,9,6,7,8,2"};
        // Cell 4 tops the middle column; from the blank in cell 2 it is a diagonal, not a
        // neighbour.
        QTest::newRow("left edge, top of the next column") << edge2 << on(4) << left << QStringList{edge2};
        // Only the left button slides.
        QTest::newRow("right button on a tile next to the blank") << corner9 << on(8) << int(Qt::RightButton)
                                                                  << QStringList{corner9};
        QTest::newRow("middle button on a tile next to the blank") << centre << on(6) << int(Qt::MiddleButton)
                                                                   << QStringList{centre};
        // Two presses 5 px apart make a double click; the second lands across the border, on the tile that the
        // first one slid, which is next to the blank again.
        QTest::newRow("quick second press across the border slides the tile back")
            << centre << QList<CellPress>{{8, {2, 75}}, {5, {197, 75}}} << left
            << QStringList{"1,2,3,4,8,5,7,9,6", centre};
    }
    void pressingACell()
    {
        QFETCH(QString, before);
        QFETCH(QList<CellPress>, presses);
        QFETCH(int, button);
        QFETCH(QStringList, after);
        restartWith(*Board::fromText(before.toStdString()));
        alert.sounds.clear();
        // Edit1 is given text so that the check below can tell whether a slide emptied it.
        control<KeyField>("Edit1").setText(QStringLiteral("x"));
        bool slid = false;
        QString board = before;
        for (qsizetype i = 0; i < presses.size(); ++i) {
            const PictureControl& pressed = cell(presses[i].cell);
            // Each press follows the one before within the double-click time.
            if (i > 0)
                soonAfterTheRelease();
            mouse(QTest::MousePress, pressed, Qt::MouseButton(button), presses[i].at);
            // The slide is made by the press; the release changes nothing.
            QCOMPARE(QString::fromStdString(windows->puzzle->board().text()), after[i]);
            mouse(QTest::MouseRelease, pressed, Qt::MouseButton(button), presses[i].at);
            QCOMPARE(QString::fromStdString(windows->puzzle->board().text()), after[i]);
            // slid becomes true once any press has changed the board.
            slid = slid || after[i] != board;
            board = after[i];
        }
        QVERIFY(alert.sounds.empty());
        QVERIFY(pause.pauses.empty());
        // Edit1 is emptied exactly when some press slid a tile.
        QCOMPARE(control<KeyField>("Edit1").text().isEmpty(), slid);
        // Presses never take the focus off Edit1.
        QCOMPARE(QApplication::focusWidget(), &edit1());
        TRY_VERIFY(showsEveryTileInItsCell());
    }

    void doubleClickingACell_slidesOnceAndKeysPlayOn()
    {
        restartWith(*Board::fromText("1,2,3,4,9,5,7,8,6"));
        alert.sounds.clear();
        mouse(QTest::MouseDClick, cell(8), Qt::LeftButton);
        // The second press lands on the blank that the first one left there.
        QCOMPARE(windows->puzzle->board().text(), std::string("1,2,3,4,8,5,7,9,6"));
        QVERIFY(alert.sounds.empty());
        // Right slides tile 8 from cell 5 back into cell 8, so keys still move the board after a
        // double click.
        key(Qt::Key_Right);
        QCOMPARE(windows->puzzle->board().text(), std::string("1,2,3,4,9,5,7,8,6"));
    }

    void aPressWins_thenPressesDoNothingUntilRestart()
    {
        // The blank is in cell 8 with tile 8 below it in cell 9, so one press on cell 9 wins.
        restartWith(*Board::fromText("1,2,3,4,5,6,7,9,8"));
        alert.sounds.clear();
        bool paintedBeforePause = false;
        // Runs inside the pause, so it sees the screen as the player does during the wait.
        pause.whilePaused = [&] {
            paintedBeforePause = difference(shownCell(screen(), 9), windows->puzzle->tiles().lastTile().image()) < 2.0;
        };
        mouse(QTest::MouseClick, cell(9), Qt::LeftButton);
        QCOMPARE(windows->puzzle->board().text(), std::string("1,2,3,4,5,6,7,8,9"));
        // The win asks for a single pause of 1000.
        QCOMPARE(pause.pauses, std::vector<int>{1000});
        QVERIFY(paintedBeforePause);
        QVERIFY(!edit1().isEnabled());
        QVERIFY(!control<QPushButton>("BitBtn3").isEnabled());

        // With the blank's tile home, cells 6 and 8 lie next to cell 9, but the board rests.
        for (int k : {6, 8, 9, 5})
            mouse(QTest::MouseClick, cell(k), Qt::LeftButton);
        QCOMPARE(windows->puzzle->board().text(), std::string("1,2,3,4,5,6,7,8,9"));
        // After the win, cell 9 keeps the last tile rather than the blank's white.
        QVERIFY(cell(9).picture().sharesStreamWith(windows->puzzle->tiles().lastTile()));
        // No later press caused a second pause.
        QCOMPARE(pause.pauses.size(), std::size_t(1));
        QVERIFY(alert.sounds.empty());

        // The same arrangement can be won again, so Restart ends the resting state.
        restartWith(*Board::fromText("1,2,3,4,5,6,7,9,8"));
        mouse(QTest::MouseClick, cell(9), Qt::LeftButton);
        QCOMPARE(windows->puzzle->board().text(), std::string("1,2,3,4,5,6,7,8,9"));
    }

    void lettersNeverShowAndMoveNothing()
    {
        restartWith(*Board::fromText("1,2,3,4,9,5,7,8,6"));
        const auto& field = control<KeyField>("Edit1");
        alert.sounds.clear();
        // The key-downs go to Edit1, which has the focus.
        for (Qt::Key letter : {Qt::Key_H, Qt::Key_E, Qt::Key_L, Qt::Key_L, Qt::Key_O})
            key(letter);
        QCOMPARE(windows->puzzle->board().text(), std::string("1,2,3,4,9,5,7,8,6"));
        QVERIFY(alert.sounds.empty());
        // The field is emptied on every key-down and lies under Restart, so nothing typed is ever seen.
        QVERIFY(field.text().size() <= 1);
        const auto& restart = control<QPushButton>("BitBtn2");
        // Edit1 lies wholly inside BitBtn2's rectangle, and childAt at its centre finds BitBtn2,
        // so the button is drawn over it.
        QVERIFY(restart.geometry().contains(field.geometry()));
        QCOMPARE(windows->puzzle->centralWidget()->childAt(field.geometry().center()), &restart);
        // Button1 is covered by BitBtn3 in the same way.
        const auto& start = control<QPushButton>("Button1");
        QCOMPARE(windows->puzzle->centralWidget()->childAt(start.geometry().center()), &control<QPushButton>("BitBtn3"));
    }

    void theWin_showsTheFinishedPictureBeforeThePause()
    {
        restartWith(*Board::fromText("1,2,3,4,5,6,7,9,8"));
        bool paintedBeforePause = false;
        bool disabledBeforePause = false;
        // Checked while paused: both cells show their finished tiles, and Edit1 and BitBtn3 are
        // already disabled.
        pause.whilePaused = [&] {
            const QImage shot = screen();
            paintedBeforePause = difference(shownCell(shot, 8), windows->puzzle->tiles().TileSource(8).image()) < 2.0
                && difference(shownCell(shot, 9), windows->puzzle->tiles().lastTile().image()) < 2.0;
            disabledBeforePause = !edit1().isEnabled() && !control<QPushButton>("BitBtn3").isEnabled();
        };
        // Up slides tile 8 from cell 9 into the blank in cell 8, which finishes the board.
        key(Qt::Key_Up);
        QCOMPARE(pause.pauses, std::vector<int>{1000});
        QVERIFY(paintedBeforePause);
        QVERIFY(disabledBeforePause);
        QVERIFY(cell(9).picture().sharesStreamWith(windows->puzzle->tiles().lastTile()));
        // BitBtn2 stays usable after the win.
        QVERIFY(control<QPushButton>("BitBtn2").isEnabled());

        // No key reaches the board now, and Space does not land on Restart.
        const int reseeds = random.reseeds;
        key(Qt::Key_Down);
        key(Qt::Key_Space);
        QCOMPARE(windows->puzzle->board().text(), std::string("1,2,3,4,5,6,7,8,9"));
        // An unchanged reseed count shows that Space did not press BitBtn2.
        QCOMPARE(random.reseeds, reseeds);
        QCOMPARE(pause.pauses.size(), std::size_t(1));
    }

    void focusAfterAWin_staysOffTheButtons_data()
    {
        QTest::addColumn<bool>("throughAbout");
        QTest::newRow("another window activated, then the puzzle again") << false;
        QTest::newRow("back from About") << true;
    }
    void focusAfterAWin_staysOffTheButtons()
    {
        QFETCH(bool, throughAbout);
        restartWith(*Board::fromText("1,2,3,4,5,6,7,9,8"));
        key(Qt::Key_Up);
        QVERIFY(windows->puzzle->board().CheckSolved());
        // About brings the splash to the front for four ticks, after which the puzzle must be
        // active again.
        if (throughAbout) {
            windows->puzzle->About1Click();
            QVERIFY(QTest::qWaitForWindowActive(windows->splash.get()));
            for (int tick = 1; tick <= 4; ++tick)
                windows->splash->Timer1Timer();
        } else {
            // Another top-level window takes the activation, then showForm brings the puzzle back.
            QWidget other;
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            windows->puzzle->showForm();
        }
        QVERIFY(QTest::qWaitForWindowActive(windows->puzzle.get()));

        alert.sounds.clear();
        const int reseeds = random.reseeds;
        // Space and Return would press a focused button; neither may change the board or start a
        // game.
        key(Qt::Key_Space);
        key(Qt::Key_Return);
        QCOMPARE(windows->puzzle->board().text(), std::string("1,2,3,4,5,6,7,8,9"));
        QCOMPARE(random.reseeds, reseeds);
        QVERIFY(alert.sounds.empty());

        // Restart is still there for Tab, as every button is.
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &control<QPushButton>("BitBtn2"));
    }

    void restart_afterAWin_playsAgain()
    {
        restartWith(*Board::fromText("1,2,3,4,5,6,7,9,8"));
        key(Qt::Key_Up);
        QVERIFY(windows->puzzle->board().CheckSolved());
        alert.sounds.clear();

        bool fieldEnabledAtShuffle = false;
        // Records whether Edit1 was already enabled again at the moment of the shuffle.
        random.onReseed = [&] { fieldEnabledAtShuffle = edit1().isEnabled(); };
        // The blank is in cell 7, top-right, with tile 7 below it in cell 8.
        restartWith(*Board::fromText("1,2,3,4,5,6,9,7,8"));
        random.onReseed = nullptr;
        QVERIFY(fieldEnabledAtShuffle);
        // Restarting after a win makes exactly one sound, valued 40000.
        QCOMPARE(alert.sounds, std::vector<unsigned>{40000});
        QVERIFY(edit1().isEnabled());
        QVERIFY(control<QPushButton>("BitBtn3").isEnabled());
        QCOMPARE(QApplication::focusWidget(), &edit1());
        TRY_VERIFY(showsEveryTileInItsCell());
        // Up slides tile 7 into cell 7, which shows that keys reach the board again.
        key(Qt::Key_Up);
        QCOMPARE(windows->puzzle->board().text(), std::string("1,2,3,4,5,6,7,9,8"));
    }

    // Qt's own button calls the handler, so the handler itself must stop its error: clicked here from the test,
    // with no event loop or last net of the application between them.
    void anErrorInTheStartHandler_isShownAndTheGameGoesOn()
    {
        const std::string before = windows->puzzle->board().text();
        // The next reseed throws, inside Button1's handler.
        random.onReseed = [] { throw std::runtime_error("no clock to seed from"); };
        clickInCode(control<QPushButton>("Button1"));
        random.onReseed = nullptr;
        // The exception's text is the one message passed to the sink.
        QCOMPARE(errors, QStringList{"no clock to seed from"});
        // The failed start leaves the board unchanged.
        QCOMPARE(windows->puzzle->board().text(), before);
        // Cleared here, or cleanup would fail the test on it.
        errors.clear();
        // The game still plays through to a win afterwards.
        restartWith(*Board::fromText("1,2,3,4,5,6,7,9,8"));
        key(Qt::Key_Up);
        QVERIFY(windows->puzzle->board().CheckSolved());
    }

    void wholePictureWindow_opensOnceAndGivesTheKeysBack()
    {
        restartWith(*Board::fromText("1,2,3,4,9,5,7,8,6"));
        auto& button = control<QPushButton>("BitBtn3");
        // Counting top-level widgets before and after shows that the second click reuses the same
        // window.
        const int topLevels = QApplication::topLevelWidgets().size();
        button.click();
        QVERIFY(QTest::qWaitForWindowActive(windows->wholePicture.get()));
        // The puzzle keeps Edit1 as its focus widget while the other window is active.
        QCOMPARE(windows->puzzle->focusWidget(), &edit1());
        // The second click comes while the puzzle is the active window.
        windows->puzzle->activateWindow();
        button.click();
        QVERIFY(QTest::qWaitForWindowActive(windows->wholePicture.get()));
        QCOMPARE(QApplication::topLevelWidgets().size(), topLevels);

        windows->wholePicture->close();
        QVERIFY(!windows->wholePicture->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(windows->puzzle.get()));
        // Keys reach the board again: Left slides tile 8 into the centre.
        key(Qt::Key_Left);
        QCOMPARE(windows->puzzle->board().text(), std::string("1,2,3,4,8,5,7,9,6"));
    }

    void wholePictureWindow_squeezesThePictureIntoATallWindow()
    {
        windows->wholePicture->showForm();
        // A picture that fits this window must be squeezed sideways more than up and down.
        windows->wholePicture->resize(90, 300);
        auto* image = windows->wholePicture->findChild<PictureControl*>(QStringLiteral("Image1"));
        // Waits until the layout has given the picture control the whole central area.
        TRY_COMPARE(image->size(), windows->wholePicture->centralWidget()->size());
        QCOMPARE(image->geometry(), windows->wholePicture->rect());
        const QImage whole = image->picture().image();
        const QImage shown = image->grab().toImage();
        // Nothing cropped: all four corners of the picture are in the window's corners.
        for (auto [shownAt, pictureAt] : {std::pair{QPoint(2, 2), QPoint(5, 5)},
                                          {QPoint(87, 2), QPoint(594, 5)},
                                          {QPoint(2, 297), QPoint(5, 444)},
                                          {QPoint(87, 297), QPoint(594, 444)}}) {
            // Window points 2 px in from each corner are matched against picture points 5 px in.
            // The summed gap across the three channels must stay under 60.
            const QColor a = shown.pixelColor(shownAt);
            const QColor b = whole.pixelColor(pictureAt);
            QVERIFY2(std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 60,
                     qPrintable(QStringLiteral("corner %1,%2").arg(shownAt.x()).arg(shownAt.y())));
        }
    }

    void hoverColours_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QColor>("label5");
        QTest::addColumn<QColor>("label6");
        QTest::addColumn<QColor>("bitBtn2");
        QTest::addColumn<QColor>("bitBtn3");
        // Labels rest maroon and buttons black; hovering turns a control red, and pressing turns
        // it yellow.
        const QColor maroon(128, 0, 0), red(255, 0, 0), yellow(255, 255, 0), black(0, 0, 0);
        // Each row starts from every control at its background colour; "press" holds a button down.
        QTest::newRow("over restart") << QStringList{"move BitBtn2"} << maroon << maroon << red << black;
        QTest::newRow("over whole picture") << QStringList{"move BitBtn3"} << maroon << maroon << black << red;
        // Only the background resets the last hovered control, so BitBtn2 is black again before
        // BitBtn3 turns red.
        QTest::newRow("restart, background, whole picture")
            << QStringList{"move BitBtn2", "move centralwidget", "move BitBtn3"} << maroon << maroon << black << red;
        QTest::newRow("restart then background") << QStringList{"move BitBtn2", "move centralwidget"} << maroon
                                                 << maroon << black << black;
        QTest::newRow("press restart") << QStringList{"move BitBtn2", "press BitBtn2"} << maroon << maroon << yellow
                                       << black;
        QTest::newRow("press whole picture") << QStringList{"move BitBtn3", "press BitBtn3"} << maroon << maroon
                                             << black << yellow;
        // Moving from BitBtn2 straight onto Label5 leaves BitBtn2 red.
        QTest::newRow("over label5") << QStringList{"move BitBtn2", "move Label5"} << red << maroon << red << black;
        QTest::newRow("over label6") << QStringList{"move Label6"} << maroon << red << black << black;
        QTest::newRow("press label5") << QStringList{"move Label5", "press Label5"} << yellow << maroon << black
                                      << black;
        // A press with no move first still turns Label6 yellow.
        QTest::newRow("press label6") << QStringList{"press Label6"} << maroon << yellow << black << black;
        // Cells and the splitter are not background, so the last colour stays.
        QTest::newRow("cells change nothing") << QStringList{"move Label5", "move Image5", "move Image9"} << red
                                              << maroon << black << black;
        QTest::newRow("splitter changes nothing") << QStringList{"move BitBtn3", "move Splitter1"} << maroon << maroon
                                                  << black << red;
        // The strip of Panel1 that no cell covers counts as background.
        QTest::newRow("panel edge is background") << QStringList{"move Label6", "move Panel1"} << maroon << maroon
                                                  << black << black;
        // A disabled control hands the mouse to the window behind it.
        QTest::newRow("restart, then disabled whole picture")
            << QStringList{"move BitBtn2", "disable BitBtn3", "move BitBtn3"} << maroon << maroon << black << black;
        QTest::newRow("label, then disabled restart")
            << QStringList{"move Label5", "disable BitBtn2", "move BitBtn2"} << maroon << maroon << black << black;
    }
    void hoverColours()
    {
        QFETCH(QStringList, actions);
        QFETCH(QColor, label5);
        QFETCH(QColor, label6);
        QFETCH(QColor, bitBtn2);
        QFETCH(QColor, bitBtn3);
        // Start with the pointer over a cell, where it changes nothing, and every colour at its default.
        QTest::mouseMove(&cell(1));
        windows->puzzle->FormMouseMove();
        QWidget* pressed = nullptr;
        QList<QWidget*> disabled;
        for (const QString& action : actions) {
            const QStringList words = action.split(' ');
            // Each action is a verb followed by a control's object name.
            auto& target = control<QWidget>(words[1].toLatin1().constData());
            // Background points: the face right of the board, and the panel's one-pixel strip along its
            // right and bottom edges, which no cell covers.
            const QPoint at = words[1] == "centralwidget" ? QPoint(700, 150)
                : words[1] == "Panel1"                    ? QPoint(600, 225)
                                                          : target.rect().center();
            // Any verb other than move or disable is taken as a press.
            if (words[0] == "move") {
                QTest::mouseMove(&target, at);
            } else if (words[0] == "disable") {
                // Disabled controls are recorded so they can be enabled again once the colours are
                // read, because the windows are shared.
                target.setEnabled(false);
                disabled << &target;
            } else {
                QTest::mousePress(&target, Qt::LeftButton, Qt::NoModifier, at);
                pressed = &target;
            }
        }
        QCOMPARE(textColor(control<QWidget>("Label5")), label5);
        QCOMPARE(textColor(control<QWidget>("Label6")), label6);
        QCOMPARE(textColor(control<QWidget>("BitBtn2")), bitBtn2);
        QCOMPARE(textColor(control<QWidget>("BitBtn3")), bitBtn3);
        // Let go away from the control, so that the press does not become a click.
        if (pressed)
            QTest::mouseRelease(pressed, Qt::LeftButton, Qt::NoModifier, QPoint(-5, -5));
        // Re-enables what the row disabled; later tests use the same windows.
        for (QWidget* control : disabled)
            control->setEnabled(true);
    }

    void linkLabels_openTheirOwnCaption_data()
    {
        QTest::addColumn<QString>("label");
        QTest::newRow("Label5") << "Label5";
        QTest::newRow("Label6") << "Label6";
    }
    void linkLabels_openTheirOwnCaption()
    {
        QFETCH(QString, label);
        auto& link = control<LinkLabel>(label.toLatin1().constData());
        // A left click at the label's centre.
        QTest::mouseClick(&link, Qt::LeftButton, Qt::NoModifier, link.rect().center());
        // The address opened is the label's own text, once.
        QCOMPARE(browser.opened, QStringList{link.text()});
        QVERIFY(link.text().startsWith("https://"));
        // After the click the label is yellow.
        QCOMPARE(textColor(link), QColor(255, 255, 0));
    }

    void linkLabels_openOnlyOnALeftClick_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("releasedOutside");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<int>("opened");
        QTest::addColumn<QColor>("colour");
        // The press turns the label yellow whichever the button; dragging off it is a move over it.
        const QColor yellow(255, 255, 0), red(255, 0, 0);
        QTest::newRow("left click") << int(Qt::LeftButton) << false << false << 1 << yellow;
        // Right and middle presses colour the label but open nothing.
        QTest::newRow("right click") << int(Qt::RightButton) << false << false << 0 << yellow;
        QTest::newRow("middle click") << int(Qt::MiddleButton) << false << false << 0 << yellow;
        // The pointer moves a pixel between the two presses, which turns the label red: the second press turns it
        // yellow again, and the double click opens the address once.
        QTest::newRow("double click") << int(Qt::LeftButton) << false << true << 1 << yellow;
        QTest::newRow("right double click") << int(Qt::RightButton) << false << true << 0 << yellow;
        QTest::newRow("pressed inside, released outside") << int(Qt::LeftButton) << true << false << 0 << red;
    }
    void linkLabels_openOnlyOnALeftClick()
    {
        QFETCH(int, button);
        QFETCH(bool, releasedOutside);
        QFETCH(bool, doubleClick);
        QFETCH(int, opened);
        QFETCH(QColor, colour);
        auto& link = control<LinkLabel>("Label6");
        // Starts each row from the labels' resting colours.
        windows->puzzle->FormMouseMove();
        const auto pressed = Qt::MouseButton(button);
        if (doubleClick) {
            mouse(QTest::MousePress, link, pressed);
            mouse(QTest::MouseRelease, link, pressed);
            // Brings the next event within the double-click time.
            soonAfterTheRelease();
            const QPoint nearby = link.rect().center() + QPoint(1, 0);
            mouse(QTest::MouseMove, link, Qt::NoButton, nearby);
            // A move, even of one pixel, turns the label red between the presses.
            QCOMPARE(textColor(link), QColor(255, 0, 0));
            mouse(QTest::MousePress, link, pressed, nearby);
            mouse(QTest::MouseRelease, link, pressed, nearby);
        } else {
            mouse(QTest::MousePress, link, pressed);
            // A release at (-5, -5) lies outside the label; QPoint() stands for the centre.
            mouse(QTest::MouseRelease, link, pressed, releasedOutside ? QPoint(-5, -5) : QPoint());
        }
        QCOMPARE(browser.opened.size(), opened);
        QCOMPARE(textColor(link), colour);
    }

    void about_showsTheSplashForFourTicksThenReturnsToTheSameBoard()
    {
        const std::string board = windows->puzzle->board().text();
        const int reseeds = random.reseeds;
        QWidget* const focused = windows->puzzle->focusWidget();
        windows->puzzle->About1Click();
        QVERIFY(windows->splash->isVisible());
        // About starts the count at zero and runs the timer.
        QCOMPARE(windows->splash->SplashTicks, 0);
        QVERIFY(windows->splash->Timer1.isActive());
        for (int tick = 1; tick <= 3; ++tick)
            windows->splash->Timer1Timer();
        QVERIFY(windows->splash->isVisible());
        // About again while the splash is up only brings it to the front: the count goes on.
        windows->puzzle->About1Click();
        QCOMPARE(windows->splash->SplashTicks, 3);
        windows->splash->Timer1Timer();
        // The fourth tick ends the splash and stops its timer.
        QVERIFY(!windows->splash->isVisible());
        QVERIFY(!windows->splash->Timer1.isActive());
        QVERIFY(QTest::qWaitForWindowActive(windows->puzzle.get()));
        QCOMPARE(windows->puzzle->board().text(), board);
        QCOMPARE(random.reseeds, reseeds);
        // Focus returns to the widget that had it before About.
        QCOMPARE(QApplication::focusWidget(), focused);
    }

    void splash_switchingOnItsRunningTimerKeepsTheInterval()
    {
        windows->splash->Timer1.switchOn();
        // 200 ms into the interval, the remaining time is already less than a fresh start would
        // give.
        QTest::qWait(200);
        const int remaining = windows->splash->Timer1.remainingTime();
        windows->splash->showForm();
        // Showing the splash again must not restart a timer that is already running.
        QVERIFY(windows->splash->Timer1.remainingTime() <= remaining);
        QCOMPARE(windows->splash->SplashTicks, 0);
        // Returns the splash to the hidden, switched-off state the other tests assume.
        windows->splash->hide();
        windows->splash->Timer1.switchOff();
    }

    void endingThePuzzle_endsTheProgramWithStatus0_data()
    {
        QTest::addColumn<bool>("byCloseCommand");
        QTest::addColumn<bool>("wholePictureOpen");
        QTest::newRow("Close") << true << false;
        QTest::newRow("Close with the whole picture open") << true << true;
        QTest::newRow("closing the puzzle window") << false << false;
    }
    void endingThePuzzle_endsTheProgramWithStatus0()
    {
        QFETCH(bool, byCloseCommand);
        QFETCH(bool, wholePictureOpen);
        if (wholePictureOpen)
            windows->wholePicture->showForm();
        // A window that has been closed has given up its native window, and only a window that has one
        // receives a close; in the program the splash is closed once, at the end.
        windows->splash->winId();
        // Queued with zero delay, so the close runs inside the event loop started below.
        QTimer::singleShot(0, windows->puzzle.get(), [&] {
            if (byCloseCommand)
                windows->puzzle->Close1Click();
            else
                windows->puzzle->close();
        });
        // Whatever else happens, the loop must not run for ever.
        QTimer limit;
        // A loop that never ends stops with status 1 after 5 s, failing the comparison instead of
        // hanging.
        limit.callOnTimeout([] { QCoreApplication::exit(1); });
        limit.start(5000);
        // Ending the puzzle must quit the loop with status 0.
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    void theApplicationCarriesItsIcon()
    {
        const QImage icon(QStringLiteral(":/pictures/pilvoro.ico"));
        QCOMPARE(icon.size(), QSize(32, 32));
        // Every window shows the application's icon: the framed two in their frames, the splash in its task-bar
        // entry, and message boxes.
        for (const QIcon& shown : {QApplication::windowIcon(), windows->splash->windowIcon(),
                                   windows->puzzle->windowIcon(), windows->wholePicture->windowIcon()}) {
            QVERIFY(!shown.isNull());
            // Both sides are converted to ARGB32, so the pixels are compared rather than the
            // storage formats.
            QCOMPARE(shown.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
                     icon.convertToFormat(QImage::Format_ARGB32));
        }
    }

    // Task bars and window switchers show a window's title, even the frameless splash's.
    void taskBarEntriesSayPilvoro_data()
    {
        // Windows are passed as pointers, so one test body serves all three.
        QTest::addColumn<QWidget*>("window");
        QTest::newRow("splash") << static_cast<QWidget*>(windows->splash.get());
        QTest::newRow("puzzle") << static_cast<QWidget*>(windows->puzzle.get());
        QTest::newRow("whole picture") << static_cast<QWidget*>(windows->wholePicture.get());
    }
    void taskBarEntriesSayPilvoro()
    {
        QFETCH(QWidget*, window);
        // winId gives the window a native handle, from which the title is read.
        window->winId();
        QCOMPARE(window->windowHandle()->title(), QStringLiteral("Pilvoro"));
    }

    void captionsAreInTheKaiFace_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("pixels");
        QTest::newRow("start") << "Button1" << QStringLiteral("開始") << 19;
        QTest::newRow("restart") << "BitBtn2" << QStringLiteral("重新開始") << 27;
        QTest::newRow("whole picture") << "BitBtn3" << QStringLiteral("原來圖片") << 27;
    }
    void captionsAreInTheKaiFace()
    {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(int, pixels);
        const auto& control = this->control<QPushButton>(button.toLatin1().constData());
        QCOMPARE(control.text(), caption);
        // QFontInfo reports the font actually matched, so a missing face or a wrong size fails
        // even when the requested font is right.
        const QFontInfo face(control.font());
        QCOMPARE(face.family(), QStringLiteral("AR PL UKai TW"));
        QCOMPARE(face.pixelSize(), pixels);
    }
};

// The Application is made first; qExec runs the private slots in declaration order.
int main(int argc, char** argv)
{
    Application application(argc, argv);
    PuzzleWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_puzzle_window.moc"
