// Tests of the board: slides and alerts, the win test, cell geometry, the text form and which boards can be solved.
#include "Board.h"
#include "BoardText.h"
#include "Reachable.h"

#include <QList>
#include <QTest>

#include <algorithm>
#include <array>
#include <deque>
#include <set>
#include <utility>
#include <unordered_set>

using namespace pilvoro;

// Lets a KeyResult be a column in the data-driven rows below, so that QTest::addColumn and QFETCH
// can carry the result a row expects.
Q_DECLARE_METATYPE(pilvoro::KeyResult)

namespace pilvoro {

// QCOMPARE finds this through the namespace of KeyResult, so a failed comparison prints the two
// results as, for example, "slid from 6 into 9" and "alert". QtTest frees the returned string with
// delete[], which is why it comes from qstrdup.
char* toString(const KeyResult& result)
{
    if (result.kind == KeyResult::Kind::Slid) {
        // Only a slide has cells to show; alert and nothing are printed by their kind alone.
        const QByteArray text = "slid from " + QByteArray::number(result.from) + " into "
                                + QByteArray::number(result.into);
        return qstrdup(text.constData());
    }
    // Every kind other than Slid and Alert prints as "nothing".
    return qstrdup(result.kind == KeyResult::Kind::Alert ? "alert" : "nothing");
}

}  // namespace pilvoro

namespace {

// The result a slide is expected to report: the tile in cell from moves into cell into, which held
// the blank. For example, from solved, Right gives slid(6, 9), because the blank was in cell 9 and
// it is now in cell 6.
KeyResult slid(int from, int into)
{
    return {KeyResult::Kind::Slid, from, into};
}

// The two expected results that name no cells. Alert is for an arrow with no tile to slide.
// Nothing is for a code that is not an arrow.
const KeyResult alert{KeyResult::Kind::Alert};
const KeyResult nothing{KeyResult::Kind::Nothing};

// A board as nine decimal digits, for the set of boards already seen.
int boardCode(const Board& board)
{
    // Cells hold 1 to 9 in indices 1 to kCellCount, so nine digits fit in an int. The solved board
    // gives 123456789, and the largest code, 987654321, is below 2^31. The code is only for 3×3
    // boards.
    int code = 0;
    for (int k = 1; k <= kCellCount; ++k) {
        code = code * 10 + board.Cells[k];
    }
    return code;
}

}  // namespace

// QtTest runs each *_data slot to build its rows, then runs the slot of the same name once for
// each row.
class TestBoard : public QObject {
    Q_OBJECT

private slots:
    void applyKey_data();
    void applyKey();
    void keySliding_data();
    void keySliding();
    void checkSolved_data();
    void checkSolved();
    void cellGeometry_data();
    void cellGeometry();
    void textForm_data();
    void textForm();
    // The only slot without rows: it walks every reachable board and every one of the 9!
    // arrangements.
    void reachableBoardsAreExactlyTheSolvableOnes();
    void otherSizes_data();
    void otherSizes();
    void reachableBoardsOfOtherSizes_data();
    void reachableBoardsOfOtherSizes();
};

