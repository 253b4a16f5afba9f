// The desktop's word on event sounds: whether they are on, and the sound theme that plays them.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace pilvoro {

struct SoundSettings {
    bool eventSounds = true;
    QString themeName = QStringLiteral("freedesktop");

    friend bool operator==(const SoundSettings&, const SoundSettings&) = default;
};

// What an XSettings manager's settings property says of event sounds; a setting it lacks is not given.
// Bytes of no well-formed property give nothing, whatever their length.
struct XSoundSettings {
    std::optional<bool> eventSounds;
    std::optional<QString> themeName;

    friend bool operator==(const XSoundSettings&, const XSoundSettings&) = default;
};
XSoundSettings readXSettings(const QByteArray& property);

// Reads what the desktop says now: GNOME's sound settings where their schema is installed, otherwise the X
// settings manager's, otherwise the defaults. Loads the libraries it needs the first time; not for the window's
// thread, since asking the desktop takes round trips.
class DesktopSoundSettings {
public:
    DesktopSoundSettings();
    ~DesktopSoundSettings();
    DesktopSoundSettings(const DesktopSoundSettings&) = delete;
    DesktopSoundSettings& operator=(const DesktopSoundSettings&) = delete;

    SoundSettings read();

private:
    struct GSettingsSource;
    GSettingsSource* gnome_ = nullptr;
    bool gnomeLooked_ = false;
};

}  // namespace pilvoro
