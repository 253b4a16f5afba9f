// A bar along the top edge of its parent that keeps the parent's full width.
#include "TopSplitter.h"

#include <QEvent>

namespace pilvoro {

TopSplitter::TopSplitter(QWidget* parent) : QFrame(parent)
{
    setAttribute(Qt::WA_NoMousePropagation);
    if (parent)
        parent->installEventFilter(this);
}

bool TopSplitter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        setGeometry(0, 0, parentWidget()->width(), height());
    return QFrame::eventFilter(watched, event);
}

}  // namespace pilvoro