// From the rows, a key moves a tile in the key's own direction into the blank. Left takes the tile
// to the right of the blank (cell blank+3), Up the tile below it (blank+1), Right the tile to its
// left (blank−3), and Down the tile above it (blank−1). Cells are numbered down each column.
void TestBoard::applyKey_data()
{
    QTest::addColumn<Board>("start");
    QTest::addColumn<std::uint16_t>("key");
    QTest::addColumn<Board>("expected");
    QTest::addColumn<KeyResult>("result");

    const Board blank9 = boardOf("1,2,3,4,5,6,7,8,9");
    // In the solved board the blank is in the bottom-right cell, cell 9, so there is no tile to
    // its right or below it.
    QTest::newRow("blank 9, Left: alert") << blank9 << kKeyLeft << blank9 << alert;
    QTest::newRow("blank 9, Up: alert") << blank9 << kKeyUp << blank9 << alert;
    QTest::newRow("blank 9, Right: from 6") << blank9 << kKeyRight << boardOf("1,2,3,4,5,9,7,8,6") << slid(6, 9);
    QTest::newRow("blank 9, Down: from 8") << blank9 << kKeyDown << boardOf("1,2,3,4,5,6,7,9,8") << slid(8, 9);

    const Board blank1 = boardOf("9,2,3,4,5,6,7,8,1");
    QTest::newRow("blank 1, Left: from 4") << blank1 << kKeyLeft << boardOf("4,2,3,9,5,6,7,8,1") << slid(4, 1);
    QTest::newRow("blank 1, Up: from 2") << blank1 << kKeyUp << boardOf("2,9,3,4,5,6,7,8,1") << slid(2, 1);
    QTest::newRow("blank 1, Right: alert") << blank1 << kKeyRight << blank1 << alert;
    QTest::newRow("blank 1, Down: alert") << blank1 << kKeyDown << blank1 << alert;

    const Board blank5 = boardOf("1,2,3,4,9,6,7,8,5");
    // The centre blank has four neighbours, and each key must move exactly one of them. Left takes
    // cell 8, leaving the blank there.
    QTest::newRow("blank 5, Left: from 8 only") << blank5 << kKeyLeft << boardOf("1,2,3,4,8,6,7,9,5") << slid(8, 5);
    QTest::newRow("blank 5, Up: from 6 only") << blank5 << kKeyUp << boardOf("1,2,3,4,6,9,7,8,5") << slid(6, 5);
    QTest::newRow("blank 5, Right: from 2 only") << blank5 << kKeyRight << boardOf("1,9,3,4,2,6,7,8,5") << slid(2, 5);
    QTest::newRow("blank 5, Down: from 4 only") << blank5 << kKeyDown << boardOf("1,2,3,9,4,6,7,8,5") << slid(4, 5);

    // The moved blank in cell 6 could take tile 3 of cell 9 if the same key slid twice.
    const Board blank3 = boardOf("1,2,9,4,5,6,7,8,3");
    // After Left the blank is in cell 6, with tile 3 in cell 9 to its right. A second slide from
    // the same key would take that tile, and the expected board would then fail to match.
    QTest::newRow("blank 3, Left: from 6, once") << blank3 << kKeyLeft << boardOf("1,2,6,4,5,9,7,8,3") << slid(6, 3);
    QTest::newRow("blank 3, Up: alert") << blank3 << kKeyUp << blank3 << alert;
    QTest::newRow("blank 3, Right: alert") << blank3 << kKeyRight << blank3 << alert;

    // The remaining edge cells where a slide would leave the board or wrap to another column.
    const Board blank7 = boardOf("1,2,3,4,5,6,9,8,7");
    // Cell 7 is the top of the last column: Left would need cell 10, and Down needs a cell above
    // it.
    QTest::newRow("blank 7, Left: alert") << blank7 << kKeyLeft << blank7 << alert;
    QTest::newRow("blank 7, Down: alert") << blank7 << kKeyDown << blank7 << alert;
    const Board blank8 = boardOf("1,2,3,4,5,6,7,9,8");
    // Cell 8 is in the last column, so Left would need cell 11, past the board.
    QTest::newRow("blank 8, Left: alert") << blank8 << kKeyLeft << blank8 << alert;
    const Board blank6 = boardOf("1,2,3,4,5,9,7,8,6");
    // Cell 6 is the middle column's bottom. Cell 7, one higher in number, is the top of the next
    // column, so Up must not take it.
    QTest::newRow("blank 6, Up: alert") << blank6 << kKeyUp << blank6 << alert;
    const Board blank2 = boardOf("1,9,3,4,5,6,7,8,2");
    // Cell 2 is in the first column, so Right would need cell −1.
    QTest::newRow("blank 2, Right: alert") << blank2 << kKeyRight << blank2 << alert;
    const Board blank4 = boardOf("1,2,3,9,5,6,7,8,4");
    // Cell 4 is the middle column's top. Cell 3, one lower in number, is the first column's
    // bottom, so Down alerts.
    QTest::newRow("blank 4, Down: alert") << blank4 << kKeyDown << blank4 << alert;

    // Codes beside and above the arrows, including an arrow's code with a high byte set.
    for (const std::uint16_t key : {0, 65, 36, 41, kKeyLeft + 0x100, 65535}) {
        // Each of these codes must leave the centre-blank board as it is. The row with kKeyLeft +
        // 0x100 shows that all 16 bits of the code are compared, not only its low byte.
        QTest::addRow("key %d: nothing", key) << blank5 << key << blank5 << nothing;
    }
}

