// Which of Qt's window-system platforms the program asks for on a Wayland desktop.
#include "DisplayPlatform.h"

#include <QByteArray>
#include <QtGlobal>

namespace pilvoro {

void preferXOnWayland()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb;wayland"));
}

}  // namespace pilvoro
