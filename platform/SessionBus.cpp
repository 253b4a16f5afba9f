// The session bus opened on a thread of its own as the program starts.
#include "SessionBus.h"

#include <QDBusConnection>
#include <QGuiApplication>

namespace pilvoro {

SessionBusAhead::SessionBusAhead()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    // Qt keeps the connection for the whole run; the thread only opens it.
    opening_ = std::jthread([] { QDBusConnection::sessionBus(); });
}

}  // namespace pilvoro
