// The board as a table for screen readers, and what the game says as it is played.
#include "BoardAccessible.h"

#include "KeyField.h"

#include <QtGlobal>

namespace pilvoro {

namespace {
QString rowAndColumn(CellPlace place)
{
    return BoardAccessible::tr("row %1 column %2", "a place on the board, counted from the top left")
        .arg(place.row + 1)
        .arg(place.column + 1);
}

// The cell of the board at a row and column, both from 0; the board numbers its cells down the columns.
int cellAt(const Board& board, int row, int column) { return column * board.height() + row + 1; }
// Before Qt 6.8 there are no announcements: a notification object, the table's last child, says what happened.
constexpr bool kSaysByNotice = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);

int childIndexOf(const Board& board, int cell)
{
    const CellPlace place = board.cellPlace(cell);
    return place.row * board.width() + place.column;
}
}  // namespace

QString spokenCell(const Board& board, int cell)
{
    const int tile = board.Cells[std::size_t(cell)];
    const QString here = rowAndColumn(board.cellPlace(cell));
    // A solved board shows its last tile in the gap.
    if (tile == board.blankTile() && !board.CheckSolved())
        //: The cell with no tile in it; the place follows.
        return BoardAccessible::tr("empty, %1").arg(here);
    if (tile == cell)
        //: %1 is the tile's number, %2 the place of the cell, which is the tile's home.
        return BoardAccessible::tr("tile %1, in place, %2").arg(tile).arg(here);
    //: %1 is the tile's number, %2 the place where it belongs, %3 the place of the cell it is in.
    return BoardAccessible::tr("tile %1, home %2, now %3").arg(tile).arg(rowAndColumn(board.cellPlace(tile)), here);
}

// A part of the board a screen reader meets, with no object of its own and no children: it lives as long as the
// table.
namespace {

class BoardPart : public QAccessibleInterface {
public:
    explicit BoardPart(const BoardAccessible* table) : table_(table) {}

    bool isValid() const override { return table_->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return table_->window(); }
    QAccessibleInterface* parent() const override { return const_cast<BoardAccessible*>(table_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

protected:
    const BoardAccessible* table_;
};

}  // namespace

// One cell of the board.
class BoardAccessible::Cell final : public BoardPart, public QAccessibleTableCellInterface {
public:
    Cell(const BoardAccessible* table, int cell) : BoardPart(table), cell_(cell) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? spokenCell(table_->board(), cell_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        const QWidget* area = table_->field()->cellArea();
        if (!area)
            return {};
        const CellRect r = table_->board().cellRect(cell_);
        return QRect(area->mapToGlobal(QPoint(r.x, r.y)), QSize(r.width, r.height));
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.focused = table_->field()->hasFocus() && cell_ == table_->board().blankCell();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return table_->board().cellPlace(cell_).column; }
    int rowIndex() const override { return table_->board().cellPlace(cell_).row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return const_cast<BoardAccessible*>(table_); }

private:
    int cell_;
};

// What was last said, for screen readers that hear a notification shown but no announcement: invisible
// between two sayings.
class BoardAccessible::Notice final : public BoardPart {
public:
    explicit Notice(const BoardAccessible* table) : BoardPart(table) {}

    QString message;
    bool shown = false;

    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? message : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !shown;
        return state;
    }
};

BoardAccessible::BoardAccessible(KeyField* field) : QAccessibleWidget(field, QAccessible::Table)
{
    const Board& shown = board();
    cells_.resize(std::size_t(shown.cellCount()));
    for (int k = 1; k <= shown.cellCount(); ++k)
        cells_[std::size_t(k - 1)] = QAccessible::registerAccessibleInterface(new Cell(this, k));
    if (kSaysByNotice)
        notice_ = QAccessible::registerAccessibleInterface(new Notice(this));
}

BoardAccessible::~BoardAccessible()
{
    for (const QAccessible::Id id : cells_)
        QAccessible::deleteAccessibleInterface(id);
    if (notice_)
        QAccessible::deleteAccessibleInterface(notice_);
}

KeyField* BoardAccessible::field() const { return static_cast<KeyField*>(widget()); }

const Board& BoardAccessible::board() const { return *field()->board(); }

void* BoardAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString BoardAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        //: The board as a screen reader names it: %1 columns by %2 rows.
        return tr("Puzzle board, %1 by %2").arg(board().width()).arg(board().height());
    case QAccessible::Description:
        return tr("The arrow keys slide a tile into the gap: Up slides the tile below the gap up, Left the tile "
                  "to its right, and so on.");
    default:
        return QAccessibleWidget::text(t);
    }
}

