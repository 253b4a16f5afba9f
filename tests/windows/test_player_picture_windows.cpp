// The player's own picture in the windows: given at start, dropped on the puzzle window, refused with a message.
#include "Application.h"
#include "ErrorMessages.h"
#include "HelperProcesses.h"
#include "PixelDifference.h"
#include "PictureFixtures.h"
#include "PictureControl.h"
#include "SlowMachine.h"
#include "TestWindows.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <unistd.h>

#include <atomic>
#include <memory>

using namespace pilvoro;

namespace {

// Tile t of a 600×450 picture: tiles go down each column, then across.
QImage tileOf(const QImage& whole, int t)
{
    // Tiles run down each column first: column (t − 1) / 3 and row (t − 1) % 3, each 200×150. For
    // t = 4 that is column 1, row 0, so the part starts at (200, 0). For t = 8 it is column 2, row
    // 1, starting at (400, 150). Only t from 1 to 9 on a 600×450 picture gives a part inside the
    // image.
    return whole.copy(200 * ((t - 1) / 3), 150 * ((t - 1) % 3), 200, 150);
}

// A picture whose nine tiles all differ: a colour per tile and a diagonal stroke across the whole.
QImage patchwork(int width, int height)
{
    // Tiles use the same column-then-row order as tileOf, split in integer arithmetic. Each part
    // is widened by one pixel so rounding leaves no unpainted strip. For an 800-wide picture, t =
    // 4 starts at x = 800 × 1 / 3 = 266 and is 267 wide, reaching 533, where the next column
    // starts. Hue and value both grow with t, so every tile gets its own colour.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int t = 1; t <= 9; ++t) {
        const QRect part(width * ((t - 1) / 3) / 3, height * ((t - 1) % 3) / 3, width / 3 + 1, height / 3 + 1);
        painter.fillRect(part, QColor::fromHsv(t * 40, 200, 90 + t * 15));
    }
    // The corner-to-corner stroke passes through tiles 1, 5 and 9, so those tiles cannot be
    // matched by a plain fill of the right colour; for a width of 600 the pen is 10 px wide.
    painter.setPen(QPen(Qt::white, width / 60.0));
    painter.drawLine(0, 0, width, height);
    return image;
}

// The test build of the picture helper, which holds a file that starts with "hold    " until released.
QString holdingHelper()
{
    // The path is fixed at build time by a macro. Tests pass it to Game's constructor when a
    // reading must stay pending until releaseHeldHelpers is called.
    return QStringLiteral(PILVORO_MISBEHAVING_HELPER);
}

// One run of the program's three windows.
struct Game : TestWindows {
    using TestWindows::TestWindows;

    // Start-up as the program does it, up to the splash's fourth tick; draws script the first shuffle.
    void start(const QString& picture, const QList<int>& draws = {})
    {
        // Draws are appended, so any already in the script are used first. The picture is asked
        // for before the splash is shown, and an empty path skips the request, leaving the
        // program's own picture.
        random.script.insert(random.script.end(), draws.begin(), draws.end());
        if (!picture.isEmpty())
            puzzle->openPicture(QFile::encodeName(picture));
        splash->showForm();
    }
    void tickFourTimes()
    {
        // Calls the timer's handler directly, so the splash advances without waiting on a real
        // timer.
        for (int tick = 0; tick < 4; ++tick)
            splash->Timer1Timer();
    }

    PictureControl& cell(int k) const
    {
        // Cells are found by object name and the result is dereferenced unchecked, so k must name
        // an existing cell, 1 to 9.
        return *puzzle->findChild<PictureControl*>(QStringLiteral("Image%1").arg(k));
    }
    // grab renders the control now, so this is what it would paint at this moment.
    QImage shown(int k) const { return cell(k).grab().toImage(); }
    const QImage& whole() const
    {
        // Reads the image held by the whole-picture window's control named Image1, not what that
        // control paints.
        return wholePicture->findChild<PictureControl*>(QStringLiteral("Image1"))->picture().image();
    }

