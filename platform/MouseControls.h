// Controls that report the mouse moving over them and being pressed on them, and keep those moves to
// themselves: a move over a button must not also count as a move over the window behind it. A disabled
// control hands its moves to the window behind it.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace pilvoro {

// A background: the window's face or a panel.
class MouseArea : public QFrame {
    Q_OBJECT
public:
    explicit MouseArea(QWidget* parent = nullptr);
signals:
    void mouseMoved();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

class HoverButton : public QPushButton {
    Q_OBJECT
public:
    explicit HoverButton(QWidget* parent = nullptr);
signals:
    void mouseMoved();
    void mousePressed();

protected:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// A label that is clicked like a button: pressed with the left button and released over it. Any button's press
// is reported. It is as wide as its caption.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);
signals:
    void mouseMoved();
    void mousePressed();
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The left button went down over the label, and this is not the second press of a double click.
    bool pressed_ = false;
};

}  // namespace pilvoro