// Where the board is drawn, for magnifiers and pointer review, rather than the key field hidden under Restart.
QRect BoardAccessible::rect() const
{
    const QWidget* area = field()->cellArea();
    return area ? QRect(area->mapToGlobal(QPoint(0, 0)), area->size()) : QAccessibleWidget::rect();
}

int BoardAccessible::childCount() const { return int(cells_.size()) + (notice_ ? 1 : 0); }

QAccessibleInterface* BoardAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    if (index == int(cells_.size()))
        return QAccessible::accessibleInterface(notice_);
    return cellAt(index / board().width(), index % board().width());
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
    if (notice_ && id == notice_)
        return int(cells_.size());
    for (int k = 1; k <= int(cells_.size()); ++k)
        if (cells_[std::size_t(k - 1)] == id)
            return childIndexOf(board(), k);
    return -1;
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const
{
    for (int k = 1; k <= int(cells_.size()); ++k)
        if (cellInterface(k)->rect().contains(x, y))
            return cellInterface(k);
    return nullptr;
}

QAccessibleInterface* BoardAccessible::focusChild() const
{
    return field()->hasFocus() ? cellInterface(board().blankCell()) : nullptr;
}

QAccessibleInterface* BoardAccessible::cellAt(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    return cellInterface(pilvoro::cellAt(board(), row, column));
}

QString BoardAccessible::columnDescription(int column) const
{
    return tr("column %1").arg(column + 1);
}

QString BoardAccessible::rowDescription(int row) const { return tr("row %1").arg(row + 1); }

int BoardAccessible::columnCount() const { return board().width(); }

int BoardAccessible::rowCount() const { return board().height(); }

QAccessibleInterface* BoardAccessible::cellInterface(int cell) const
{
    return QAccessible::accessibleInterface(cells_[std::size_t(cell - 1)]);
}

void BoardAccessible::announce(const QString& message, bool urgent)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(field(), message);
    event.setPoliteness(urgent ? QAccessible::AnnouncementPoliteness::Assertive
                               : QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#else
    // Without announcements, a screen reader speaks a notification as it is shown.
    Q_UNUSED(urgent);
    auto* notice = static_cast<Notice*>(QAccessible::accessibleInterface(notice_));
    if (notice->shown) {
        notice->shown = false;
        QAccessibleEvent hidden(notice, QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&hidden);
    }
    notice->message = message;
    notice->shown = true;
    QAccessibleEvent named(notice, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}

namespace {
// The board's interface, only while a screen reader (or a test) listens: otherwise none is made.
BoardAccessible* listenedBoard(KeyField& field)
{
    if (!QAccessible::isActive() || !field.board())
        return nullptr;
    return dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(&field));
}

void tellNamed(BoardAccessible& board, int cell)
{
    QAccessibleEvent event(board.cellInterface(cell), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}
}  // namespace

void tellDeal(KeyField& field)
{
    BoardAccessible* board = listenedBoard(field);
    if (!board)
        return;
    for (int k = 1; k <= field.board()->cellCount(); ++k)
        tellNamed(*board, k);
}

void tellSlide(KeyField& field, int emptied, int filled)
{
    BoardAccessible* board = listenedBoard(field);
    if (!board)
        return;
    tellNamed(*board, filled);
    tellNamed(*board, emptied);
    // The screen reader follows the gap, and says where it is now.
    if (field.hasFocus()) {
        QAccessibleEvent focus(board->cellInterface(emptied), QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    board->announce(spokenCell(*field.board(), filled), false);
#endif
}

void tellBlockedSlide(KeyField& field, std::uint16_t key)
{
    BoardAccessible* board = listenedBoard(field);
    if (!board)
        return;
    switch (key) {
    case kKeyLeft: board->announce(BoardAccessible::tr("No tile to the right of the gap"), true); break;
    case kKeyUp: board->announce(BoardAccessible::tr("No tile below the gap"), true); break;
    case kKeyRight: board->announce(BoardAccessible::tr("No tile to the left of the gap"), true); break;
    case kKeyDown: board->announce(BoardAccessible::tr("No tile above the gap"), true); break;
    default: break;
    }
}

void tellWin(KeyField& field)
{
    BoardAccessible* board = listenedBoard(field);
    if (!board)
        return;
    tellNamed(*board, field.board()->cellCount());
    board->announce(BoardAccessible::tr("The picture is complete. The Restart button deals a new game."), true);
}

}  // namespace pilvoro
