// The alert: the sound theme's bell as the desktop has it, or the X bell where no sound can be played.
#pragma once

#include "EventSound.h"
#include "Services.h"
#include "SoundSettings.h"

#include <QCoreApplication>

#include <functional>
#include <memory>

namespace pilvoro {

enum class AlertOutcome { ThemeSound, Silent, Bell };

// The theme's bell where the desktop has event sounds on and the sound plays; nothing where the player has
// switched event sounds off; the bell where no sound played.
AlertOutcome soundAlert(const SoundSettings& settings, EventSoundPlayer& player, const QString& description);

// Asks the desktop and plays on a thread of its own, started by the first alert: the key that sounded it is
// handled at once, and nothing of this is loaded at start-up.
class SystemAlert final : public Alert {
    Q_DECLARE_TR_FUNCTIONS(SystemAlert)
public:
    struct Sources {
        std::function<std::unique_ptr<EventSoundPlayer>()> player;
        std::function<SoundSettings()> settings;
        // Called on the alert's thread after each alert.
        std::function<void(AlertOutcome)> sounded = {};
    };
    // The desktop's own sound settings and libcanberra.
    SystemAlert();
    explicit SystemAlert(Sources sources);
    ~SystemAlert() override;
    SystemAlert(const SystemAlert&) = delete;
    SystemAlert& operator=(const SystemAlert&) = delete;

    void sound(unsigned value) override;

private:
    struct Worker;
    Sources sources_;
    std::shared_ptr<Worker> worker_;
};

}  // namespace pilvoro
