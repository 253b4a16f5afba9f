// The puzzle window on boards of other sizes: its cells, keys and presses, the win, a new picture and Restart.
#include "Application.h"
#include "ErrorMessages.h"
#include "HelperProcesses.h"
#include "KeyField.h"
#include "PictureControl.h"
#include "PixelDifference.h"
#include "SlowMachine.h"
#include "TestWindows.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace pilvoro;

namespace {

// A whole picture in which no two pixels are alike, so a cell showing a part one pixel off is seen.
const QImage& distinctPixels()
{
    static const QImage image = [] {
        QImage made(600, 450, QImage::Format_RGB32);
        for (int y = 0; y < made.height(); ++y)
            for (int x = 0; x < made.width(); ++x)
                made.setPixel(x, y, qRgb(x % 256, y % 256, 64 * (x / 256) + 16 * (y / 256)));
        return made;
    }();
    return image;
}

// distinctPixels() in a lossless file, for the game to read.
QString distinctPixelsFile()
{
    static const QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("distinct.png"));
        if (!distinctPixels().save(file))
            qFatal("cannot write %s", qPrintable(file));
        return file;
    }();
    return path;
}

// Where in the whole picture a pixel of distinctPixels() lies.
QPoint positionOf(QRgb pixel)
{
    return QPoint(qRed(pixel) + 256 * (qBlue(pixel) / 64), qGreen(pixel) + 256 * (qBlue(pixel) % 64 / 16));
}

// One run of the three windows with a board of the given size.
struct Game : TestWindows {
    Game(int width, int height) : TestWindows(QStringLiteral(PILVORO_PICTURE_HELPERS), width, height) {}

    bool show()
    {
        puzzle->showForm();
        return QTest::qWaitForWindowActive(puzzle.get());
    }

    template <class T>
    T& control(const char* name) const
    {
        auto* found = puzzle->findChild<T*>(QString::fromLatin1(name));
        Q_ASSERT(found);
        return *found;
    }
    // The window definition's nine cells at three by three, the built ones at other sizes.
    PictureControl* cell(int k) const
    {
        return puzzle->findChild<PictureControl*>(
            (puzzle->board().isThreeByThree() ? QStringLiteral("Image%1") : QStringLiteral("Cell%1")).arg(k));
    }

    QImage screen() const { return puzzle->screen()->grabWindow(puzzle->winId()).toImage(); }
    QImage shownCell(const QImage& shot, int k) const
    {
        return shot.copy(QRect(cell(k)->mapTo(puzzle.get(), QPoint(0, 0)), cell(k)->size()));
    }

    void key(Qt::Key k) { QTest::keyClick(puzzle->windowHandle(), k); }
    void press(int k)
    {
        QTest::mouseClick(puzzle->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          cell(k)->mapTo(puzzle.get(), cell(k)->rect().center()));
    }

    // A new game on the given arrangement, through Restart: the draws that make the shuffle deal it.
    void restartWith(const QByteArray& text)
    {
        const Board wanted = Board::fromText(text.toStdString(), puzzle->board().width(), puzzle->board().height())
                                 .value();
        Board::CellArray cells = puzzle->board().Cells;
        for (int k = wanted.cellCount(); k > 1; --k) {
            const int from = int(std::find(cells.begin() + 1, cells.begin() + k + 1, wanted.Cells[k]) - cells.begin());
            random.script.push_back(from - 1);
            std::swap(cells[k], cells[from]);
        }
        control<QPushButton>("BitBtn2").click();
    }
};

}  // namespace

class SizedWindowTest : public QObject {
    Q_OBJECT

    QStringList errors;

private slots:
    void initTestCase()
    {
        ErrorMessages::setSink([this](const QString& message) { errors << message; });
    }
    void cleanup() { QVERIFY(errors.isEmpty()); }

    void cellsLieOnTheirPartOfThePicture_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QList<int>>("columns");  // the boundaries between columns, edges included
        QTest::addColumn<QList<int>>("rows");

