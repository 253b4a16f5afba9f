// The desktop's word on event sounds, from GSettings or from the X settings manager.
#include "SoundSettings.h"

#include "LibraryCalls.h"

#include <QtEndian>

#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace pilvoro {

namespace {

// A reader of the property's fields that gives up, rather than reading past the end, on a short property.
class XSettingsCursor {
public:
    // Keeps a reference to the bytes, not a copy, so the property must outlive the cursor; reading
    // starts at the first byte and only moves forward.
    XSettingsCursor(const QByteArray& bytes, bool bigEndian) : bytes_(bytes), bigEndian_(bigEndian) {}

    bool skip(qsizetype count)
    {
        // Compared as bytes left against the count, so a huge count cannot overflow the position;
        // a negative count is refused, and a failed skip leaves the position where it was.
        if (count < 0 || bytes_.size() - at_ < count)
            return false;
        at_ += count;
        return true;
    }
    std::optional<std::uint32_t> card32() { return number<std::uint32_t>(); }
    std::optional<std::uint16_t> card16() { return number<std::uint16_t>(); }
    // A string padded to a multiple of four bytes: for length 5 the text is the first 5 bytes and
    // the cursor moves 8. Nothing is read and the position stays put when the padded length does
    // not fit.
    std::optional<QByteArray> padded(std::uint32_t length)
    {
        // Counted in 64 bits: a length near 2^31 would overflow a 32-bit machine's sizes.
        const std::uint64_t withPad = (std::uint64_t(length) + 3) / 4 * 4;
        if (std::uint64_t(bytes_.size() - at_) < withPad)
            return std::nullopt;
        QByteArray text = bytes_.mid(at_, qsizetype(length));
        at_ += qsizetype(withPad);
        return text;
    }
    std::optional<std::uint8_t> card8()
    {
        if (bytes_.size() - at_ < 1)
            return std::nullopt;
        return std::uint8_t(bytes_[at_++]);
    }

private:
    // A number in the byte order the property says.
    template <typename Number>
    std::optional<Number> number()
    {
        // A short read fails without moving the position.
        if (bytes_.size() - at_ < qsizetype(sizeof(Number)))
            return std::nullopt;
        const uchar* p = reinterpret_cast<const uchar*>(bytes_.constData() + at_);
        at_ += qsizetype(sizeof(Number));
        return bigEndian_ ? qFromBigEndian<Number>(p) : qFromLittleEndian<Number>(p);
    }

    const QByteArray& bytes_;
    bool bigEndian_;
    qsizetype at_ = 0;
};

// The value kinds in the numbering the settings property uses for them.
enum XSettingType : std::uint8_t { kInteger = 0, kString = 1, kColor = 2 };

}  // namespace

// The property starts with a byte-order byte (0 for least significant byte first, 1 for most, as X
// numbers them), three unused bytes, the manager's serial and the count of settings, twelve bytes
// in all. Anything shorter, or with another order byte, gives a result with nothing set.
XSoundSettings readXSettings(const QByteArray& property)
{
    if (property.size() < 12)
        return {};
    const char order = property[0];
    if (order != 0 && order != 1)
        return {};
    XSettingsCursor cursor(property, order == 1);
    // Cannot fail here: the size check above guarantees the twelve header bytes.
    cursor.skip(4);
    cursor.card32();  // the manager's serial
    const std::optional<std::uint32_t> count = cursor.card32();
    XSoundSettings found;
    // Each setting takes at least twelve bytes, so the count read cannot keep the loop going past the end.
    for (std::uint32_t i = 0; count && i < *count; ++i) {
        // Each setting is a type byte, an unused byte, the name's length, the padded name, the
        // serial of its last change, and then a value whose layout depends on the type.
        const auto type = cursor.card8();
        if (!type || !cursor.skip(1))
            return {};
        const auto nameLength = cursor.card16();
        if (!nameLength)
            return {};
        const auto name = cursor.padded(*nameLength);
        // The card32 read here is the setting's last-change serial, which only has to be present.
        if (!name || !cursor.card32())
            return {};
        // A malformed setting or an unknown type throws away what was found before it too, so a
        // damaged property gives nothing rather than part of a list.
        switch (*type) {
        case kInteger: {
            const auto value = cursor.card32();
            if (!value)
                return {};
            // Where a name appears twice, the later value wins.
            if (*name == "Net/EnableEventSounds")
                found.eventSounds = *value != 0;
            break;
        }
        case kString: {
            const auto length = cursor.card32();
            // A missing length counts as a missing value.
            const auto value = length ? cursor.padded(*length) : std::nullopt;
            if (!value)
                return {};
            if (*name == "Net/SoundThemeName")
                found.themeName = QString::fromUtf8(*value);
            break;
        }
        // Four 16-bit channels, eight bytes, which no sound setting needs.
        case kColor:
            if (!cursor.skip(8))
                return {};
            break;
        default:
            return {};
        }
    }
    return found;
}