// The key is applied to a copy, and both the reported result and the whole board are compared. A
// stray change to another cell fails even when the result is right.
void TestBoard::applyKey()
{
    QFETCH(Board, start);
    QFETCH(std::uint16_t, key);
    QFETCH(Board, expected);
    QFETCH(KeyResult, result);

    Board board = start;
    QCOMPARE(board.ApplyKey(key), result);
    QCOMPARE(board, expected);
}

// keySliding answers which arrow would slide the tile in a cell into the blank, and 0 when none
// would. The rows expect the raw codes 37, 38, 39 and 40 for Left, Up, Right and Down.
void TestBoard::keySliding_data()
{
    QTest::addColumn<Board>("board");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("key");

    const Board blank5 = boardOf("1,2,3,4,9,6,7,8,5");
    QTest::newRow("blank 5, tile right of it: Left") << blank5 << 8 << 37;
    QTest::newRow("blank 5, tile below it: Up") << blank5 << 6 << 38;
    QTest::newRow("blank 5, tile left of it: Right") << blank5 << 2 << 39;
    QTest::newRow("blank 5, tile above it: Down") << blank5 << 4 << 40;
    // The blank's own cell and the diagonal cells are not neighbours, so they give 0.
    QTest::newRow("blank 5, the blank itself") << blank5 << 5 << 0;
    QTest::newRow("blank 5, diagonal corner") << blank5 << 1 << 0;
    QTest::newRow("blank 5, other diagonal corner") << blank5 << 9 << 0;

    const Board blank1 = boardOf("9,2,3,4,5,6,7,8,1");
    QTest::newRow("blank 1, cell 4: Left") << blank1 << 4 << 37;
    QTest::newRow("blank 1, cell 2: Up") << blank1 << 2 << 38;
    QTest::newRow("blank 1, far corner") << blank1 << 9 << 0;
    QTest::newRow("blank 1, two cells right") << blank1 << 7 << 0;
    QTest::newRow("blank 1, two cells down") << blank1 << 3 << 0;

    const Board blank9 = boardOf("1,2,3,4,5,6,7,8,9");
    QTest::newRow("blank 9, cell 6: Right") << blank9 << 6 << 39;
    QTest::newRow("blank 9, cell 8: Down") << blank9 << 8 << 40;

    // Cell numbers one apart that lie in different columns are not neighbours.
    QTest::newRow("blank 3, cell 4 is the next column's top") << boardOf("1,2,9,4,5,6,7,8,3") << 4 << 0;
    QTest::newRow("blank 4, cell 3 is the last column's bottom") << boardOf("1,2,3,9,5,6,7,8,4") << 3 << 0;
    QTest::newRow("blank 6, cell 7") << boardOf("1,2,3,4,5,9,7,8,6") << 7 << 0;

    // Cell numbers outside 1 to 9 give 0.
    QTest::newRow("cell 0 is no cell") << blank1 << 0 << 0;
    QTest::newRow("cell 10 is no cell") << blank9 << 10 << 0;
}

void TestBoard::keySliding()
{
    QFETCH(Board, board);
    QFETCH(int, cell);
    QFETCH(int, key);

    // keySliding only asks; the copy taken here shows that it leaves the board unchanged.
    const Board before = board;
    QCOMPARE(int(board.keySliding(cell)), key);
    QCOMPARE(board, before);
}

// Each row applies its keys in order, then asks whether the board is won.
void TestBoard::checkSolved_data()
{
    QTest::addColumn<Board>("start");
    QTest::addColumn<QList<std::uint16_t>>("keys");
    QTest::addColumn<bool>("solved");

    const Board tile8Out = boardOf("1,2,3,4,5,6,7,9,8");
    QTest::newRow("solved") << boardOf("1,2,3,4,5,6,7,8,9") << QList<std::uint16_t>{} << true;
    QTest::newRow("tile 8 in cell 9") << tile8Out << QList<std::uint16_t>{} << false;
    QTest::newRow("Up brings tile 8 home") << tile8Out << QList<std::uint16_t>{kKeyUp} << true;
    QTest::newRow("a letter key leaves it unsolved") << tile8Out << QList<std::uint16_t>{65} << false;
    QTest::newRow("slid away from solved") << boardOf("1,2,3,4,5,6,7,8,9") << QList<std::uint16_t>{kKeyRight}
                                           << false;
    // Seven of the nine cells are right. A test that looked only at some of the cells could
    // wrongly call this board solved.
    QTest::newRow("only cells 1 and 9 out of place") << boardOf("9,2,3,4,5,6,7,8,1") << QList<std::uint16_t>{}
                                                     << false;
}