    // Each cell shows its tile's part of the given whole picture; the blank shows white.
    bool showsTilesOf(const QImage& picture) const
    {
        // The expected blank is a white image of one tile's size, 200×150.
        QImage blank(200, 150, QImage::Format_RGB32);
        blank.fill(Qt::white);
        for (int k = 1; k <= 9; ++k) {
            // Cells[k] is the number of the tile now in cell k, so the expected image follows the
            // board, not the cell.
            const int tile = puzzle->board().Cells[k];
            // While playing, tile 9 is the blank. Once the board is solved it sits in cell 9, and
            // that cell shows the picture's ninth tile instead, which is why only k == 9 asks
            // about the win.
            const bool won = k == 9 && puzzle->board().CheckSolved();
            const QImage expected = tile == 9 && !won ? blank : tileOf(picture, tile);
            // A difference above 3.0 in any single cell fails the whole check.
            if (difference(shown(k), expected) > 3.0)
                return false;
        }
        return true;
    }
};

// The program's own picture, put together from its nine tiles.
QImage builtInPicture()
{
    // Each resource is drawn where tileOf would cut it out again, so tileOf(builtInPicture(), t)
    // gives resource t. The name pads t to two digits: t = 7 gives w07.jpg.
    QImage whole(600, 450, QImage::Format_RGB32);
    QPainter painter(&whole);
    for (int t = 1; t <= 9; ++t)
        painter.drawImage(200 * ((t - 1) / 3), 150 * ((t - 1) % 3),
                          Picture::fromResource(QStringLiteral(":/pictures/w%1.jpg").arg(t, 2, 10, QLatin1Char('0')))
                              .image());
    return whole;
}

// A file's address as a file manager writes it: the name's bytes percent-encoded, whatever they are.
QUrl fileAddress(const QByteArray& path, const QByteArray& host = {})
{
    return QUrl::fromEncoded("file://" + host + path.toPercentEncoding("/"));
}

// Drag events as a file manager sends them to the window, which routes them to the widget that takes drops.
struct Drag {
    // The three events share this data, so enter, move and drop carry the same URLs; it lives as
    // long as the Drag.
    QMimeData data;
    explicit Drag(const QList<QUrl>& urls) { data.setUrls(urls); }

    bool enter(QWidget& window)
    {
        // The event goes to the native window rather than to a widget, so Qt's own drag routing
        // picks the widget under (300, 200), as it would for a real drag. The result is whether
        // that widget accepted the entry.
        QDragEnterEvent event(QPoint(300, 200), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(window.windowHandle(), &event);
        return event.isAccepted();
    }
    bool move(QWidget& window)
    {
        // A move to a nearby point inside the same window; the result is whether it was accepted.
        QDragMoveEvent event(QPoint(310, 210), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                             Qt::NoModifier);
        QCoreApplication::sendEvent(window.windowHandle(), &event);
        return event.isAccepted();
    }
    Qt::DropAction drop(QWidget& window)
    {
        // Copy and move are both offered, so the returned action shows which one the receiver
        // picked. A refused drop reports IgnoreAction.
        QDropEvent event(QPointF(310, 210), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(window.windowHandle(), &event);
        return event.isAccepted() ? event.dropAction() : Qt::IgnoreAction;
    }
};

}  // namespace

// Fixture files are made once in initTestCase and shared by every test, while each test builds its
// own Game.
class PlayerPictureTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    // Filled by the error sink set in initTestCase and cleared by init before each test.
    QStringList errors;
    QImage fixture;
    QString fixturePath;
    // The fixture behind the word that makes the test helper hold it.
    QString heldPath;

    // pathBytes joins raw bytes, so file names that are not valid text in the local encoding can
    // still be made and addressed.
    QString path(const QString& name) const { return folder.filePath(name); }
    QByteArray pathBytes(const QByteArray& name) const { return QFile::encodeName(folder.path()) + '/' + name; }

    // On an open failure, QVERIFY returns from this function without writing anything. The file is
    // closed when it goes out of scope.
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The draws of a shuffle that leaves the board one slide from the win: the blank in cell 8, tile 8 in cell 9.
    // Cell 1 keeps its tile, so it must hold tile 1 already.
    static QList<int> oneSlideFromTheWin() { return {8, 1, 2, 3, 4, 5, 6, 8, 7}; }

