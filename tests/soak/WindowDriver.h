// The real puzzle window on the offscreen platform, played one step at a time and checked after every step.
#pragma once

#include "BoardChecks.h"
#include "ErrorMessages.h"
#include "Fakes.h"
#include "PixelDifference.h"
#include "KeyField.h"
#include "PictureControl.h"
#include "ProgramWindows.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace pilvoro::checks {

struct WindowCounts {
    long steps = 0;
    long keys = 0;
    long slides = 0;
    long alerts = 0;
    long wins = 0;
    long restarts = 0;
};

class WindowDriver {
public:
    // Needs the application object. Creates the three windows in the program's order and shows the puzzle.
    explicit WindowDriver(const Distances& distances) : distances_(distances)
    {
        // The sink captures this driver, so the destructor clears it; until then every error
        // message the program would show lands in errors_, and the next checkWindow aborts the run
        // on it.
        ErrorMessages::setSink([this](const QString& message) { errors_ << message; });
        // The recording services are declared before windows_, so they are built before the
        // windows that use them and destroyed after them.
        windows_.emplace(TForm1::Services{alert_, pause_, browser_, random_});
        windows_->splash->Timer1.switchOff();
        // control() aborts on a missing name, so these pointers, and cells_ below, are never null
        // afterwards; Image1..Image9 fill cells_[0..8].
        edit1_ = control<KeyField>("Edit1");
        restart_ = control<QPushButton>("BitBtn2");
        wholePictureButton_ = control<QPushButton>("BitBtn3");
        for (int k = 1; k <= kCellCount; ++k)
            cells_[static_cast<std::size_t>(k - 1)] = control<PictureControl>(QStringLiteral("Image%1").arg(k));
        windows_->puzzle->showForm();
        // checkWindow demands that the key field holds the focus, which it can only have once the
        // window is active.
        if (!QTest::qWaitForWindowActive(windows_->puzzle.get()))
            fail("the puzzle window never became active");
        checkWindow("first show");
    }

    ~WindowDriver() { ErrorMessages::setSink(nullptr); }

    // Copies are deleted because the error sink captures this and the control pointers point into
    // this driver's own windows.
    WindowDriver(const WindowDriver&) = delete;
    WindowDriver& operator=(const WindowDriver&) = delete;

    const WindowCounts& counts() const { return counts_; }
    bool won() const { return won_; }

    // Restart's draws and the near-solved boards come from generators with this seed, so a run can be repeated.
    void seed(std::uint32_t seed)
    {
        random_.generator.seed(seed);
        boards_.seed(seed);
    }

