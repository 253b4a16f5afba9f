// Playing one event sound of the desktop's sound theme.
#pragma once

#include <QString>

namespace pilvoro {

class EventSoundPlayer {
public:
    virtual ~EventSoundPlayer() = default;
    // Starts the theme's sound for the event; false when no sound can be played (no sound server, no such sound
    // in the theme or its fallbacks). May take round trips to the sound server.
    virtual bool play(const char* eventId, const QString& description, const QString& themeName) = 0;
};

// libcanberra, loaded the first time a sound plays; one context for the run.
class CanberraPlayer final : public EventSoundPlayer {
public:
    CanberraPlayer() = default;
    ~CanberraPlayer() override;
    CanberraPlayer(const CanberraPlayer&) = delete;
    CanberraPlayer& operator=(const CanberraPlayer&) = delete;

    bool play(const char* eventId, const QString& description, const QString& themeName) override;

private:
    struct Library;
    const Library* library_ = nullptr;
    void* context_ = nullptr;
    bool tried_ = false;
};

}  // namespace pilvoro
