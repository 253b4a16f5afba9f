// Tests of the shuffle: its draws for cell 1 and cells 2..9, the redraw of boards that are no game, and the controls.
#include "Board.h"
#include "BoardText.h"
#include "Reachable.h"
#include "Shuffle.h"

#include <QList>
#include <QTest>

#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <string>

using namespace pilvoro;

namespace {

// Hands out the scripted draws in order and counts the reseeds.
class ScriptedDraws : public RandomDraws {
public:
    explicit ScriptedDraws(QList<int> script) : script(std::move(script)) {}

    void reseedFromClock() override { ++reseeds; }

    int below(int n) override
    {
        if (reseeds == 0) {
            throw std::logic_error("drew before reseeding from the clock");
        }
        if (script.isEmpty()) {
            throw std::logic_error("drew more often than the script allows");
        }
        const int r = script.takeFirst();
        if (r < 0 || r >= n) {
            throw std::logic_error("scripted draw " + std::to_string(r) + " is not below " + std::to_string(n));
        }
        return r;
    }

    QList<int> script;
    int reseeds = 0;
};

// A real generator whose seed stands in for the clock.
class SeededDraws : public RandomDraws {
public:
    explicit SeededDraws(unsigned seed) : seed(seed) {}

    void reseedFromClock() override { engine.seed(seed); }

    int below(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine); }

private:
    unsigned seed;
    std::mt19937 engine;
};

}  // namespace

class TestShuffle : public QObject {
    Q_OBJECT

private slots:
    void scriptedDraws_data();
    void scriptedDraws();
    void everyShuffleIsAGameToPlay();
    void smallBoardsDealEveryReachableBoardAlike_data();
    void smallBoardsDealEveryReachableBoardAlike();
    void biggerBoardsDealOnlyGamesToPlay_data();
    void biggerBoardsDealOnlyGamesToPlay();
};

// Draws are the values r below 9: cell 1 takes r + 2 (r = 8 keeps its tile), cells 2..9 take r + 1.
void TestShuffle::scriptedDraws_data()
{
    QTest::addColumn<Board>("start");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<Board>("expected");
    QTest::addColumn<bool>("cell1Redrawn");

    const Board solved = boardOf("1,2,3,4,5,6,7,8,9");
    QTest::newRow("r = 8 on the solved board keeps tile 1")
        << solved << QList<int>{8, 1, 2, 3, 4, 5, 6, 8, 7} << boardOf("1,2,3,4,5,6,7,9,8") << false;
    QTest::newRow("r = 7 puts the blank in cell 1")
        << solved << QList<int>{7, 0, 1, 2, 3, 4, 5, 6, 7} << boardOf("9,1,2,3,4,5,6,7,8") << true;
    QTest::newRow("tiles already placed are drawn again for the same cell")
        << solved << QList<int>{0, /*cell 2*/ 1, 2, /*cell 3*/ 2, 1, 0, 3, 4, 5, 6, 7, /*cell 9*/ 0, 7, 8}
        << boardOf("2,3,1,4,5,6,7,8,9") << true;
    QTest::newRow("the kept tile of cell 1 is not drawn again")
        << boardOf("5,9,8,7,6,4,3,2,1") << QList<int>{8, /*cell 2*/ 4, 0, 1, 2, 3, 5, 6, 7, 8}
        << boardOf("5,1,2,3,4,6,7,8,9") << false;
    // 2,1,3,4,5,6,7,8,9 cannot be solved; the next try keeps the 2 that cell 1 now holds.
    QTest::newRow("an unsolvable board is drawn again")
        << solved << QList<int>{0, 0, 2, 3, 4, 5, 6, 7, 8, /*again*/ 8, 2, 0, 3, 4, 5, 6, 7, 8}
        << boardOf("2,3,1,4,5,6,7,8,9") << true;
    QTest::newRow("a solved board is drawn again")
        << solved << QList<int>{8, 1, 2, 3, 4, 5, 6, 7, 8, /*again*/ 8, 1, 2, 3, 4, 5, 6, 8, 7}
        << boardOf("1,2,3,4,5,6,7,9,8") << false;
}

void TestShuffle::scriptedDraws()
{
    QFETCH(Board, start);
    QFETCH(QList<int>, draws);
    QFETCH(Board, expected);
    QFETCH(bool, cell1Redrawn);

    Board board = start;
    ScriptedDraws random(draws);
    ShuffleResult result{};
    try {
        result = Shuffle(board, random);
    } catch (const std::logic_error& error) {
        QFAIL(error.what());
    }
    QCOMPARE(board, expected);
    QVERIFY2(random.script.isEmpty(), "the shuffle stopped before using every scripted draw");
    QCOMPARE(random.reseeds, 1);
    QCOMPARE(result.cell1Redrawn, cell1Redrawn);

    // The board is ready for play whatever the controls were before, a won game included.
    QVERIFY(!result.controls.startButtonEnabled);
    QVERIFY(result.controls.restartEnabled);
    QVERIFY(result.controls.wholePictureEnabled);
    QVERIFY(result.controls.focusToKeyField);
}