    // One step chosen by a byte: mostly arrows, alone or with a modifier; slides towards solved; other keys,
    // among them characters whose codes are those of the arrows; Restart; Restart onto a board near solved.
    void step(std::uint8_t choice)
    {
        ++counts_.steps;
        static constexpr Qt::KeyboardModifier kModifiers[] = {Qt::ShiftModifier, Qt::ControlModifier,
                                                              Qt::AltModifier, Qt::MetaModifier};
        if (choice < 160) {
            const Qt::KeyboardModifiers modifiers = choice < 128 ? Qt::NoModifier : kModifiers[(choice >> 2) & 3];
            press(kArrows[choice & 3], modifiers);
        } else if (choice < 208) {
            // On a won board this presses an arrow chosen by the byte instead of the move towards
            // solved.
            press(won_ ? kArrows[choice & 3] : arrowTowardsSolved(), Qt::NoModifier);
        } else if (choice < 240) {
            const auto& [key, modifiers] = kOtherKeys[choice - 208];
            press(key, modifiers);
        } else if (choice < 252) {
            restart();
        } else {
            restartNearSolved(choice - 251);
        }
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        ++counts_.keys;
        // The board is copied before the click so the expected result is worked out from the state
        // the key met.
        const Board::CellArray before = windows_->puzzle->board().Cells;
        // Every key outside the four arrows maps to code 0.
        const std::uint16_t code = codeOf(key);
        QTest::keyClick(windows_->puzzle->windowHandle(), key, modifiers);

        // After a win no key reaches the board until Restart.
        const KeyResult expected = won_ ? KeyResult{} : expectedResult(before, code);
        const std::string where = "key " + QKeySequence(int(key) | int(modifiers)).toString().toStdString() +
            " on " + textOf(before) + ": ";
        if (windows_->puzzle->board().Cells != afterResult(before, expected))
            fail(where + "board became " + windows_->puzzle->board().text());
        // Comparing whole vectors checks both the count and the value: exactly one
        // kImpossibleSlideAlert for an alert, and none otherwise.
        const std::vector<unsigned> alerts(expected.kind == KeyResult::Kind::Alert ? 1 : 0, kImpossibleSlideAlert);
        if (alert_.sounds != alerts)
            fail(where + "wrong alerts");
        // The counts follow the expected kind, which the board comparison above has already
        // matched with the window.
        counts_.alerts += expected.kind == KeyResult::Kind::Alert;
        counts_.slides += expected.kind == KeyResult::Kind::Slid;
        // Only the step that first reaches home counts as a win and must pause exactly once for
        // 1000 ms; any pause on any other step, including keys after the win, fails.
        if (!won_ && isHome(windows_->puzzle->board().Cells)) {
            won_ = true;
            ++counts_.wins;
            if (pause_.pauses != std::vector<int>{1000})
                fail(where + "the win did not pause once for 1000 ms");
        } else if (!pause_.pauses.empty()) {
            fail(where + "paused without a win");
        }
        // checkWindow also empties the alert and pause recordings, so each step's comparisons see
        // only its own.
        checkWindow(where);
    }

    void restart()
    {
        ++counts_.restarts;
        // The reseed count is taken before the click so exactly one reseed per Restart can be
        // checked.
        const int reseeds = random_.reseeds;
        restart_->click();
        // won_ is cleared before checkWindow, which fails whenever won_ and the board's home state
        // disagree.
        won_ = false;
        const std::string where = "Restart to " + windows_->puzzle->board().text() + ": ";
        if (alert_.sounds != std::vector<unsigned>{40000})
            fail(where + "Restart did not sound its alert once");
        if (random_.reseeds != reseeds + 1)
            fail(where + "Restart did not shuffle once");
        if (isHome(windows_->puzzle->board().Cells))
            fail(where + "dealt a solved board");
        if (!edit1_->isEnabled() || !wholePictureButton_->isEnabled())
            fail(where + "the board is not ready to play");
        checkWindow(where);
    }

