// A single-line field that reports each key-down by its virtual-key code before handling the key as usual.
#include "KeyField.h"

#include <QKeyEvent>

namespace pilvoro {

std::uint16_t virtualKeyCode(const QKeyEvent& event)
{
    const int key = event.key();
    switch (key) {
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    default: break;
    }
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<std::uint16_t>(key);
    return 0;
}

KeyField::KeyField(QWidget* parent) : QLineEdit(parent) {}

void KeyField::keyPressEvent(QKeyEvent* event)
{
    emit keyDown(virtualKeyCode(*event));
    // QLineEdit ignores Up and Down, which then travel on to the parent like any unused key.
    QLineEdit::keyPressEvent(event);
}

}  // namespace pilvoro
