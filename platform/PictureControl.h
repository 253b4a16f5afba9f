// A control that holds a picture and draws it, at natural size or stretched to the control.
#pragma once

#include "Picture.h"

#include <QWidget>

namespace pilvoro {

class PictureControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool stretch READ stretch WRITE setStretch)
public:
    explicit PictureControl(QWidget* parent = nullptr);

    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);
    // A picture compiled into the program, named in the window's definition.
    void setSource(const QString& resourcePath);

    bool stretch() const { return stretch_; }
    void setStretch(bool stretch);
    // A stretched picture is smoothed unless told otherwise; unsmoothed, a picture a pixel larger or smaller
    // than the control has one row or column repeated or left out, and every other pixel is its own.
    void setSmooth(bool smooth);

signals:
    void mousePressed(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Qt reports the second press of a double click only as a double click, which QWidget hands on to this.
    void mousePressEvent(QMouseEvent* event) override;

private:
    Picture picture_;
    bool stretch_ = false;
    bool smooth_ = true;
    // A picture that failed to decode has been reported and draws empty from then on.
    bool failed_ = false;
};

}  // namespace pilvoro
