// The session bus opened on a thread of its own as the program starts.
#include "SessionBus.h"

#include <QDBusConnection>
#include <QGuiApplication>

#include <thread>

namespace pilvoro {

void openSessionBusAhead()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    // Qt keeps the connection for the whole run; the thread only opens it.
    std::thread([] { QDBusConnection::sessionBus(); }).detach();
}

}  // namespace pilvoro
