// The key-capture field: each key-down reported by its virtual-key code, then typed as into a single-line field.
#include "KeyField.h"

#include "ErrorMessages.h"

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

KeyField::KeyField(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }

void KeyField::keyPressEvent(QKeyEvent* event)
{
    ErrorMessages::runHandler([&] { emit keyDown(virtualKeyCode(*event)); });
    // Text is typed and Backspace takes it back; every other key travels on to the parent like any unused key.
    const QString typed = event->text();
    if (event->key() == Qt::Key_Backspace)
        text_.chop(1);
    else if (!typed.isEmpty() && typed.front().isPrint())
        text_ += typed;
    else
        event->ignore();
}

}  // namespace pilvoro