    // Requires the board that oneSlideFromTheWin deals: the blank in cell 8 and tile 8 just below
    // it in cell 9, in the right column. Up slides that tile into the blank, which completes the
    // picture.
    static void win(Game& game)
    {
        QCOMPARE(game.puzzle->board().text(), std::string("1,2,3,4,5,6,7,9,8"));
        QTest::keyClick(game.puzzle->windowHandle(), Qt::Key_Up);
        QVERIFY(game.puzzle->board().CheckSolved());
    }

private slots:
    // A non-empty reason from filterNeverWatchedHere skips every test in the class.
    void initTestCase()
    {
        if (const QString reason = filterNeverWatchedHere(QStringLiteral(PILVORO_PICTURE_HELPERS)); !reason.isEmpty())
            QSKIP(qPrintable(reason));
        QVERIFY(folder.isValid());
        // Set once for the whole run; every message passed to the sink lands in errors.
        ErrorMessages::setSink([this](const QString& message) { errors << message; });
        // Exactly the whole picture's size, so its tiles are plain parts of it.
        fixture = patchwork(600, 450);
        fixturePath = path("mine.png");
        // The .png suffix makes this a PNG. It is then opened again so its bytes can follow the
        // held prefix.
        fixture.save(fixturePath);
        QFile saved(fixturePath);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The same picture under a name that is not UTF-8.
        QVERIFY(link(QFile::encodeName(fixturePath).constData(), pathBytes("\xff\xfe.png").constData()) == 0);
        heldPath = path("held.png");
        // The held word comes first, then the whole PNG, so once the test helper lets go the board
        // can still show the fixture.
        write("held.png", "hold    " + saved.readAll());

        // Plain text under a picture's suffix, for the not-a-picture row.
        write("notes.jpg", "Shopping: bread, milk, a new puzzle.\n");
        // A folder with a picture's name, for the it-is-a-folder row.
        QVERIFY(QDir(folder.path()).mkdir("holiday.jpg"));
        const QByteArray photo = fixtures::jpegOf(patchwork(800, 600));
        write("locked.jpg", photo);
        // With no permission bits at all, any reader other than root is refused.
        QFile::setPermissions(path("locked.jpg"), QFileDevice::Permissions());
        // The first half of a JPEG, for the damaged row.
        write("cut.jpg", photo.left(photo.size() / 2));
        // Expected to be refused as too large, with 40000×30000 in the message.
        write("huge.jpg", fixtures::withClaimedSize(photo, 40000, 30000));
        // 40×30, expected to be refused as too small.
        write("icon.png", fixtures::pngOf(patchwork(40, 30)));
        // 1 TiB, sparse: reading it whole would hold the splash for most of an hour.
        write("vast.jpg", photo);
        // 1 << 40 bytes is 1 TiB; truncate extends the file without writing the data.
        QVERIFY(truncate(QFile::encodeName(path("vast.jpg")).constData(), qint64(1) << 40) == 0);
        QCOMPARE(QFileInfo(path("vast.jpg")).size(), qint64(1) << 40);
        // The photo inside is readable, but once the folder loses its permissions no path through
        // it can be followed.
        QVERIFY(QDir(folder.path()).mkdir("shut"));
        write("shut/photo.jpg", photo);
        QFile::setPermissions(path("shut"), QFileDevice::Permissions());
    }

