// Controls that report the mouse moving over them and being pressed on them.
#include "MouseControls.h"

#include <QMouseEvent>

#include <algorithm>

namespace pilvoro {

namespace {
void trackMouse(QWidget* control)
{
    control->setMouseTracking(true);
    control->setAttribute(Qt::WA_NoMousePropagation);
}
}  // namespace

MouseArea::MouseArea(QWidget* parent) : QFrame(parent) { trackMouse(this); }

void MouseArea::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved();
    QFrame::mouseMoveEvent(event);
}

HoverButton::HoverButton(QWidget* parent) : QPushButton(parent) { trackMouse(this); }

void HoverButton::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved();
    QPushButton::mouseMoveEvent(event);
}

void HoverButton::mousePressEvent(QMouseEvent* event)
{
    emit mousePressed();
    QPushButton::mousePressEvent(event);
}

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) { trackMouse(this); }

void LinkLabel::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved();
    QLabel::mouseMoveEvent(event);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = true;
    emit mousePressed();
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

void LinkLabel::showEvent(QShowEvent* event)
{
    // The caption is an address of any length: never cut it off.
    resize(std::max(width(), sizeHint().width()), height());
    QLabel::showEvent(event);
}

}  // namespace pilvoro