namespace {

// The few calls of libxcb that reading the settings manager's property takes, from the copy that Qt's X
// platform has already loaded; without it there is no X display to ask.
struct XcbCalls {
    struct Cookie {
        unsigned int sequence;
    };
    // These reply structures are laid out as libxcb's own, since the replies it returns are read
    // through them.
    struct InternAtomReply {
        std::uint8_t response_type, pad0;
        std::uint16_t sequence;
        std::uint32_t length, atom;
    };
    struct GetSelectionOwnerReply {
        std::uint8_t response_type, pad0;
        std::uint16_t sequence;
        std::uint32_t length, owner;
    };
    struct GetPropertyReply {
        std::uint8_t response_type, format;
        std::uint16_t sequence;
        std::uint32_t length, type, bytes_after, value_len;
        std::uint8_t pad0[12];
    };

    // Filled by findCall; a null connect marks the whole table as unusable.
    void* (*connect)(const char*, int*);
    void (*disconnect)(void*);
    int (*connectionHasError)(void*);
    Cookie (*internAtom)(void*, std::uint8_t, std::uint16_t, const char*);
    InternAtomReply* (*internAtomReply)(void*, Cookie, void**);
    Cookie (*getSelectionOwner)(void*, std::uint32_t);
    GetSelectionOwnerReply* (*getSelectionOwnerReply)(void*, Cookie, void**);
    Cookie (*getProperty)(void*, std::uint8_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                          std::uint32_t);
    GetPropertyReply* (*getPropertyReply)(void*, Cookie, void**);
    void* (*getPropertyValue)(const GetPropertyReply*);
    int (*getPropertyValueLength)(const GetPropertyReply*);

    static const XcbCalls* loaded()
    {
        // Filled once on the first call; a function-local static is initialised thread-safely, so
        // concurrent first reads are fine.
        static const XcbCalls calls = [] {
            XcbCalls c{};
            // RTLD_NOLOAD returns a handle only if the process already has libxcb, so this never
            // loads it itself.
            void* library = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
            if (!library)
                return c;
            // The && chain stops at the first call the library lacks.
            const bool all = findCall(library, c.connect, "xcb_connect")
                             && findCall(library, c.disconnect, "xcb_disconnect")
                             && findCall(library, c.connectionHasError, "xcb_connection_has_error")
                             && findCall(library, c.internAtom, "xcb_intern_atom")
                             && findCall(library, c.internAtomReply, "xcb_intern_atom_reply")
                             && findCall(library, c.getSelectionOwner, "xcb_get_selection_owner")
                             && findCall(library, c.getSelectionOwnerReply, "xcb_get_selection_owner_reply")
                             && findCall(library, c.getProperty, "xcb_get_property")
                             && findCall(library, c.getPropertyReply, "xcb_get_property_reply")
                             && findCall(library, c.getPropertyValue, "xcb_get_property_value")
                             && findCall(library, c.getPropertyValueLength, "xcb_get_property_value_length");
            if (!all)
                c.connect = nullptr;
            return c;
        }();
        // Clearing connect above is the one flag callers check: any missing call makes loaded()
        // give nullptr.
        return calls.connect ? &calls : nullptr;
    }
};

// The settings manager's property, read over a connection of its own so that no call waits on Qt's.
QByteArray xSettingsProperty()
{
    const XcbCalls* xcb = XcbCalls::loaded();
    if (!xcb)
        return {};
    int screen = 0;
    // With no display name, xcb_connect uses DISPLAY and writes the preferred screen. It returns a
    // connection object even on failure, so the error is checked below and the connection is
    // disconnected either way.
    void* connection = xcb->connect(nullptr, &screen);
    QByteArray property;
    // Gives 0 when no reply arrives. An only-if-exists flag of 0 lets the server create the name
    // when it does not know it yet.
    const auto atom = [&](const QByteArray& name) -> std::uint32_t {
        auto* reply = xcb->internAtomReply(connection, xcb->internAtom(connection, 0, std::uint16_t(name.size()),
                                                                       name.constData()),
                                           nullptr);
        const std::uint32_t value = reply ? reply->atom : 0;
        // libxcb allocates replies with malloc, so they are freed with free; free(nullptr) does
        // nothing.
        std::free(reply);
        return value;
    };
    if (!xcb->connectionHasError(connection)) {
        // For screen 0 this is "_XSETTINGS_S0", the selection held by that screen's settings
        // manager.
        const std::uint32_t selection = atom("_XSETTINGS_S" + QByteArray::number(screen));
        const std::uint32_t settings = atom("_XSETTINGS_SETTINGS");
        auto* owner = xcb->getSelectionOwnerReply(connection, xcb->getSelectionOwner(connection, selection), nullptr);
        // Owner 0 means no settings manager is running; the property then stays empty and
        // readXSettings finds nothing in it.
        if (owner && owner->owner != 0 && settings != 0) {
            // A whole settings list is a few kilobytes; a megabyte bounds what a misbehaving manager can hand us.
            constexpr std::uint32_t kLongest = (1u << 20) / 4;
            auto* reply = xcb->getPropertyReply(
                connection, xcb->getProperty(connection, 0, owner->owner, settings, settings, 0, kLongest), nullptr);
            // Only an 8-bit property holds the byte list; a missing reply or another format leaves
            // the property empty.
            if (reply && reply->format == 8)
                property = QByteArray(static_cast<const char*>(xcb->getPropertyValue(reply)),
                                      xcb->getPropertyValueLength(reply));
            std::free(reply);
        }
        std::free(owner);
    }
    xcb->disconnect(connection);
    return property;
}

}  // namespace