    void cleanupTestCase()
    {
        // Gives the owner back the read, write and enter rights, so the temporary folder can be
        // removed with everything in it.
        QFile::setPermissions(path("shut"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void init() { errors.clear(); }

    // With no picture asked for, nothing is pending, so the fourth tick hands over as usual.
    void withoutAPicture_theSplashHandsOverAtTheFourthTick()
    {
        Game game;
        game.start(QString());
        QVERIFY(!game.puzzle->startPicturePending());
        for (int tick = 1; tick <= 3; ++tick)
            game.splash->Timer1Timer();
        QVERIFY(game.splash->isVisible());
        game.splash->Timer1Timer();
        QVERIFY(!game.splash->isVisible());
        QVERIFY(game.puzzle->isVisible());
        QVERIFY(game.showsTilesOf(builtInPicture()));
        QVERIFY(errors.isEmpty());
    }

    void goodPictureAtStart_isOnTheBoardFromTheFirstGame_data()
    {
        // Draws follow one rule: r = 8 keeps cell 1's tile, another r puts tile r + 2 in cell 1,
        // and each later draw d puts tile d + 1 in the next cell. So {7, 0, 1, …, 7} gives
        // 9,1,2,3,4,5,6,7,8.
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("board");
        // r = 8: the first shuffle leaves cell 1 as the window's definition had it.
        QTest::newRow("cell 1 keeps its tile") << oneSlideFromTheWin() << "1,2,3,4,5,6,7,9,8";
        QTest::newRow("cell 1 takes the blank") << QList<int>{7, 0, 1, 2, 3, 4, 5, 6, 7} << "9,1,2,3,4,5,6,7,8";
        // r = 0 puts tile 2 in cell 1, and the next draws 0, 3, 2 place tiles 1, 4, 3.
        QTest::newRow("cell 1 takes tile 2") << QList<int>{0, 0, 3, 2, 4, 5, 6, 7, 8} << "2,1,4,3,5,6,7,8,9";
    }
    void goodPictureAtStart_isOnTheBoardFromTheFirstGame()
    {
        QFETCH(QList<int>, draws);
        QFETCH(QString, board);
        Game game;
        // The spy is made before start, so a signal raised during start is not missed.
        QSignalSpy settled(game.puzzle.get(), &TForm1::startPictureSettled);
        game.start(fixturePath, draws);
        // Waits until the start picture has settled, before any tick is given.
        QVERIFY(settled.wait(waitMs(10000)));
        game.tickFourTimes();
        QVERIFY(game.puzzle->isVisible());
        QCOMPARE(QString::fromStdString(game.puzzle->board().text()), board);
        // The cells are checked against the fixture's own tiles, and the whole-picture window
        // against the fixture itself.
        QVERIFY(game.showsTilesOf(fixture));
        QVERIFY(difference(game.whole(), fixture) < 3.0);
        // The splash keeps the program's own picture.
        const auto* splashPicture = game.splash->findChild<PictureControl*>(QStringLiteral("Image1"));
        QVERIFY(!splashPicture->picture().stream().isEmpty());
        // The win shows the new ninth tile.
        if (board == "1,2,3,4,5,6,7,9,8") {
            // Only the first row is one slide from the win. After the win, cell 9 must show the
            // fixture's ninth tile, not the program's own.
            win(game);
            QVERIFY(game.showsTilesOf(fixture));
        }
        QVERIFY(errors.isEmpty());
    }

    void badPictureAtStart_isReportedOverThePuzzleWindow_andTheGamePlaysItsOwnPicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no such file") << "missing.jpg" << "no such file";
        QTest::newRow("a folder") << "holiday.jpg" << "it is a folder";
        QTest::newRow("unreadable") << "locked.jpg" << "the file cannot be read";
        QTest::newRow("in a folder that may not be entered") << "shut/photo.jpg" << "the file cannot be read";
        QTest::newRow("not a picture") << "notes.jpg" << "not a picture";
        QTest::newRow("cut off") << "cut.jpg" << "the picture is damaged";
        QTest::newRow("too large") << "huge.jpg" << QStringLiteral("too large (40000×30000)");
        QTest::newRow("too small") << "icon.png" << QStringLiteral("too small (40×30)");
        QTest::newRow("a file larger than any picture") << "vast.jpg" << QStringLiteral("too large (1.0 TiB)");
    }
    void badPictureAtStart_isReportedOverThePuzzleWindow_andTheGamePlaysItsOwnPicture()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        // Root ignores permission bits, so the two permission rows cannot be refused there.
        if ((name == "locked.jpg" || name.startsWith("shut/")) && geteuid() == 0)
            QSKIP("root reads every file");
        Game game;
        QSignalSpy settled(game.puzzle.get(), &TForm1::startPictureSettled);
        game.start(path(name));
        QVERIFY(settled.wait(waitMs(10000)));
        // Not during the splash.
        QCoreApplication::processEvents();
        QVERIFY(errors.isEmpty());
        // The report may appear only once the puzzle window is up after the fourth tick.
        game.tickFourTimes();
        QVERIFY(game.puzzle->isVisible());
        // TRY_COMPARE keeps processing events until the single message appears, naming the full
        // path and the row's reason.
        TRY_COMPARE(errors, QStringList{QStringLiteral("Pilvoro cannot use \"%1\": %2").arg(path(name), reason)});
        // The board and the whole-picture window fall back to the program's own picture.
        QVERIFY(game.showsTilesOf(builtInPicture()));
        QVERIFY(difference(game.whole(), builtInPicture()) < 3.0);
    }

    void slowPicture_keepsTheSplashUpPastTheFourthTick()
    {
        Game game(holdingHelper());
        // One draw is queued for the first game, and reseeds is checked as 1 once the held picture
        // arrives.
        game.start(heldPath, {8});
        game.tickFourTimes();
        // The read is still held, so the fourth tick does not hand over.
        QVERIFY(game.puzzle->startPicturePending());
        QVERIFY(game.splash->isVisible());
        QVERIFY(!game.puzzle->isVisible());
        // It waits without ticking on.
        QVERIFY(!game.splash->Timer1.isActive());
        QCOMPARE(game.splash->SplashTicks, 4);

        // The comma expression releases held helpers on every retry, then tests whether the puzzle
        // window has come up.
        TRY_VERIFY((releaseHeldHelpers(), game.puzzle->isVisible()));
        QVERIFY(!game.splash->isVisible());
        // Exactly one reseed was made for the first game, despite the wait.
        QCOMPARE(game.random.reseeds, 1);
        QVERIFY(game.showsTilesOf(fixture));

        // About is as it always was: four ticks, then back to the same board.
        const std::string board = game.puzzle->board().text();
        game.puzzle->About1Click();
        // The timer, stopped while waiting, runs again for About.
        QVERIFY(game.splash->Timer1.isActive());
        game.tickFourTimes();
        QVERIFY(!game.splash->isVisible());
        QCOMPARE(game.puzzle->board().text(), board);
        QVERIFY(errors.isEmpty());
    }

    void closingWhileReading_givesTheReadingUp()
    {
        {
            Game game(holdingHelper());
            game.start(heldPath);
            // The helper process shows up among the test's children once reading has started.
            TRY_VERIFY(!runningChildren().isEmpty());
            QVERIFY(game.puzzle->startPicturePending());
        }
        // Ended, not waited for.
        TRY_VERIFY(runningChildren().isEmpty());
        QVERIFY(errors.isEmpty());
    }

    void restartWhileReading_givesTheReadingUp()
    {
        Game game(holdingHelper());
        // No start picture; the held file arrives later, by a drop on the puzzle window.
        game.start(QString());
        game.tickFourTimes();
        Drag drag({QUrl::fromLocalFile(heldPath)});
        QVERIFY(drag.enter(*game.puzzle));
        drag.drop(*game.puzzle);
        TRY_VERIFY(!runningChildren().isEmpty());
        // Restart while the helper still holds the file.
        game.puzzle->BitBtn2Click();
        TRY_VERIFY(runningChildren().isEmpty());
        // Gives any late result a chance to arrive before checking that the board kept the
        // program's own picture.
        QTest::qWait(50);
        QVERIFY(game.showsTilesOf(builtInPicture()));
        QVERIFY(errors.isEmpty());
    }

    void drops_data()
    {
        // accepted is whether the drag's entry is taken, and newGame whether the drop deals a new
        // game. message is the one error expected when no game is dealt.
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("newGame");
        QTest::addColumn<QString>("message");
        const QUrl mine = QUrl::fromLocalFile(fixturePath);
        const QUrl notes = QUrl::fromLocalFile(path("notes.jpg"));
        // A single local file is taken at entry even when it cannot be used; the failure is
        // reported only after the drop.
        QTest::newRow("a picture") << QList<QUrl>{mine} << true << true << QString();
        QTest::newRow("not a picture") << QList<QUrl>{notes} << true << false
                                       << QStringLiteral("Pilvoro cannot use \"%1\": not a picture").arg(path("notes.jpg"));
        QTest::newRow("no such file") << QList<QUrl>{QUrl::fromLocalFile(path("gone.png"))} << true << false
                                      << QStringLiteral("Pilvoro cannot use \"%1\": no such file").arg(path("gone.png"));
        QTest::newRow("a picture whose name is not UTF-8")
            << QList<QUrl>{fileAddress(pathBytes("\xff\xfe.png"))} << true << true << QString();
        QTest::newRow("no such file, by a name that is not UTF-8")
            << QList<QUrl>{fileAddress(pathBytes("\xfe\xff-gone.png"))} << true << false
            << QStringLiteral("Pilvoro cannot use \"%1/\\xFE\\xFF-gone.png\": no such file").arg(folder.path());
        QTest::newRow("a picture at localhost")
            << QList<QUrl>{fileAddress(QFile::encodeName(fixturePath), "localhost")} << true << true << QString();
        // A host other than localhost, a zero byte in the name, more than one address, a non-file
        // address or no address at all is refused at entry.
        QTest::newRow("a file on another computer")
            << QList<QUrl>{fileAddress(QFile::encodeName(fixturePath), "elsewhere")} << false << false << QString();
        QTest::newRow("a name with a zero byte")
            << QList<QUrl>{fileAddress(QFile::encodeName(fixturePath) + QByteArray("\0.txt", 5))} << false << false
            << QString();
        QTest::newRow("two files") << QList<QUrl>{mine, notes} << false << false << QString();
        QTest::newRow("a web address") << QList<QUrl>{QUrl("https://example.com/mine.png")} << false << false
                                       << QString();
        QTest::newRow("nothing") << QList<QUrl>{} << false << false << QString();
    }
    void drops()
    {
        QFETCH(QList<QUrl>, urls);
        QFETCH(bool, accepted);
        QFETCH(bool, newGame);
        QFETCH(QString, message);
        Game game;
        // These draws deal 2,1,4,3,5,6,7,8,9, so cell 1 holds tile 2.
        game.start(QString(), {0, 0, 3, 2, 4, 5, 6, 7, 8});
        game.tickFourTimes();
        QVERIFY(QTest::qWaitForWindowExposed(game.puzzle.get()));
        const std::string board = game.puzzle->board().text();
        QCOMPARE(board, std::string("2,1,4,3,5,6,7,8,9"));
        const int reseeds = game.random.reseeds;
        // r = 8: the new game keeps cell 1's tile, which must show the dropped picture all the same.
        game.random.script = {8, 2, 0, 3, 4, 5, 6, 7, 8};

        Drag drag(urls);
        QCOMPARE(drag.enter(*game.puzzle), accepted);
        // A refused entry gets no move and no drop.
        if (!accepted)
            return;
        QVERIFY(drag.move(*game.puzzle));
        // Read, never moved away from where it lies.
        QCOMPARE(drag.drop(*game.puzzle), Qt::CopyAction);
        if (newGame) {
            // The new game is dealt once the picture has been read.
            TRY_COMPARE(game.random.reseeds, reseeds + 1);
            // r = 8 keeps tile 2 in cell 1, and the draws 2, 0, 3, 4, 5, 6, 7, 8 place tiles 3, 1,
            // 4, 5, 6, 7, 8, 9.
            QCOMPARE(game.puzzle->board().text(), std::string("2,3,1,4,5,6,7,8,9"));
            // Exactly one sound, valued 40000, goes with the new game.
            QCOMPARE(game.alert.sounds, std::vector<unsigned>{40000});
            QVERIFY(game.showsTilesOf(fixture));
            QVERIFY(difference(game.whole(), fixture) < 3.0);
            QVERIFY(errors.isEmpty());
        } else {
            TRY_COMPARE(errors, QStringList{message});
            // A failed drop deals no game and changes neither the board nor its pictures.
            QCOMPARE(game.random.reseeds, reseeds);
            QCOMPARE(game.puzzle->board().text(), board);
            QVERIFY(game.alert.sounds.empty());
            QVERIFY(game.showsTilesOf(builtInPicture()));
        }
    }

    void drop_afterAWin_startsANewGameWithThePicture()
    {
        Game game;
        game.start(QString(), oneSlideFromTheWin());
        game.tickFourTimes();
        win(game);
        // One more draw, r = 8, for the game the drop starts.
        game.random.script.push_back(8);
        Drag drag({QUrl::fromLocalFile(fixturePath)});
        QVERIFY(drag.enter(*game.puzzle));
        drag.drop(*game.puzzle);
        // Retries until the new game has replaced the solved board.
        TRY_VERIFY(!game.puzzle->board().CheckSolved());
        QVERIFY(game.showsTilesOf(fixture));
        QVERIFY(errors.isEmpty());
    }

    void onlyThePuzzleWindowTakesDrops_data()
    {
        QTest::addColumn<bool>("windowsTakeDropsFromBirth");
        QTest::newRow("windows made without drops") << false;
        // As newer Qt makes every main window.
        QTest::newRow("windows made taking drops") << true;
    }
    void onlyThePuzzleWindowTakesDrops()
    {
        QFETCH(bool, windowsTakeDropsFromBirth);
        // A window is told of its own making before the code of the classes built on QWidget runs.
        struct DropsFromBirth : QObject {
            // Every window that received Create while the filter was installed.
            QList<QObject*> windows;
            bool eventFilter(QObject* object, QEvent* event) override
            {
                if (event->type() == QEvent::Create && object->isWidgetType()
                    && static_cast<QWidget*>(object)->isWindow()) {
                    static_cast<QWidget*>(object)->setAcceptDrops(true);
                    windows << object;
                }
                // Returning false lets Create go on to the window.
                return false;
            }
        } dropsFromBirth;
        if (windowsTakeDropsFromBirth)
            qApp->installEventFilter(&dropsFromBirth);
        Game game;
        qApp->removeEventFilter(&dropsFromBirth);
        // Proves the filter reached both other windows, so their refusal below comes from the
        // program's own code.
        if (windowsTakeDropsFromBirth)
            QVERIFY(dropsFromBirth.windows.contains(game.wholePicture.get())
                    && dropsFromBirth.windows.contains(game.splash.get()));
        game.start(QString());
        game.tickFourTimes();
        Drag drag({QUrl::fromLocalFile(fixturePath)});
        QVERIFY(drag.enter(*game.puzzle));
        // The whole-picture window must be shown and exposed to have a native window that can
        // receive the drag events.
        game.wholePicture->showForm();
        QVERIFY(QTest::qWaitForWindowExposed(game.wholePicture.get()));
        QVERIFY(!drag.enter(*game.wholePicture));
        // About shows the splash, which must refuse the drag as well.
        game.puzzle->About1Click();
        QVERIFY(!drag.enter(*game.splash));
    }

    void aLaterDrop_replacesOneStillBeingRead()
    {
        Game game(holdingHelper());
        game.start(QString());
        game.tickFourTimes();
        Drag first({QUrl::fromLocalFile(heldPath)});
        QVERIFY(first.enter(*game.puzzle));
        first.drop(*game.puzzle);
        TRY_VERIFY(!runningChildren().isEmpty());
        // The first running child is the first drop's helper, recorded so its end can be told
        // apart from the second's.
        const pid_t firstHelper = runningChildren().first();
        Drag second({QUrl::fromLocalFile(fixturePath)});
        QVERIFY(second.enter(*game.puzzle));
        second.drop(*game.puzzle);
        // The first is given up at once; the second is read.
        TRY_VERIFY(!runningChildren().contains(firstHelper));
        TRY_VERIFY(game.showsTilesOf(fixture));
        // Gives the given-up read time to report anything before checking that nothing was
        // reported.
        QTest::qWait(50);
        QVERIFY(errors.isEmpty());
        // Only the second drop dealt a game.
        QCOMPARE(game.alert.sounds, std::vector<unsigned>{40000});
    }
};

// The Application is made before the test object; qExec runs the private slots in declaration
// order.
int main(int argc, char** argv)
{
    Application application(argc, argv);
    PlayerPictureTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_player_picture_windows.moc"
