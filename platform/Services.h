// What the windows ask of the desktop: the alert sound, the pause after a win, opening a web address.
#pragma once

#include <QString>

namespace pilvoro {

class Alert {
public:
    virtual ~Alert() = default;
    // The value names the kind of alert; the desktop has a single default sound for all of them.
    virtual void sound(unsigned value) = 0;
};

class Pause {
public:
    virtual ~Pause() = default;
    // Holds the calling (window) thread.
    virtual void pause(int milliseconds) = 0;
};

class AddressOpener {
public:
    virtual ~AddressOpener() = default;
    // Hands the address to the desktop's browser; a failure is not reported.
    virtual void open(const QString& address) = 0;
};

}  // namespace pilvoro