// GNOME's sound settings through GIO, loaded the first time they are asked for.
struct DesktopSoundSettings::GSettingsSource {
    using Source = void;
    using Schema = void;
    using Settings = void;
    // GIO's C calls, resolved from the library; its objects are only passed around as untyped
    // pointers.
    Source* (*sourceGetDefault)();
    Schema* (*sourceLookup)(Source*, const char*, int);
    void (*schemaUnref)(Schema*);
    Settings* (*settingsNewFull)(Schema*, void*, const char*);
    int (*getBoolean)(Settings*, const char*);
    char* (*getString)(Settings*, const char*);
    void (*free)(void*);
    void (*objectUnref)(void*);
    // Set only by load, and owned here until the destructor releases it.
    Settings* settings = nullptr;

    static GSettingsSource* load()
    {
        // Unlike libxcb, GIO is loaded here if absent; RTLD_LOCAL keeps its symbols out of the
        // process's global lookup.
        void* library = dlopen("libgio-2.0.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (!library)
            return nullptr;
        auto* source = new GSettingsSource{};
        const bool all = findCall(library, source->sourceGetDefault, "g_settings_schema_source_get_default")
                         && findCall(library, source->sourceLookup, "g_settings_schema_source_lookup")
                         && findCall(library, source->schemaUnref, "g_settings_schema_unref")
                         && findCall(library, source->settingsNewFull, "g_settings_new_full")
                         && findCall(library, source->getBoolean, "g_settings_get_boolean")
                         && findCall(library, source->getString, "g_settings_get_string")
                         && findCall(library, source->free, "g_free")
                         && findCall(library, source->objectUnref, "g_object_unref");
        Source* schemas = all ? source->sourceGetDefault() : nullptr;
        // The 1 asks GIO to search the default source's parents too. Without the schema, no GNOME
        // source is made, and the X settings answer instead.
        Schema* schema = schemas ? source->sourceLookup(schemas, "org.gnome.desktop.sound", 1) : nullptr;
        if (schema) {
            // A null backend and a null path select the default backend and the schema's own path.
            // The settings object keeps its own reference, so the schema can be released at once.
            source->settings = source->settingsNewFull(schema, nullptr, nullptr);
            source->schemaUnref(schema);
        }
        // Also reached when a call is missing or no schema source exists; the half-filled table is
        // discarded.
        if (!source->settings) {
            // GIO stays loaded: it cannot be unloaded safely once its types are registered.
            delete source;
            return nullptr;
        }
        return source;
    }

    // Each call asks GSettings afresh, so changes made while running are seen.
    SoundSettings read() const
    {
        SoundSettings read;
        read.eventSounds = getBoolean(settings, "event-sounds") != 0;
        // The string is a copy to be released with g_free, which accepts null. An empty theme
        // keeps "freedesktop".
        char* theme = getString(settings, "theme-name");
        if (theme && *theme)
            read.themeName = QString::fromUtf8(theme);
        free(theme);
        return read;
    }
};

DesktopSoundSettings::DesktopSoundSettings() = default;

DesktopSoundSettings::~DesktopSoundSettings()
{
    // gnome_ exists only with its settings object set, so the unref always has an object to
    // release.
    if (gnome_)
        gnome_->objectUnref(gnome_->settings);
    delete gnome_;
}

SoundSettings DesktopSoundSettings::read()
{
    // GIO is looked for only once; after a failed load, every later read goes straight to X.
    if (!gnomeLooked_) {
        gnomeLooked_ = true;
        gnome_ = GSettingsSource::load();
    }
    if (gnome_)
        return gnome_->read();
    // Without GNOME, each read opens a fresh X connection and asks the settings manager again.
    const XSoundSettings x = readXSettings(xSettingsProperty());
    SoundSettings read;
    // A setting the property lacks, or an empty theme name, keeps the default: event sounds on,
    // the "freedesktop" theme.
    read.eventSounds = x.eventSounds.value_or(read.eventSounds);
    if (x.themeName && !x.themeName->isEmpty())
        read.themeName = *x.themeName;
    return read;
}

}  // namespace pilvoro
