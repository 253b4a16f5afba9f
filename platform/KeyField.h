// The key-capture field: takes the keyboard focus, reports each key-down by its virtual-key code, then keeps
// what was typed as a single-line field does. It lies under a button and never shows its text, so it lays out
// none: a text layout would make Qt read the system's whole font set before the first window shows.
#pragma once

#include <QString>
#include <QWidget>

#include <QtGlobal>

#include <cstdint>

class QKeyEvent;

namespace pilvoro {

class Board;

// The arrow keys are 37..40, letters and digits their upper-case character; other keys are 0, so that
// no punctuation key can be taken for an arrow.
std::uint16_t virtualKeyCode(const QKeyEvent& event);

class KeyField : public QWidget {
    Q_OBJECT
public:
    explicit KeyField(QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text) { text_ = text; }

    // The board that the field presents to a screen reader, whose cells are drawn in cellArea.
    void presentBoard(const Board& board, const QWidget& cellArea)
    {
        board_ = &board;
        cellArea_ = &cellArea;
    }
    const Board* board() const { return board_; }
    const QWidget* cellArea() const { return cellArea_; }

signals:
    void keyDown(quint16 key);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString text_;
    const Board* board_ = nullptr;
    const QWidget* cellArea_ = nullptr;
};

}  // namespace pilvoro