        QTest::newRow("2x2") << 2 << 2 << QList<int>{0, 300, 600} << QList<int>{0, 225, 450};
        QTest::newRow("3x3") << 3 << 3 << QList<int>{0, 200, 400, 600} << QList<int>{0, 150, 300, 450};
        QTest::newRow("4x4") << 4 << 4 << QList<int>{0, 150, 300, 450, 600} << QList<int>{0, 113, 225, 338, 450};
        QTest::newRow("5x3") << 5 << 3 << QList<int>{0, 120, 240, 360, 480, 600} << QList<int>{0, 150, 300, 450};
        QTest::newRow("3x7") << 3 << 7 << QList<int>{0, 200, 400, 600}
                             << QList<int>{0, 64, 129, 193, 257, 321, 386, 450};
        QTest::newRow("7x8") << 7 << 8 << QList<int>{0, 86, 171, 257, 343, 429, 514, 600}
                             << QList<int>{0, 56, 113, 169, 225, 281, 338, 394, 450};
        QTest::newRow("8x8") << 8 << 8 << QList<int>{0, 75, 150, 225, 300, 375, 450, 525, 600}
                             << QList<int>{0, 56, 113, 169, 225, 281, 338, 394, 450};
    }
    // Each cell control lies on its rectangle, cells numbered down each column, and is filled with the part of the
    // picture that its tile's home cell covers, with a dropped picture, after Restart and after slides.
    void cellsLieOnTheirPartOfThePicture()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QList<int>, columns);
        QFETCH(QList<int>, rows);

        Game game(width, height);
        QWidget& panel = game.control<QWidget>("Panel1");
        const auto rectOf = [&](int k) {
            const int c = (k - 1) / height;
            const int r = (k - 1) % height;
            return QRect(QPoint(columns[c], rows[r]), QPoint(columns[c + 1] - 1, rows[r + 1] - 1));
        };
        const int count = width * height;
        for (int k = 1; k <= count; ++k) {
            QVERIFY2(game.cell(k), qPrintable(QStringLiteral("no Image%1").arg(k)));
            QCOMPARE(game.cell(k)->parentWidget(), &panel);
            QCOMPARE(game.cell(k)->geometry(), rectOf(k));
            const CellRect board = game.puzzle->board().cellRect(k);
            QCOMPARE(QRect(board.x, board.y, board.width, board.height), rectOf(k));
        }

        // Given as a drop is, once the window shows: the new game keeps the board's size.
        if (const QString reason = filterNeverWatchedHere(QStringLiteral(PILVORO_PICTURE_HELPERS)); !reason.isEmpty())
            QSKIP(qPrintable(reason));
        QVERIFY(game.show());
        game.puzzle->openPicture(QFile::encodeName(distinctPixelsFile()));
        TRY_VERIFY(game.puzzle->tiles().TileSource(1).image().pixel(0, 0) == distinctPixels().pixel(0, 0));
        // The first pixel of a cell that is not its tile's part of the picture where it belongs, or not white in
        // the blank. A tile away from home may lie in a cell a pixel larger or smaller than itself: it still fills
        // the cell, each pixel at most one off where it lies at home, with no line and no other tile's pixel.
        const auto misplaced = [&] {
            const QImage shot = game.screen();
            for (int k = 1; k <= count; ++k) {
                const int tile = game.puzzle->board().Cells[k];
                // A slide may win on the small boards: the last tile then shows in its home.
                const bool blank = tile == count && !game.puzzle->board().CheckSolved();
                const QImage shown = game.shownCell(shot, k);
                const QRect home = rectOf(tile);
                for (int y = 0; y < shown.height(); ++y) {
                    for (int x = 0; x < shown.width(); ++x) {
                        const QRgb pixel = shown.pixel(x, y);
                        const QPoint from = positionOf(pixel);
                        const QPoint atHome(home.x() + x * home.width() / shown.width(),
                                            home.y() + y * home.height() / shown.height());
                        const bool right = blank ? pixel == qRgb(255, 255, 255)
                                                         : home.contains(from) && std::abs(from.x() - atHome.x()) <= 1
                                                               && std::abs(from.y() - atHome.y()) <= 1;
                        if (!right)
                            return QStringLiteral("cell %1, tile %2: pixel (%3, %4) is #%5 on %6")
                                .arg(k)
                                .arg(tile)
                                .arg(x)
                                .arg(y)
                                .arg(pixel & 0xffffff, 6, 16, QLatin1Char('0'))
                                .arg(QString::fromStdString(game.puzzle->board().text()));
                    }
                }
            }
            return QString();
        };
        for (int round = 0; round < 2; ++round) {
            // Only the board's cells show on the panel: nothing left over from the board of nine.
            int shownControls = 0;
            for (const PictureControl* control : panel.findChildren<PictureControl*>())
                shownControls += control->isVisible() ? 1 : 0;
            QCOMPARE(shownControls, count);
            TRY_COMPARE(misplaced(), QString());
            // Slides carry tiles into cells of other sizes.
            for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left, Qt::Key_Down}) {
                game.key(key);
                TRY_COMPARE(misplaced(), QString());
            }
            game.control<QPushButton>("BitBtn2").click();
            QCOMPARE(game.puzzle->board().cellCount(), count);
            QVERIFY(!game.puzzle->board().CheckSolved());
        }
    }

    // The built-in picture at another size: every cell shows its tile's part of the whole picture.
    void theBuiltInPictureIsCut()
    {
        Game game(4, 3);
        QVERIFY(game.show());
        const QImage whole = Picture::fromResource(QStringLiteral(":/pictures/whole.jpg")).image();
        const QImage shot = game.screen();
        for (int k = 1; k <= 12; ++k) {
            const int tile = game.puzzle->board().Cells[k];
            if (tile == 12)
                continue;
            // Four columns of 150 and three rows of 150: every cell is alike.
            const CellRect home = game.puzzle->board().cellRect(tile);
            QVERIFY2(difference(game.shownCell(shot, k), whole.copy(home.x, home.y, home.width, home.height)) < 1.0,
                     qPrintable(QStringLiteral("cell %1").arg(k)));
        }
    }

    void keysAndPressesOnTheFifteenPuzzle_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("action");  // a key's name, or "press N" for cell N
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<bool>("alert");

        // The blank tops the second column: cell 4 just before it in number is the first column's bottom.
        const QByteArray blank5 = "1,2,3,4,16,6,7,8,9,10,11,12,13,14,15,5";
        QTest::newRow("Down at the top edge: alert") << blank5 << "Down" << blank5 << true;
        QTest::newRow("press cell 4, not a neighbour") << blank5 << "press 4" << blank5 << false;
        QTest::newRow("press cell 1, left of it") << blank5 << "press 1"
                                                  << QByteArray("16,2,3,4,1,6,7,8,9,10,11,12,13,14,15,5") << false;
        QTest::newRow("Right slides cell 1 in") << blank5 << "Right"
                                                << QByteArray("16,2,3,4,1,6,7,8,9,10,11,12,13,14,15,5") << false;
        QTest::newRow("press cell 9, right of it") << blank5 << "press 9"
                                                   << QByteArray("1,2,3,4,9,6,7,8,16,10,11,12,13,14,15,5") << false;
        QTest::newRow("Up slides cell 6 in") << blank5 << "Up"
                                             << QByteArray("1,2,3,4,6,16,7,8,9,10,11,12,13,14,15,5") << false;
        QTest::newRow("press cell 10, diagonal") << blank5 << "press 10" << blank5 << false;
        QTest::newRow("press the blank") << blank5 << "press 5" << blank5 << false;
        // The blank ends the third column; cell 13 after it in number tops the last one.
        const QByteArray blank12 = "1,2,3,4,5,6,7,8,9,10,11,16,13,14,15,12";
        QTest::newRow("Up at the bottom edge: alert") << blank12 << "Up" << blank12 << true;
        QTest::newRow("press cell 13, not a neighbour") << blank12 << "press 13" << blank12 << false;
        QTest::newRow("press cell 16, right of it") << blank12 << "press 16"
                                                    << QByteArray("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16") << false;
        QTest::newRow("Left at the right edge: alert") << QByteArray("1,2,3,4,5,6,7,8,9,10,11,12,16,14,15,13")
                                                       << "Left"
                                                       << QByteArray("1,2,3,4,5,6,7,8,9,10,11,12,16,14,15,13")
                                                       << true;
    }
    void keysAndPressesOnTheFifteenPuzzle()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, action);
        QFETCH(QByteArray, after);
        QFETCH(bool, alert);

        Game game(4, 4);
        QVERIFY(game.show());
        game.restartWith(before);
        QCOMPARE(QByteArray::fromStdString(game.puzzle->board().text()), before);
        game.alert.sounds.clear();
        if (action.startsWith("press "))
            game.press(action.mid(6).toInt());
        else
            game.key(action == "Down" ? Qt::Key_Down : action == "Up" ? Qt::Key_Up
                     : action == "Left" ? Qt::Key_Left : Qt::Key_Right);
        QCOMPARE(QByteArray::fromStdString(game.puzzle->board().text()), after);
        QCOMPARE(game.alert.sounds, alert ? std::vector<unsigned>{200} : std::vector<unsigned>{});
        // Each cell holds its tile's picture: the blank's the empty one, and the last tile's once solved.
        for (int k = 1; k <= 16; ++k) {
            const Board& board = game.puzzle->board();
            const Picture& expected = board.CheckSolved() && k == 16 ? game.puzzle->tiles().lastTile()
                                                                     : game.puzzle->tiles().TileSource(board.Cells[k]);
            QVERIFY2(game.cell(k)->picture().sharesStreamWith(expected), qPrintable(QStringLiteral("cell %1").arg(k)));
        }
    }

    // One slide from solved on the fifteen puzzle, by key or by press: the last tile shows, the board rests, and
    // the finished picture is on the screen before the pause.
    void theWinOnTheFifteenPuzzle_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("key") << "Up";
        QTest::newRow("press") << "press 16";
    }
    void theWinOnTheFifteenPuzzle()
    {
        QFETCH(QString, action);

        Game game(4, 4);
        QVERIFY(game.show());
        game.restartWith("1,2,3,4,5,6,7,8,9,10,11,12,13,14,16,15");
        bool paintedBeforePause = false;
        bool disabledBeforePause = false;
        game.pause.whilePaused = [&] {
            const QImage shot = game.screen();
            paintedBeforePause =
                difference(game.shownCell(shot, 15), game.puzzle->tiles().TileSource(15).image()) < 1.0
                && difference(game.shownCell(shot, 16), game.puzzle->tiles().lastTile().image()) < 1.0;
            disabledBeforePause = !game.control<KeyField>("Edit1").isEnabled()
                && !game.control<QPushButton>("BitBtn3").isEnabled();
        };
        if (action == "Up")
            game.key(Qt::Key_Up);
        else
            game.press(16);
        const std::string solved = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16";
        QCOMPARE(game.puzzle->board().text(), solved);
        QCOMPARE(game.pause.pauses, std::vector<int>{1000});
        QVERIFY(paintedBeforePause);
        QVERIFY(disabledBeforePause);

        // Keys and presses stop until Restart, which deals again on sixteen cells.
        game.alert.sounds.clear();
        game.key(Qt::Key_Right);
        game.press(12);
        game.press(15);
        QCOMPARE(game.puzzle->board().text(), solved);
        QVERIFY(game.alert.sounds.empty());
        QVERIFY(game.cell(16)->picture().sharesStreamWith(game.puzzle->tiles().lastTile()));
        game.control<QPushButton>("BitBtn2").click();
        QCOMPARE(game.puzzle->board().cellCount(), 16);
        QVERIFY(!game.puzzle->board().CheckSolved());
        QVERIFY(game.control<KeyField>("Edit1").isEnabled());
        QVERIFY(game.control<QPushButton>("BitBtn3").isEnabled());
    }
};

QTEST_MAIN(SizedWindowTest)
#include "test_sized_window.moc"