    // A new game a few slides from solved when Restart's draws can deal it from here; otherwise any new game.
    void restartNearSolved(int slides)
    {
        // The walk starts from the solved cells and applies random arrow codes through the
        // expected results; it keeps going past the slide count while the board is still home, so
        // the result is never solved. For example, with slides = 1 and a blocked first key, the
        // board stays home and the loop runs again.
        Board::CellArray wanted{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        while (slides-- > 0 || isHome(wanted))
            wanted = afterResult(wanted, expectedResult(wanted, static_cast<std::uint16_t>(kKeyLeft + boards_() % 4)));
        // A board that canDeal rejects falls back to an ordinary Restart, which still counts as
        // one.
        if (canDeal(wanted))
            restartOnto(wanted);
        else
            restart();
    }

    // Restart with the draws that deal this board, which must be solvable, unsolved and dealable.
    void restartOnto(const Board::CellArray& wanted)
    {
        // Nine draws, one per cell: cell 1 gets 8 when it keeps its current tile, otherwise its
        // tile minus 2 (tile 5 gives 3); cells 2..9 get their tile minus 1. ScriptedRandom hands
        // these out before its generator.
        const int first = wanted[1];
        random_.script.push_back(first == windows_->puzzle->board().Cells[1] ? 8 : first - 2);
        for (int k = 2; k <= kCellCount; ++k)
            random_.script.push_back(wanted[static_cast<std::size_t>(k)] - 1);
        restart();
        // A mismatch means Restart read the scripted draws differently from this mapping.
        if (windows_->puzzle->board().Cells != wanted)
            fail("Restart with scripted draws dealt " + windows_->puzzle->board().text() + ", not " + textOf(wanted));
    }

    // Lets the window paint, then compares every cell on the screen with the picture it must show.
    void checkScreen()
    {
        // Processing events first lets pending paints reach the window before it is grabbed.
        QCoreApplication::processEvents();
        const TForm1& puzzle = *windows_->puzzle;
        const QImage shot = puzzle.screen()->grabWindow(puzzle.winId()).toImage().convertToFormat(QImage::Format_RGB888);
        for (int k = 1; k <= kCellCount; ++k) {
            const PictureControl& c = *cells_[static_cast<std::size_t>(k - 1)];
            // Each cell's rectangle is mapped into window coordinates so it can be cut out of the
            // window grab.
            const QImage shown = shot.copy(QRect(c.mapTo(&puzzle, QPoint(0, 0)), c.size()));
            const Picture& expected = expectedPicture(k);
            QImage wanted(shown.size(), QImage::Format_RGB888);
            wanted.fill(Qt::white);
            if (!expected.isEmpty())
                wanted = expected.image().convertToFormat(QImage::Format_RGB888);
            // The allowed mean is 2.0 per channel on the 0..255 scale.
            if (difference(shown, wanted) > 2.0)
                fail("cell " + std::to_string(k) + " on the screen is not the picture of its tile on " +
                     puzzle.board().text());
        }
    }

    // std::abort ends the process at once, without destructors, so nothing tears the windows down
    // after a broken invariant.
    static void fail(const std::string& what)
    {
        std::fprintf(stderr, "invariant broken: %s\n", what.c_str());
        std::fflush(stderr);
        std::abort();
    }

private:
    // This order matches the codes kKeyLeft + 0..3 in codeOf and arrowTowardsSolved, and the
    // choice & 3 index in step.
    static constexpr Qt::Key kArrows[] = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down};
    struct OtherKey {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // Never Tab, which moves the focus on, nor Alt alone, which takes the keys to the menu bar: as in any window.
    // The characters % & ' ( carry the arrows' codes 37..40.
    static constexpr OtherKey kOtherKeys[32] = {
        {Qt::Key_A, Qt::NoModifier},           {Qt::Key_H, Qt::NoModifier},
        {Qt::Key_Z, Qt::NoModifier},           {Qt::Key_0, Qt::NoModifier},
        {Qt::Key_9, Qt::NoModifier},           {Qt::Key_A, Qt::ShiftModifier},
        {Qt::Key_A, Qt::ControlModifier},      {Qt::Key_C, Qt::ControlModifier},
        {Qt::Key_V, Qt::ControlModifier},      {Qt::Key_Z, Qt::ControlModifier},
        {Qt::Key_X, Qt::AltModifier},          {Qt::Key_Q, Qt::MetaModifier},
        {Qt::Key_Percent, Qt::ShiftModifier},  {Qt::Key_Ampersand, Qt::ShiftModifier},
        {Qt::Key_Apostrophe, Qt::NoModifier},  {Qt::Key_ParenLeft, Qt::ShiftModifier},
        {Qt::Key_ParenRight, Qt::ShiftModifier}, {Qt::Key_Space, Qt::NoModifier},
        {Qt::Key_Return, Qt::NoModifier},      {Qt::Key_Enter, Qt::KeypadModifier},
        {Qt::Key_Escape, Qt::NoModifier},      {Qt::Key_Backspace, Qt::NoModifier},
        {Qt::Key_Delete, Qt::NoModifier},      {Qt::Key_Home, Qt::NoModifier},
        {Qt::Key_End, Qt::NoModifier},         {Qt::Key_PageUp, Qt::NoModifier},
        {Qt::Key_PageDown, Qt::NoModifier},    {Qt::Key_Insert, Qt::NoModifier},
        {Qt::Key_Shift, Qt::NoModifier},       {Qt::Key_Control, Qt::NoModifier},
        {Qt::Key_CapsLock, Qt::NoModifier},    {Qt::Key_Meta, Qt::NoModifier},
    };

