// The board as a screen reader meets it: a table in the key field, one cell for each of the board's cells,
// named for the tile in it; and what a slide, a blocked slide and the win have done, said as they happen.
#pragma once

#include "Board.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>

#include <cstdint>
#include <memory>
#include <vector>

namespace pilvoro {

class KeyField;

// What a cell holds and where, said first by what is in it: "tile 4, home row 1 column 2, now row 2 column 3".
QString spokenCell(const Board& board, int cell);

class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
    Q_DECLARE_TR_FUNCTIONS(BoardAccessible)
public:
    explicit BoardAccessible(KeyField* field);
    ~BoardAccessible() override;

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    KeyField* field() const;
    // The board's cell k, 1..cellCount, as the screen reader has it.
    QAccessibleInterface* cellInterface(int cell) const;
    // Said at once, interrupting what is being said when urgent.
    void announce(const QString& message, bool urgent);

private:
    class Cell;
    class Notice;
    const Board& board() const;
    std::vector<QAccessible::Id> cells_;
    QAccessible::Id notice_ = 0;
};

// The key field's cells have been dealt again.
void tellDeal(KeyField& field);
// The tile of cell filled has slid in from cell emptied, where the gap now is.
void tellSlide(KeyField& field, int emptied, int filled);
// The arrow key had no tile to slide.
void tellBlockedSlide(KeyField& field, std::uint16_t key);
void tellWin(KeyField& field);

}  // namespace pilvoro
