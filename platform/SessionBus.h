// The session bus opened on a thread of its own as the program starts.
#pragma once

#include <thread>

namespace pilvoro {

// On X11 Qt asks the session bus, before the first window shows, whether a panel shows the menus and whether a
// screen reader listens, and waits for the connection to open first. Opened here, on a thread, as soon as the
// application object exists, the connection is ready by the time Qt asks. Elsewhere this does nothing.
// The thread is joined when this ends, so a program that ends at once never tears Qt's bus down under it.
class SessionBusAhead {
public:
    SessionBusAhead();

private:
    std::jthread opening_;
};

}  // namespace pilvoro