    // Cell 1 either keeps its tile or is given one of tiles 2..9.
    bool canDeal(const Board::CellArray& wanted) const
    {
        // Cell 1 may end up holding tile 1 only when it already holds it.
        return wanted[1] != 1 || windows_->puzzle->board().Cells[1] == 1;
    }

    // The board's code for a key: only the arrows mean anything to it.
    static std::uint16_t codeOf(Qt::Key key)
    {
        for (std::uint16_t i = 0; i < 4; ++i)
            if (key == kArrows[i])
                return static_cast<std::uint16_t>(kKeyLeft + i);
        return 0;
    }

    Qt::Key arrowTowardsSolved() const
    {
        // The distance table returns a board code, and subtracting kKeyLeft turns it back into an
        // index into kArrows.
        return kArrows[distances_.keyTowardsSolved(windows_->puzzle->board().Cells) - kKeyLeft];
    }

    const Picture& expectedPicture(int k) const
    {
        // After a win, the last cell shows the last tile's picture rather than the picture for the
        // tile in that cell.
        if (won_ && k == kCellCount)
            return windows_->puzzle->tiles().lastTile();
        return windows_->puzzle->tiles().TileSource(windows_->puzzle->board().Cells[static_cast<std::size_t>(k)]);
    }

    template <class T>
    T* control(const QString& name) const
    {
        // findChild searches all descendants of the puzzle window by object name.
        T* found = windows_->puzzle->findChild<T*>(name);
        if (!found)
            fail("no control " + name.toStdString());
        return found;
    }

    // What must hold after every step; the recordings are emptied for the next one.
    void checkWindow(const std::string& where)
    {
        const Board::CellArray& cells = windows_->puzzle->board().Cells;
        if (!holdsEachTileOnce(cells))
            fail(where + "cells " + textOf(cells) + " do not hold each of 1..9 once");
        // A board that cannot reach solved means a slide or a deal broke the puzzle's parity.
        if (!distances_.reachable(cells))
            fail(where + "the board cannot be solved: " + textOf(cells));
        if (won_ != isHome(cells))
            fail(where + "the window's win and the board disagree");
        // This is an identity check against the expected picture's stream, cheap enough for every
        // step; checkScreen compares the actual pixels.
        for (int k = 1; k <= kCellCount; ++k)
            if (!cells_[static_cast<std::size_t>(k - 1)]->picture().sharesStreamWith(expectedPicture(k)))
                fail(where + "cell " + std::to_string(k) + " does not show its tile on " + textOf(cells));
        // After a win, the key field and the Whole picture button must be disabled and Restart
        // must not hold the focus; in play, the key field must hold the focus and be enabled.
        if (won_) {
            if (edit1_->isEnabled() || wholePictureButton_->isEnabled() || QApplication::focusWidget() == restart_)
                fail(where + "keys can still reach the board or Restart after the win");
        } else if (QApplication::focusWidget() != edit1_ || !edit1_->isEnabled()) {
            fail(where + "the key field lost the keys");
        }
        // The key field may hold at most one character, so typed keys do not build up in it.
        if (edit1_->text().size() > 1)
            fail(where + "the key field keeps what was typed");
        if (!errors_.isEmpty())
            fail(where + "error shown: " + errors_.first().toStdString());
        alert_.sounds.clear();
        pause_.pauses.clear();
    }

    // This is a reference, so the Distances object must outlive the driver.
    const Distances& distances_;
    RecordingAlert alert_;
    RecordingPause pause_;
    RecordingBrowser browser_;
    ScriptedRandom random_;
    // This generator stays at seed 1 until seed() is called.
    std::mt19937 boards_{1};
    QStringList errors_;
    // The windows are optional so they can be emplaced in the constructor body, after the error
    // sink is set.
    std::optional<ProgramWindows> windows_;
    KeyField* edit1_ = nullptr;
    QPushButton* restart_ = nullptr;
    QPushButton* wholePictureButton_ = nullptr;
    std::array<PictureControl*, kCellCount> cells_{};
    // Set by the winning key and cleared only by restart().
    bool won_ = false;
    WindowCounts counts_;
};

}  // namespace pilvoro::checks