// Successive shuffles of one board, as restarts give them, so that cell 1's kept tile varies too.
void TestShuffle::everyShuffleIsAGameToPlay()
{
    Board board;
    for (unsigned seed = 0; seed < 2000; ++seed) {
        const int cell1Before = board.Cells[1];
        SeededDraws random(seed);
        const ShuffleResult result = Shuffle(board, random);
        const std::string text = "seed " + std::to_string(seed) + ": " + board.text();
        QVERIFY2(isPermutation(board), text.c_str());
        QVERIFY2(isSolvable(board), text.c_str());
        QVERIFY2(!board.CheckSolved(), text.c_str());
        // A drawn tile for cell 1 is 2..9; without a draw the window keeps showing the old one.
        if (result.cell1Redrawn) {
            QVERIFY2(board.Cells[1] != 1, text.c_str());
        } else {
            QVERIFY2(board.Cells[1] == cell1Before, text.c_str());
        }
    }
}

namespace {

// Judged without isSolvable: the arrows walk the blank home, which changes nothing about whether the board
// can be solved, and then the other tiles must be an even permutation.
bool solvableByWalkingTheBlankHome(Board board)
{
    while (board.cellPlace(board.blankCell()).column < board.width() - 1)
        board.ApplyKey(kKeyLeft);
    while (board.cellPlace(board.blankCell()).row < board.height() - 1)
        board.ApplyKey(kKeyUp);
    int inversions = 0;
    for (int i = 1; i < board.cellCount(); ++i)
        for (int j = i + 1; j < board.cellCount(); ++j)
            inversions += board.Cells[i] > board.Cells[j] ? 1 : 0;
    return inversions % 2 == 0;
}

}  // namespace

void TestShuffle::smallBoardsDealEveryReachableBoardAlike_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    QTest::newRow("2x2") << 2 << 2;
    QTest::newRow("2x3") << 2 << 3;
    QTest::newRow("3x2") << 3 << 2;
}

// Every deal is a board the arrows reach from solved, never the solved one, and each of the others comes
// about as often as any other.
void TestShuffle::smallBoardsDealEveryReachableBoardAlike()
{
    QFETCH(int, width);
    QFETCH(int, height);

    const std::set<Board::CellArray> reachable = reachableFromSolved(width, height);
    const int games = int(reachable.size()) - 1;
    constexpr int dealsPerGame = 100;
    std::map<Board::CellArray, int> dealt;
    const Board solved(width, height);
    for (int deal = 0; deal < games * dealsPerGame; ++deal) {
        // Each deal from the solved board: a deal from the last one would hide the bias of a single shuffle.
        Board board = solved;
        SeededDraws random{unsigned(deal)};
        Shuffle(board, random);
        QVERIFY2(reachable.count(board.Cells) == 1, board.text().c_str());
        QVERIFY2(!board.CheckSolved(), board.text().c_str());
        ++dealt[board.Cells];
    }
    QCOMPARE(int(dealt.size()), games);
    // A fair deal gives each board 100 times, give or take about 10; a skewed one strays far further.
    for (const auto& [cells, times] : dealt) {
        Board shown = solved;
        shown.Cells = cells;
        QVERIFY2(times > 50 && times < 150, (shown.text() + " dealt " + std::to_string(times) + " times").c_str());
    }
}

void TestShuffle::biggerBoardsDealOnlyGamesToPlay_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    QTest::newRow("4x4") << 4 << 4;
    QTest::newRow("5x3") << 5 << 3;
    QTest::newRow("3x5") << 3 << 5;
    QTest::newRow("4x3") << 4 << 3;
    QTest::newRow("2x8") << 2 << 8;
    QTest::newRow("8x2") << 8 << 2;
    QTest::newRow("7x6") << 7 << 6;
    QTest::newRow("8x8") << 8 << 8;
}

void TestShuffle::biggerBoardsDealOnlyGamesToPlay()
{
    QFETCH(int, width);
    QFETCH(int, height);

    Board board(width, height);
    int blankHome = 0;
    for (unsigned seed = 0; seed < 5000; ++seed) {
        SeededDraws random(seed);
        const ShuffleResult result = Shuffle(board, random);
        const std::string text = "seed " + std::to_string(seed) + ": " + board.text();
        QVERIFY2(isPermutation(board), text.c_str());
        QVERIFY2(solvableByWalkingTheBlankHome(board), text.c_str());
        QVERIFY2(!board.CheckSolved(), text.c_str());
        QVERIFY(result.cell1Redrawn);
        blankHome += board.blankCell() == board.cellCount() ? 1 : 0;
    }
    // The blank lies anywhere, not only where a parity fix-up leaves it: about 5000 / cells at home.
    QVERIFY2(blankHome > 0 && blankHome < 3 * 5000 / board.cellCount() + 20, std::to_string(blankHome).c_str());
}

QTEST_APPLESS_MAIN(TestShuffle)
#include "test_shuffle.moc"
