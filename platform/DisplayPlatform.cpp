// Which of Qt's window-system platforms the program asks for on a Wayland desktop.
#include "DisplayPlatform.h"

#include <QByteArray>
#include <QtGlobal>

namespace pilvoro {

namespace {
bool askedForX = false;
}  // namespace

void preferXOnWayland()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb;wayland"));
        askedForX = true;
    }
}

void withdrawXPreference()
{
    if (askedForX)
        qunsetenv("QT_QPA_PLATFORM");
    askedForX = false;
}

}  // namespace pilvoro