void TestBoard::checkSolved()
{
    QFETCH(Board, start);
    QFETCH(QList<std::uint16_t>, keys);
    QFETCH(bool, solved);

    Board board = start;
    // The key results are ignored here; only the final board is judged.
    for (const std::uint16_t key : keys) {
        board.ApplyKey(key);
    }
    // On failure the board's text form is shown, since a bool comparison alone would print nothing
    // useful.
    QVERIFY2(board.CheckSolved() == solved, board.text().c_str());
}

// The 3×3 rows show cells of 200 by 150 pixels, so the board covers 600 by 450.
void TestBoard::cellGeometry_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<int>("cellHeight");

    // Numbered down each column, then across.
    QTest::newRow("cell 1") << 3 << 3 << 1 << 0 << 0 << 0 << 0 << 200 << 150;
    QTest::newRow("cell 2") << 3 << 3 << 2 << 0 << 1 << 0 << 150 << 200 << 150;
    QTest::newRow("cell 3") << 3 << 3 << 3 << 0 << 2 << 0 << 300 << 200 << 150;
    QTest::newRow("cell 4") << 3 << 3 << 4 << 1 << 0 << 200 << 0 << 200 << 150;
    QTest::newRow("cell 5") << 3 << 3 << 5 << 1 << 1 << 200 << 150 << 200 << 150;
    QTest::newRow("cell 6") << 3 << 3 << 6 << 1 << 2 << 200 << 300 << 200 << 150;
    QTest::newRow("cell 7") << 3 << 3 << 7 << 2 << 0 << 400 << 0 << 200 << 150;
    QTest::newRow("cell 8") << 3 << 3 << 8 << 2 << 1 << 400 << 150 << 200 << 150;
    QTest::newRow("cell 9") << 3 << 3 << 9 << 2 << 2 << 400 << 300 << 200 << 150;
    // Boundaries fall between pixels: 450 / 4 = 112.5 rounds up to 113, 600 / 7 = 85.7 to 86, 2 · 600 / 7 =
    // 171.4 down to 171.
    QTest::newRow("4x4 cell 2") << 4 << 4 << 2 << 0 << 1 << 0 << 113 << 150 << 112;
    // Column 3 and row 3 of 4×4. x = 3·600/4 = 450. y = 3·450/4 = 337.5, which rounds to 338. The
    // height is 450 − 338 = 112, the gap between rounded boundaries, so cells on one board may
    // differ by a pixel.
    QTest::newRow("4x4 cell 16") << 4 << 4 << 16 << 3 << 3 << 450 << 338 << 150 << 112;
    // With 8 cells per column, cell 11 is column (11−1)/8 = 1 and row 2. x = 600/7 ≈ 85.7 → 86,
    // and the width is 171 − 86 = 85. y = 2·450/8 = 112.5 → 113, and the next boundary is 3·450/8
    // = 168.75 → 169, giving a height of 56.
    QTest::newRow("7x8 cell 11") << 7 << 8 << 11 << 1 << 2 << 86 << 113 << 85 << 56;
}

void TestBoard::cellGeometry()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, cell);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, cellWidth);
    QFETCH(int, cellHeight);

    // A board of that size in its starting order; the geometry depends only on the width, height
    // and cell.
    const Board board(width, height);
    const CellPlace place = board.cellPlace(cell);
    QCOMPARE(place.column, column);
    QCOMPARE(place.row, row);
    const CellRect rect = board.cellRect(cell);
    QCOMPARE(rect.x, x);
    QCOMPARE(rect.y, y);
    QCOMPARE(rect.width, cellWidth);
    QCOMPARE(rect.height, cellHeight);
}

// Each valid text must parse and print back to exactly the same bytes. Each invalid one must be
// refused, not repaired.
void TestBoard::textForm_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");

    QTest::newRow("solved") << QByteArray("1,2,3,4,5,6,7,8,9") << true;
    QTest::newRow("blank first") << QByteArray("9,8,7,6,5,4,3,2,1") << true;
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("eight tiles") << QByteArray("1,2,3,4,5,6,7,8") << false;
    QTest::newRow("ten tiles") << QByteArray("1,2,3,4,5,6,7,8,9,1") << false;
    QTest::newRow("trailing comma") << QByteArray("1,2,3,4,5,6,7,8,9,") << false;
    QTest::newRow("empty field") << QByteArray("1,,3,4,5,6,7,8,9") << false;
    QTest::newRow("letter") << QByteArray("1,2,3,4,x,6,7,8,9") << false;
    QTest::newRow("tile twice") << QByteArray("1,2,3,4,5,6,7,8,8") << false;
    QTest::newRow("tile 0") << QByteArray("0,2,3,4,5,6,7,8,9") << false;
    QTest::newRow("tile 10") << QByteArray("10,2,3,4,5,6,7,8,9") << false;
}

