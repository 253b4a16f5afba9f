// A control that holds a picture and draws it, at natural size or stretched to the control.
#include "PictureControl.h"

#include "ErrorMessages.h"

#include <QPainter>

namespace pilvoro {

PictureControl::PictureControl(QWidget* parent) : QWidget(parent)
{
    // Moving over a picture is not moving over the window behind it.
    setAttribute(Qt::WA_NoMousePropagation);
}

void PictureControl::setPicture(const Picture& picture)
{
    picture_ = picture;
    failed_ = false;
    update();
}

void PictureControl::setSource(const QString& resourcePath) { setPicture(Picture::fromResource(resourcePath)); }

void PictureControl::setStretch(bool stretch)
{
    stretch_ = stretch;
    update();
}

void PictureControl::paintEvent(QPaintEvent*)
{
    // The empty picture draws nothing, so the parent's background shows through.
    if (picture_.isEmpty() || failed_)
        return;
    try {
        const QImage& image = picture_.image();
        QPainter painter(this);
        if (stretch_) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(rect(), image);
        } else {
            painter.drawImage(0, 0, image);
        }
    } catch (const JpegError& error) {
        failed_ = true;
        // Not from inside the paint: the message box runs an event loop of its own.
        ErrorMessages::showLater(QString::fromUtf8(error.what()));
    }
}

}  // namespace pilvoro
