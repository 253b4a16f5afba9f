// A control that holds a picture and draws it, at natural size or stretched to the control.
#include "PictureControl.h"

#include "ErrorMessages.h"

#include <QMouseEvent>
#include <QPainter>

namespace pilvoro {

PictureControl::PictureControl(QWidget* parent) : QWidget(parent)
{
    // Moving over a picture is not moving over the window behind it.
    setAttribute(Qt::WA_NoMousePropagation);
    // The control paints all of itself, so that a new picture repaints it alone, not the parent behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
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

void PictureControl::setSmooth(bool smooth)
{
    smooth_ = smooth;
    update();
}

void PictureControl::mousePressEvent(QMouseEvent* event)
{
    ErrorMessages::runHandler([&] { emit mousePressed(event->button()); });
}

void PictureControl::paintEvent(QPaintEvent*)
{
    const QImage* image = nullptr;
    if (!picture_.isEmpty() && !failed_) {
        try {
            image = &picture_.image();
        } catch (const JpegError& error) {
            failed_ = true;
            // Not from inside the paint: the message box runs an event loop of its own.
            ErrorMessages::showLater(QString::fromUtf8(error.what()));
        }
    }
    QPainter painter(this);
    // Where no picture is drawn (all of it for the empty picture) the parent's background colour shows.
    const QRect covered = !image ? QRect() : stretch_ ? rect() : QRect(QPoint(0, 0), image->size());
    if (!covered.contains(rect()))
        painter.fillRect(rect(), palette().window().color());
    if (!image)
        return;
    if (stretch_ && smooth_) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), *image);
        return;
    }
    // Converted here to the screen's pixel format: left to the painter, the conversion of a tile is shared
    // out to Qt's worker threads, and waking them costs more than converting 200×150 pixels.
    const QImage shown = image->convertToFormat(QImage::Format_RGB32);
    if (stretch_)
        painter.drawImage(rect(), shown);
    else
        painter.drawImage(0, 0, shown);
}

}  // namespace pilvoro