void TestBoard::textForm()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);

    // The view takes its size from the QByteArray, so the "empty" row passes a view of length
    // zero.
    const std::optional<Board> board = Board::fromText(std::string_view(text.constData(), text.size()));
    QCOMPARE(board.has_value(), valid);
    if (board) {
        QCOMPARE(QByteArray::fromStdString(board->text()), text);
    }
}

// Every board the four arrows reach from solved passes isSolvable, and exactly as many boards pass it
// as are reached, so the rule names the reachable boards and no others.
void TestBoard::reachableBoardsAreExactlyTheSolvableOnes()
{
    // 9! = 362880 arrangements, and half of them is 181440.
    constexpr int halfOfAllArrangements = 181440;

    // A breadth-first search from the default board. That board is marked as seen first, so it is
    // never queued again.
    std::unordered_set<int> seen{boardCode(Board{})};
    std::deque<Board> pending{Board{}};
    while (!pending.empty()) {
        const Board board = pending.front();
        pending.pop_front();
        QVERIFY2(isSolvable(board), board.text().c_str());
        // The blank is noted before any key, so that a slide can be checked to have moved a tile
        // into it.
        const int blank = board.blankCell();
        for (const std::uint16_t key : {kKeyLeft, kKeyUp, kKeyRight, kKeyDown}) {
            Board next = board;
            const KeyResult result = next.ApplyKey(key);
            // An alert must leave the board exactly as it was, and such a board gives nothing new
            // to search.
            if (result.kind == KeyResult::Kind::Alert) {
                QCOMPARE(next, board);
                continue;
            }
            // The window redraws only the two cells reported, so no other cell may change.
            QVERIFY2(result.kind == KeyResult::Kind::Slid, board.text().c_str());
            QCOMPARE(result.into, blank);
            QCOMPARE(next.blankCell(), result.from);
            // The moved tile is the one that was in cell from, and it is now where the blank was.
            QCOMPARE(next.Cells[result.into], board.Cells[result.from]);
            for (int k = 1; k <= kCellCount; ++k) {
                if (k != result.from && k != result.into) {
                    QCOMPARE(next.Cells[k], board.Cells[k]);
                }
            }
            // The insert's second member is true only for a board not seen before. Each board is
            // therefore queued once, and the search ends.
            if (seen.insert(boardCode(next)).second) {
                pending.push_back(next);
            }
        }
    }
    // The number reached equals half of all arrangements.
    QCOMPARE(seen.size(), std::size_t{halfOfAllArrangements});

    // Starting from sorted tiles, next_permutation visits each of the 9! orders exactly once. Each
    // order is copied into cells 1 to 9, leaving index 0 alone.
    std::array<std::int32_t, kCellCount> tiles{1, 2, 3, 4, 5, 6, 7, 8, 9};
    int solvable = 0;
    do {
        Board arrangement;
        std::copy(tiles.begin(), tiles.end(), arrangement.Cells.begin() + 1);
        solvable += isSolvable(arrangement) ? 1 : 0;
    } while (std::next_permutation(tiles.begin(), tiles.end()));
    // Every reached board passes isSolvable, and the counts are equal, so the two sets are the
    // same.
    QCOMPARE(solvable, halfOfAllArrangements);
}

namespace {

// A solved board of that size with the tiles of the cells given swapped in pairs.
QByteArray swapped(int width, int height, std::initializer_list<std::pair<int, int>> pairs)
{
    // A board built from a width and height starts solved. The swaps apply in order: {57,64} then
    // {49,57} first puts the blank in cell 57, then moves tile 49 into it, which is the board
    // after sliding from 49 into 57.
    Board board(width, height);
    for (const auto& [a, b] : pairs)
        std::swap(board.Cells[a], board.Cells[b]);
    return QByteArray::fromStdString(board.text());
}

}  // namespace

