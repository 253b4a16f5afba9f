// Controls that report the mouse moving over them and being pressed on them.
#include "MouseControls.h"

#include "ErrorMessages.h"

#include <QMouseEvent>

#include <algorithm>

namespace pilvoro {

// Each control accepts the moves it reports, so that they stop there. Qt gives a disabled control's moves to
// its parent instead, except for a control marked to keep its mouse events (WA_NoMousePropagation), so none is.

MouseArea::MouseArea(QWidget* parent) : QFrame(parent) { setMouseTracking(true); }

void MouseArea::mouseMoveEvent(QMouseEvent* event)
{
    ErrorMessages::runHandler([this] { emit mouseMoved(); });
    QFrame::mouseMoveEvent(event);
    event->accept();
}

HoverButton::HoverButton(QWidget* parent) : QPushButton(parent) { setMouseTracking(true); }

bool HoverButton::event(QEvent* event)
{
    // Qt's disabled buttons swallow the mouse, so that a click cannot fall through them; a move may.
    if (!isEnabled() && event->type() == QEvent::MouseMove) {
        event->ignore();
        return false;
    }
    return QPushButton::event(event);
}

void HoverButton::mouseMoveEvent(QMouseEvent* event)
{
    ErrorMessages::runHandler([this] { emit mouseMoved(); });
    QPushButton::mouseMoveEvent(event);
    event->accept();
}

void HoverButton::mousePressEvent(QMouseEvent* event)
{
    ErrorMessages::runHandler([this] { emit mousePressed(); });
    QPushButton::mousePressEvent(event);
}

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) { setMouseTracking(true); }

void LinkLabel::mouseMoveEvent(QMouseEvent* event)
{
    ErrorMessages::runHandler([this] { emit mouseMoved(); });
    QLabel::mouseMoveEvent(event);
    event->accept();
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    ErrorMessages::runHandler([this] { emit mousePressed(); });
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        ErrorMessages::runHandler([this] { emit clicked(); });
}

void LinkLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt reports the second press of a double click only as a double click. It is a press like any other, but
    // its release opens nothing: a double click opens the address once.
    mousePressEvent(event);
    pressed_ = false;
}

void LinkLabel::showEvent(QShowEvent* event)
{
    // The caption is an address of any length: never cut it off.
    resize(std::max(width(), sizeHint().width()), height());
    QLabel::showEvent(event);
}

}  // namespace pilvoro

