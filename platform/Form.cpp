// A window with the show and close events the program's handlers expect.
#include "Form.h"

#include "Application.h"
#include "ErrorMessages.h"
#include "PictureControl.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHideEvent>
#include <QMimeData>
#include <QScreen>
#include <QShowEvent>
#include <QUrl>

#include <optional>

namespace pilvoro {

namespace {
// The name of the one local file a drag carries; nothing when it carries several, or anything but a local file.
// The address's path is percent-decoded to the bytes it names: a name need not be UTF-8, and a conversion to
// text would turn the bytes that are not into others.
std::optional<QByteArray> droppedFile(const QMimeData* data)
{
    if (!data)
        return std::nullopt;
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1)
        return std::nullopt;
    const QUrl& url = urls.front();
    if (url.scheme() != QLatin1String("file") || !(url.host().isEmpty() || url.host() == QLatin1String("localhost")))
        return std::nullopt;
    QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    // No file's name holds a zero byte: the system would read the name only up to it, and open another file.
    if (path.isEmpty() || path.contains('\0'))
        return std::nullopt;
    return path;
}

// Whether the file arrives is judged by its content once it is dropped; the drag itself only has to carry one.
// It is read, never moved: a copy leaves the source where it is.
void acceptFile(QDropEvent* event)
{
    if (event->possibleActions() & Qt::CopyAction) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}
}  // namespace

Form::Form(QWidget* parent) : QMainWindow(parent)
{
    // Some versions of Qt make every main window take drops. A form takes them only where its definition says
    // so: anywhere else the cursor would promise a drop that does nothing.
    setAcceptDrops(false);
}

void Form::showForm()
{
    show();
    raise();
    activateWindow();
}

bool Form::event(QEvent* event)
{
    // Activated again with no control focused (its focused control was disabled), Qt would give the focus to the
    // first control in the tab order that takes it: a button, which Space or Return would then press. The form
    // takes the focus itself instead, where keys do nothing; Tab still leads on to the controls.
    if (event->type() == QEvent::WindowActivate && !focusWidget())
        setFocus(Qt::ActiveWindowFocusReason);
    return QMainWindow::event(event);
}

void Form::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Restoring from the task bar sends spontaneous show events; those are not a new showing.
    if (event->spontaneous())
        return;
    if (!centred_) {
        centred_ = true;
        move(screen()->availableGeometry().center() - rect().center());
    }
    ErrorMessages::runHandler([this] { FormShow(); });
}

void Form::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    // A minimised form comes back as it was.
    if (event->spontaneous())
        return;
    // A hidden form holds no pixels: its window's buffer and its decoded pictures are made again when it is
    // next shown. The window is still in use during its own hide, so this waits for the loop.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isVisible())
                return;
            destroy();
            for (const PictureControl* control : findChildren<PictureControl*>())
                control->picture().releaseImage();
        },
        Qt::QueuedConnection);
}

void Form::closeEvent(QCloseEvent* event)
{
    ErrorMessages::runHandler([this] { FormClose(); });
    QMainWindow::closeEvent(event);
    if (this == Application::mainForm())
        QCoreApplication::exit(0);
}

void Form::dragEnterEvent(QDragEnterEvent* event)
{
    // Left ignored, the drop cursor says no.
    if (droppedFile(event->mimeData()))
        acceptFile(event);
}

void Form::dragMoveEvent(QDragMoveEvent* event)
{
    if (droppedFile(event->mimeData()))
        acceptFile(event);
}

void Form::dropEvent(QDropEvent* event)
{
    const std::optional<QByteArray> file = droppedFile(event->mimeData());
    if (!file)
        return;
    acceptFile(event);
    ErrorMessages::runHandler([&] { FormDropFile(*file); });
}

}  // namespace pilvoro