// Moves at the edges and the win test on boards other than three by three, square or not: W columns of H cells,
// numbered down each column, so that cells one apart in number may lie at opposite edges.
void TestBoard::otherSizes_data()
{
    // Each row also checks that keySliding, asked about the start board, names the key that made
    // the slide.
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<std::uint16_t>("key");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<KeyResult>("result");
    QTest::addColumn<bool>("solved");

    // Four columns of three: the blank, in cell 12, is at the bottom right. Right takes cell 12 −
    // 3 = 9, and Down takes cell 11.
    const QByteArray solved4x3 = "1,2,3,4,5,6,7,8,9,10,11,12";
    QTest::newRow("4x3 solved, Left: alert") << 4 << 3 << solved4x3 << kKeyLeft << solved4x3 << alert << true;
    QTest::newRow("4x3 solved, Up: alert") << 4 << 3 << solved4x3 << kKeyUp << solved4x3 << alert << true;
    QTest::newRow("4x3 solved, Right: from 9") << 4 << 3 << solved4x3 << kKeyRight
                                                << QByteArray("1,2,3,4,5,6,7,8,12,10,11,9") << slid(9, 12) << false;
    QTest::newRow("4x3 solved, Down: from 11") << 4 << 3 << solved4x3 << kKeyDown
                                                << QByteArray("1,2,3,4,5,6,7,8,9,10,12,11") << slid(11, 12) << false;
    QTest::newRow("4x3 one slide out, Left brings it home")
        << 4 << 3 << QByteArray("1,2,3,4,5,6,7,8,12,10,11,9") << kKeyLeft << solved4x3 << slid(12, 9) << true;
    // Cell 4 tops the second column: cell 3 above it in number is the first column's bottom.
    const QByteArray blank4 = "1,2,3,12,5,6,7,8,9,10,11,4";
    QTest::newRow("4x3 blank 4, Down: alert") << 4 << 3 << blank4 << kKeyDown << blank4 << alert << false;
    QTest::newRow("4x3 blank 4, Right: from 1") << 4 << 3 << blank4 << kKeyRight
                                                 << QByteArray("12,2,3,1,5,6,7,8,9,10,11,4") << slid(1, 4) << false;
    QTest::newRow("4x3 blank 4, Left: from 7") << 4 << 3 << blank4 << kKeyLeft
                                                << QByteArray("1,2,3,7,5,6,12,8,9,10,11,4") << slid(7, 4) << false;
    const QByteArray blank3 = "1,2,12,4,5,6,7,8,9,10,11,3";
    QTest::newRow("4x3 blank 3, Up: alert") << 4 << 3 << blank3 << kKeyUp << blank3 << alert << false;
    QTest::newRow("4x3 blank 3, Right: alert") << 4 << 3 << blank3 << kKeyRight << blank3 << alert << false;
    QTest::newRow("4x3 blank 3, Left: from 6") << 4 << 3 << blank3 << kKeyLeft
                                                << QByteArray("1,2,6,4,5,12,7,8,9,10,11,3") << slid(6, 3) << false;

    // Three columns of four: cell 4 is the first column's bottom, cell 5 the second column's top.
    const QByteArray blank4of3x4 = "1,2,3,12,5,6,7,8,9,10,11,4";
    // In three columns of four, cell 4 is the first column's bottom. Up would take cell 5, the
    // next column's top, so it alerts, and Left takes cell 4 + 4 = 8.
    QTest::newRow("3x4 blank 4, Up: alert") << 3 << 4 << blank4of3x4 << kKeyUp << blank4of3x4 << alert << false;
    QTest::newRow("3x4 blank 4, Left: from 8") << 3 << 4 << blank4of3x4 << kKeyLeft
                                                << QByteArray("1,2,3,8,5,6,7,12,9,10,11,4") << slid(8, 4) << false;
    const QByteArray blank5of3x4 = "1,2,3,4,12,6,7,8,9,10,11,5";
    QTest::newRow("3x4 blank 5, Down: alert") << 3 << 4 << blank5of3x4 << kKeyDown << blank5of3x4 << alert << false;
    QTest::newRow("3x4 blank 5, Up: from 6") << 3 << 4 << blank5of3x4 << kKeyUp
                                              << QByteArray("1,2,3,4,6,12,7,8,9,10,11,5") << slid(6, 5) << false;

    QTest::newRow("2x2 solved, Right: from 2") << 2 << 2 << QByteArray("1,2,3,4") << kKeyRight
                                                << QByteArray("1,4,3,2") << slid(2, 4) << false;
    QTest::newRow("2x2 solved, Down: from 3") << 2 << 2 << QByteArray("1,2,3,4") << kKeyDown
                                               << QByteArray("1,2,4,3") << slid(3, 4) << false;
    QTest::newRow("2x2 blank 1, Right: alert") << 2 << 2 << QByteArray("4,2,3,1") << kKeyRight
                                                << QByteArray("4,2,3,1") << alert << false;

    // The largest board: cell 57 tops the last column.
    const QByteArray blank57 = swapped(8, 8, {{57, 64}});
    // 57 = 7·8 + 1, the top of the last column, so no cell lies to its right or above it.
    QTest::newRow("8x8 blank 57, Down: alert") << 8 << 8 << blank57 << kKeyDown << blank57 << alert << false;
    QTest::newRow("8x8 blank 57, Left: alert") << 8 << 8 << blank57 << kKeyLeft << blank57 << alert << false;
    QTest::newRow("8x8 blank 57, Right: from 49") << 8 << 8 << blank57 << kKeyRight
                                                   << swapped(8, 8, {{57, 64}, {49, 57}}) << slid(49, 57) << false;
    QTest::newRow("8x8 blank 57, Up: from 58") << 8 << 8 << blank57 << kKeyUp
                                                << swapped(8, 8, {{57, 64}, {57, 58}}) << slid(58, 57) << false;
    QTest::newRow("8x8 solved, Down: from 63") << 8 << 8 << swapped(8, 8, {}) << kKeyDown
                                                << swapped(8, 8, {{63, 64}}) << slid(63, 64) << false;
    // Two columns of eight: the blank is in cell 16, and Right takes cell 16 − 8 = 8.
    QTest::newRow("2x8 solved, Right: from 8") << 2 << 8 << swapped(2, 8, {}) << kKeyRight
                                                << swapped(2, 8, {{8, 16}}) << slid(8, 16) << false;
}

