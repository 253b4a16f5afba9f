// The windows as a screen reader meets them: the board as a table of named cells at several sizes, the names
// after slides, what is said on a slide, a blocked slide and the win, and the rest of the puzzle window.
#include "Application.h"
#include "KeyField.h"
#include "SlowMachine.h"
#include "TestWindows.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include <QAccessible>
#include <QTest>

using namespace pilvoro;

namespace {

// Every event the program sends to screen readers, as "event role: name".
QStringList heard;

void recordEvent(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    if (!iface)
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        const auto* said = static_cast<QAccessibleAnnouncementEvent*>(event);
        const bool urgent = said->politeness() == QAccessible::AnnouncementPoliteness::Assertive;
        heard << QStringLiteral("%1 announcement: %2")
                     .arg(urgent ? QStringLiteral("assertive") : QStringLiteral("polite"), said->message());
        return;
    }
#endif
    QString kind;
    switch (event->type()) {
    case QAccessible::Focus: kind = QStringLiteral("focus"); break;
    case QAccessible::NameChanged:
        // A notification is heard when shown, with the name it has then.
        if (iface->role() == QAccessible::Notification)
            return;
        kind = QStringLiteral("named");
        break;
    case QAccessible::ObjectShow: kind = QStringLiteral("shown"); break;
    default: return;
    }
    QString role;
    switch (iface->role()) {
    case QAccessible::Cell: role = QStringLiteral("cell"); break;
    case QAccessible::Notification: role = QStringLiteral("notification"); break;
    default: return;
    }
    heard << QStringLiteral("%1 %2: %3").arg(kind, role, iface->text(QAccessible::Name));
}

// What a screen reader is told at once, as it gets it: before Qt 6.8, which has no announcements, a notification
// shown with the words as its name; from Qt 6.8 an assertive announcement. Orca speaks either as it comes.
QString toldAtOnce(const QString& words)
{
    const bool announced = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);
    return (announced ? QStringLiteral("assertive announcement: ") : QStringLiteral("shown notification: ")) + words;
}

// A slide renames the cell the tile moved into, then the gap's; from Qt 6.8 the moved tile is also announced,
// politely, after the gap's cell that the focus reads.
QStringList slide(const QString& moved, const QString& gap)
{
    QStringList said{QStringLiteral("named cell: ") + moved, QStringLiteral("named cell: ") + gap};
    if (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))
        said << QStringLiteral("polite announcement: ") + moved;
    return said;
}

QAccessibleInterface* accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

QAccessibleTableInterface* tableOf(QAccessibleInterface* iface) { return iface ? iface->tableInterface() : nullptr; }

QStringList childNames(QAccessibleInterface* iface)
{
    QStringList names;
    for (int i = 0; i < iface->childCount(); ++i)
        names << iface->child(i)->text(QAccessible::Name);
    return names;
}

QStringList childObjects(QAccessibleInterface* iface)
{
    QStringList names;
    for (int i = 0; i < iface->childCount(); ++i)
        if (QObject* object = iface->child(i)->object())
            names << object->objectName();
    return names;
}

struct Game : TestWindows {
    Game(int width, int height) : TestWindows(QStringLiteral(PILVORO_PICTURE_HELPERS), width, height) {}
    KeyField& field() const { return *puzzle->findChild<KeyField*>(QStringLiteral("Edit1")); }
    QAccessibleInterface* board() const { return accessible(&field()); }
};

}  // namespace

class AccessibleWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // On X with an accessibility bus, Qt's bridge switches on once it has reached the bus; from then on the
        // events come here instead of going to it.
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), waitMs(10000));
        QAccessible::installUpdateHandler(recordEvent);
    }
    void init() { heard.clear(); }

    // Before the first deal the board is solved: every cell holds its own tile, the last one too.
    void boardTable_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("firstRow");
        QTest::newRow("3 by 3") << 3 << 3 << "Puzzle board, 3 by 3"
                                << QStringList{"tile 1, in place, row 1 column 1", "tile 4, in place, row 1 column 2",
                                               "tile 7, in place, row 1 column 3"};
        QTest::newRow("4 by 4") << 4 << 4 << "Puzzle board, 4 by 4"
                                << QStringList{"tile 1, in place, row 1 column 1", "tile 5, in place, row 1 column 2",
                                               "tile 9, in place, row 1 column 3", "tile 13, in place, row 1 column 4"};
        QTest::newRow("5 columns of 2") << 5 << 2 << "Puzzle board, 5 by 2"
                                        << QStringList{"tile 1, in place, row 1 column 1",
                                                       "tile 3, in place, row 1 column 2",
                                                       "tile 5, in place, row 1 column 3",
                                                       "tile 7, in place, row 1 column 4",
                                                       "tile 9, in place, row 1 column 5"};
    }
    void boardTable()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, name);
        QFETCH(QStringList, firstRow);
        const Game game(width, height);
        QAccessibleInterface* board = game.board();
        QVERIFY(board);
        QCOMPARE(board->role(), QAccessible::Table);
        QCOMPARE(board->text(QAccessible::Name), name);
        QVERIFY(board->text(QAccessible::Description).contains(QStringLiteral("arrow keys")));
        QAccessibleTableInterface* table = tableOf(board);
        QVERIFY(table);
        QCOMPARE(table->columnCount(), width);
        QCOMPARE(table->rowCount(), height);
        QStringList shownFirstRow;
        for (int column = 0; column < width; ++column)
            shownFirstRow << table->cellAt(0, column)->text(QAccessible::Name);
        QCOMPARE(shownFirstRow, firstRow);
        // Every cell in the place it says, and among the table's children where a reader looks for it.
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column) {
                QAccessibleInterface* cell = table->cellAt(row, column);
                QCOMPARE(cell->role(), QAccessible::Cell);
                QAccessibleTableCellInterface* place = cell->tableCellInterface();
                QCOMPARE(place->rowIndex(), row);
                QCOMPARE(place->columnIndex(), column);
                QCOMPARE(cell->parent(), board);
                QCOMPARE(board->child(board->indexOfChild(cell)), cell);
                QVERIFY(board->rect().contains(cell->rect()));
                QCOMPARE(board->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
                QVERIFY(cell->text(QAccessible::Name).endsWith(QStringLiteral("row %1 column %2").arg(row + 1).arg(column + 1)));
            }
        QVERIFY(!table->cellAt(height, 0));
        QVERIFY(!table->cellAt(0, width));
    }

    // From the solved board, which has not been dealt yet, each key slides a tile into the gap at the bottom right, or finds none.
    void namesAfterSlides_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("lastTwoCells");  // the cell above the bottom-right one, then that one
        QTest::newRow("3 by 3, down") << 3 << 3 << QList<int>{40}
                                      << QStringList{"empty, row 2 column 3",
                                                     "tile 8, home row 2 column 3, now row 3 column 3"};
        QTest::newRow("3 by 3, right") << 3 << 3 << QList<int>{39}
                                       << QStringList{"tile 8, in place, row 2 column 3",
                                                      "tile 6, home row 3 column 2, now row 3 column 3"};
        QTest::newRow("4 by 4, down, down") << 4 << 4 << QList<int>{40, 40}
                                            << QStringList{"tile 14, home row 2 column 4, now row 3 column 4",
                                                           "tile 15, home row 3 column 4, now row 4 column 4"};
        QTest::newRow("5 columns of 2, up: no tile below") << 5 << 2 << QList<int>{38}
                                                           << QStringList{"tile 9, in place, row 1 column 5",
                                                                          "tile 10, in place, row 2 column 5"};
    }
    void namesAfterSlides()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, lastTwoCells);
        Game game(width, height);
        for (const int key : keys)
            game.puzzle->Edit1KeyDown(quint16(key));
        QAccessibleTableInterface* table = tableOf(game.board());
        QCOMPARE((QStringList{table->cellAt(height - 2, width - 1)->text(QAccessible::Name),
                              table->cellAt(height - 1, width - 1)->text(QAccessible::Name)}),
                 lastTwoCells);
    }

    // What a screen reader is told, from the board before its first deal: both cells renamed on a slide (and the
    // moved tile announced where Qt announces), told at once on a blocked slide which way there is no tile, and
    // the win. The first key leaves the solved board, on which any key would be the win.
    void whatIsSaid_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("said");
        const QStringList down = slide("tile 8, home row 2 column 3, now row 3 column 3", "empty, row 2 column 3");
        const QStringList right = slide("tile 6, home row 3 column 2, now row 3 column 3", "empty, row 3 column 2");
        QTest::newRow("a slide") << QList<int>{40} << down;
        QTest::newRow("blocked: left") << QList<int>{40, 37}
                                       << down + QStringList{toldAtOnce("No tile to the right of the gap")};
        QTest::newRow("blocked: up") << QList<int>{39, 38}
                                     << right + QStringList{toldAtOnce("No tile below the gap")};
        QTest::newRow("blocked: down, after two slides")
            << QList<int>{40, 40, 40}
            << down + slide("tile 7, home row 1 column 3, now row 2 column 3", "empty, row 1 column 3")
                   + QStringList{toldAtOnce("No tile above the gap")};
        QTest::newRow("blocked: right")
            << QList<int>{39, 39, 39}
            << right + slide("tile 3, home row 3 column 1, now row 3 column 2", "empty, row 3 column 1")
                   + QStringList{toldAtOnce("No tile to the left of the gap")};
        // The slide that wins renames the gap's cell for the last tile, which the win then shows.
        QTest::newRow("a slide and back: the win")
            << QList<int>{39, 37}
            << right + slide("tile 6, in place, row 3 column 2", "tile 9, in place, row 3 column 3")
                   + QStringList{"named cell: tile 9, in place, row 3 column 3",
                                 toldAtOnce("The picture is complete. The Restart button deals a new game.")};
        QTest::newRow("not an arrow key") << QList<int>{40, 65} << down;
    }
    void whatIsSaid()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, said);
        QVERIFY2(QAccessible::isActive(), "no listener: run through accessibility_session.sh");
        Game game(3, 3);
        QVERIFY(game.board());
        heard.clear();
        for (const int key : keys)
            game.puzzle->Edit1KeyDown(quint16(key));
        QCOMPARE(heard.join(QLatin1Char('\n')), said.join(QLatin1Char('\n')));
    }

    // In play, the gap takes the screen reader's focus after each slide, while the keyboard focus stays in the
    // key field.
    void theGapTakesTheFocus()
    {
        QVERIFY2(QAccessible::isActive(), "no listener: run through accessibility_session.sh");
        Game game(4, 4);
        game.puzzle->showForm();
        QVERIFY(QTest::qWaitForWindowActive(game.puzzle.get()));
        TRY_VERIFY(game.field().hasFocus());
        const Board& board = game.puzzle->board();
        QAccessibleInterface* boardIface = game.board();
        QCOMPARE(boardIface->focusChild()->text(QAccessible::Name).left(6), QStringLiteral("empty,"));
        for (const int key : {37, 38, 39, 40}) {
            Board trial = board;
            if (trial.ApplyKey(std::uint16_t(key)).kind != KeyResult::Kind::Slid)
                continue;
            heard.clear();
            QTest::keyClick(&game.field(), Qt::Key(Qt::Key_Left + (key - 37)));
            const int gap = board.blankCell();
            const QString gapName = QStringLiteral("empty, row %1 column %2")
                                        .arg(board.cellPlace(gap).row + 1)
                                        .arg(board.cellPlace(gap).column + 1);
            QVERIFY2(heard.contains(QStringLiteral("focus cell: ") + gapName), qPrintable(heard.join('\n')));
            QCOMPARE(boardIface->focusChild()->text(QAccessible::Name), gapName);
            QVERIFY(game.field().hasFocus());
            return;
        }
        QFAIL("no key slides a tile");
    }

    // The rest of the puzzle window: the buttons named for what they do, the links as links that open their
    // address, and neither the hidden start button nor the board's pictures.
    void puzzleWindow()
    {
        Game game(3, 3);
        QAccessibleInterface* window = accessible(game.puzzle.get());
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Pilvoro"));
        QAccessibleInterface* face = nullptr;
        for (int i = 0; i < window->childCount(); ++i)
            if (window->child(i)->object() == game.puzzle->centralWidget())
                face = window->child(i);
        QVERIFY(face);
        QCOMPARE(childObjects(face), (QStringList{"Label5", "Label6", "Splitter1", "Edit1", "BitBtn2", "BitBtn3"}));
        QCOMPARE(childNames(face).mid(4), (QStringList{"Restart", "Whole picture"}));
        QVERIFY(face->child(5)->text(QAccessible::Description).contains(QStringLiteral("whole")));
        for (int i = 0; i < 2; ++i) {
            QAccessibleInterface* link = face->child(i);
            QCOMPARE(link->role(), QAccessible::Link);
            QVERIFY(link->text(QAccessible::Name).startsWith(QStringLiteral("https://")));
            QCOMPARE(link->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
            link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        QCOMPARE(game.browser.opened, (QStringList{"https://example.com", "https://example.org"}));
    }

    void splashAndWholePicture()
    {
        Game game(3, 3);
        QAccessibleInterface* splash = accessible(game.splash.get());
        QCOMPARE(splash->text(QAccessible::Name), QStringLiteral("Pilvoro"));
        QCOMPARE(splash->childCount(), 0);
        QAccessibleInterface* whole = accessible(game.wholePicture.get());
        QCOMPARE(childNames(whole), QStringList{"The whole picture"});
        QCOMPARE(whole->child(0)->role(), QAccessible::Graphic);
    }
};

int main(int argc, char** argv)
{
    Application application(argc, argv);
    AccessibleWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_accessible_window.moc"