void TestBoard::otherSizes()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QByteArray, start);
    QFETCH(std::uint16_t, key);
    QFETCH(QByteArray, expected);
    QFETCH(KeyResult, result);
    QFETCH(bool, solved);

    // value() throws on a mistyped row rather than testing some other board.
    Board board = Board::fromText(start.toStdString(), width, height).value();
    QCOMPARE(board.ApplyKey(key), result);
    QCOMPARE(QByteArray::fromStdString(board.text()), expected);
    QCOMPARE(board.CheckSolved(), solved);
    // This parses the start again, because the board above has already been changed by the key.
    if (result.kind == KeyResult::Kind::Slid)
        QCOMPARE(int(Board::fromText(start.toStdString(), width, height)->keySliding(result.from)), int(key));
}

// arrangements is (width·height)!: 4! = 24, 6! = 720 and 8! = 40320, all small enough to list in
// full.
void TestBoard::reachableBoardsOfOtherSizes_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("arrangements");

    QTest::newRow("2x2") << 2 << 2 << 24;
    QTest::newRow("2x3") << 2 << 3 << 720;
    QTest::newRow("3x2") << 3 << 2 << 720;
    QTest::newRow("2x4") << 2 << 4 << 40320;
    QTest::newRow("4x2") << 4 << 2 << 40320;
}

// As for three by three: the arrows reach exactly the boards that isSolvable accepts, half of all of them.
void TestBoard::reachableBoardsOfOtherSizes()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, arrangements);

    // The set orders the cell arrays, so each board is counted once.
    const std::set<Board::CellArray> reached = reachableFromSolved(width, height);
    Board arrangement(width, height);
    for (const Board::CellArray& cells : reached) {
        arrangement.Cells = cells;
        QVERIFY2(isSolvable(arrangement), arrangement.text().c_str());
    }
    QCOMPARE(int(reached.size()), arrangements / 2);

    // The starting board's cells are in ascending order, which next_permutation needs in order to
    // visit every arrangement once. The permutation runs from index 1 to the array's end.
    arrangement = Board(width, height);
    int solvable = 0;
    do {
        solvable += isSolvable(arrangement) ? 1 : 0;
    } while (std::next_permutation(arrangement.Cells.begin() + 1, arrangement.Cells.end()));
    QCOMPARE(solvable, arrangements / 2);
}

// Builds main without a QApplication, since these tests use no event loop or widgets.
QTEST_APPLESS_MAIN(TestBoard)
#include "test_board.moc"
