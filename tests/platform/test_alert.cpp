// The alert: the desktop's settings read from the X settings manager, the choice between the sound theme,
// silence and the bell, and a player that is slow or missing.
#include "EventSound.h"
#include "SlowMachine.h"
#include "SoundSettings.h"
#include "SystemAlert.h"

#include <QApplication>
#include <QFile>
#include <QSemaphore>
#include <QTest>
#include <QtEndian>

#include <atomic>
#include <mutex>

using namespace pilvoro;

// Registers the settings and outcome types so that the data-driven rows below can carry them as
// columns.
Q_DECLARE_METATYPE(pilvoro::XSoundSettings)
Q_DECLARE_METATYPE(pilvoro::AlertOutcome)

namespace {

// An X settings manager's property, written as the managers write it.
class XSettingsWriter {
public:
    // Starts the header as the XSETTINGS layout has it: a byte-order byte (1 for most significant
    // byte first, 0 for least), three unused bytes, the serial (7 here), and a count of settings
    // left at zero until bytes() writes the real one.
    explicit XSettingsWriter(bool bigEndian = false) : bigEndian_(bigEndian)
    {
        bytes_.append(char(bigEndian ? 1 : 0)).append(3, '\0');
        card32(7);
        card32(0);
    }
    // Each setting is a head, then its value; counted() adds one to the count that bytes() writes,
    // so the header agrees with what was written unless claimCount says otherwise.
    XSettingsWriter& integer(const QByteArray& name, std::uint32_t value)
    {
        head(0, name);
        card32(value);
        return counted();
    }
    XSettingsWriter& string(const QByteArray& name, const QByteArray& value)
    {
        head(1, name);
        card32(std::uint32_t(value.size()));
        padded(value);
        return counted();
    }
    // A colour's value is four 16-bit channels, eight bytes in all; their value does not matter,
    // as the reader is only to step over them.
    XSettingsWriter& color(const QByteArray& name)
    {
        head(2, name);
        bytes_.append(8, '\x7f');
        return counted();
    }
    // Overrides the count with a number that need not match what was written; settings added after
    // this still add one to it.
    XSettingsWriter& claimCount(std::uint32_t count)
    {
        count_ = count;
        return *this;
    }
    // The count sits at offset 8, after the byte-order byte, three unused bytes and the serial,
    // and is patched in only here so that settings can be added in any number beforehand.
    QByteArray bytes() const
    {
        QByteArray written = bytes_;
        const std::uint32_t n = bigEndian_ ? qToBigEndian(count_) : qToLittleEndian(count_);
        written.replace(8, 4, reinterpret_cast<const char*>(&n), 4);
        return written;
    }

private:
    void card32(std::uint32_t value)
    {
        const std::uint32_t v = bigEndian_ ? qToBigEndian(value) : qToLittleEndian(value);
        bytes_.append(reinterpret_cast<const char*>(&v), 4);
    }
    // A head is the type byte, an unused byte, the name's length as 16 bits, the name padded to
    // four bytes, then a 32-bit serial.
    void head(char type, const QByteArray& name)
    {
        bytes_.append(type).append('\0');
        const std::uint16_t length = std::uint16_t(name.size());
        const std::uint16_t l = bigEndian_ ? qToBigEndian(length) : qToLittleEndian(length);
        bytes_.append(reinterpret_cast<const char*>(&l), 2);
        padded(name);
        card32(3);  // the serial of the setting's last change
    }
    // Pads to a multiple of four: a text of 18 bytes gets (4 - 2) % 4 = 2 zero bytes, one of 8
    // bytes gets none.
    void padded(const QByteArray& text)
    {
        bytes_.append(text);
        bytes_.append((4 - text.size() % 4) % 4, '\0');
    }
    XSettingsWriter& counted()
    {
        ++count_;
        return *this;
    }
    bool bigEndian_;
    QByteArray bytes_;
    std::uint32_t count_ = 0;
};

// Builds the expected reading; an empty optional stands for a setting the property did not give.
XSoundSettings said(std::optional<bool> on, std::optional<QString> theme) { return {on, std::move(theme)}; }

// Puts the two wanted settings among settings of each other type, so the reader must step over a
// string and a colour to find them.
QByteArray desktopWithBothSettings()
{
    return XSettingsWriter()
        .string("Net/ThemeName", "Adwaita")
        .color("Gtk/Colour")
        .integer("Net/EnableEventSounds", 1)
        .string("Net/SoundThemeName", "ocean")
        .bytes();
}

// Records each call as "event in theme: description" and answers as playable says, so a test sees
// both what was asked and how a refusal was handled.
struct FakePlayer : EventSoundPlayer {
    bool playable = true;
    QStringList played;
    bool play(const char* eventId, const QString& description, const QString& themeName) override
    {
        played << QStringLiteral("%1 in %2: %3").arg(QString::fromUtf8(eventId), themeName, description);
        return playable;
    }
};

// A sound server that keeps the player waiting until the test lets it go.
struct HeldPlayer : EventSoundPlayer {
    QSemaphore* release;
    explicit HeldPlayer(QSemaphore* r) : release(r) {}
    bool play(const char*, const QString&, const QString&) override
    {
        // Blocks the calling thread until the test releases a permit.
        release->acquire();
        return true;
    }
};

bool libraryLoaded(const QByteArray& name)
{
    // /proc/self/maps lists the files mapped into this process, so a shared library shows up there
    // once it is loaded.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

}  // namespace

class TestAlert : public QObject {
    Q_OBJECT
private slots:
    void xSettings_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<XSoundSettings>("expected");
        QTest::newRow("both, among others") << desktopWithBothSettings() << said(true, QStringLiteral("ocean"));
        // The same kind of property written with the most significant byte first, with sounds
        // switched off.
        QTest::newRow("sounds off, most significant byte first")
            << XSettingsWriter(true).integer("Net/EnableEventSounds", 0).string("Net/SoundThemeName", "x").bytes()
            << said(false, QStringLiteral("x"));
        // A property without either setting gives neither, not defaults.
        QTest::newRow("neither") << XSettingsWriter().string("Net/ThemeName", "Adwaita").bytes() << said({}, {});
        // The reader must match a name whole, not by its start.
        QTest::newRow("a name that only begins like ours")
            << XSettingsWriter().integer("Net/EnableEventSoundsX", 0).bytes() << said({}, {});
        QTest::newRow("empty") << QByteArray() << said({}, {});
        // Only 0 and 1 are byte orders, so a 2 in the first byte refuses the whole property.
        QTest::newRow("unknown byte order") << QByteArray(desktopWithBothSettings()).replace(0, 1, "\x02")
                                            << said({}, {});
        // Offset 12 is the type byte of the first setting, just after the 12-byte header; 5 is
        // none of the three types.
        QTest::newRow("unknown type")
            << XSettingsWriter().integer("Net/EnableEventSounds", 0).bytes().replace(12, 1, "\x05") << said({}, {});
        // The count claims 0xffffffff settings while one is written, so the reader runs out of
        // bytes and must give up.
        QTest::newRow("more settings claimed than written")
            << XSettingsWriter().integer("Net/EnableEventSounds", 0).claimCount(0xffffffff).bytes() << said({}, {});
        // With "Net/SoundThemeName" at 18 bytes padded to 20, the value's length sits at 12 + 4 +
        // 20 + 4 = 40; the bytes put there read as 0x7fffffff in little-endian order.
        QTest::newRow("a string longer than the property")
            << XSettingsWriter().string("Net/SoundThemeName", "ocean").bytes().replace(40, 4, "\xff\xff\xff\x7f")
            << said({}, {});
    }
    void xSettings()
    {
        QFETCH(QByteArray, property);
        QFETCH(XSoundSettings, expected);
        QVERIFY(readXSettings(property) == expected);
    }

    // A manager whose property is cut short anywhere gives no settings at all, rather than half of them or a
    // read past the end.
    void xSettings_cutShortAnywhere_givesNothing()
    {
        const QByteArray whole = desktopWithBothSettings();
        // Every proper prefix, from 0 bytes to one short of the whole, is tried.
        for (qsizetype length = 0; length < whole.size(); ++length)
            QVERIFY2(readXSettings(whole.left(length)) == said({}, {}), qPrintable(QString::number(length)));
    }

    void choice_data()
    {
        QTest::addColumn<bool>("eventSounds");
        QTest::addColumn<bool>("playable");
        QTest::addColumn<AlertOutcome>("outcome");
        QTest::addColumn<QStringList>("played");
        // The event asked of the theme is "bell", in the theme "ocean", described by the text
        // given to soundAlert.
        const QStringList bell{QStringLiteral("bell in ocean: a slide")};
        QTest::newRow("the theme's bell") << true << true << AlertOutcome::ThemeSound << bell;
        // The player is still tried first, so its call is recorded even though the outcome falls
        // back to the bell.
        QTest::newRow("no sound can be played: the X bell") << true << false << AlertOutcome::Bell << bell;
        // With event sounds off the player is never called.
        QTest::newRow("event sounds switched off") << false << true << AlertOutcome::Silent << QStringList();
    }
    void choice()
    {
        QFETCH(bool, eventSounds);
        QFETCH(bool, playable);
        QFETCH(AlertOutcome, outcome);
        QFETCH(QStringList, played);
        FakePlayer player;
        player.playable = playable;
        QCOMPARE(soundAlert(SoundSettings{eventSounds, QStringLiteral("ocean")}, player, QStringLiteral("a slide")),
                 outcome);
        QCOMPARE(player.played, played);
    }

    // The window's thread goes on while the sound server keeps the player waiting, alerts that come meanwhile
    // are not piled up to play long after their keys, and the next alert after them is heard.
    void sound_neverWaitsForThePlayer()
    {
        QSemaphore release;
        std::atomic<int> sounded = 0;
        {
            // The alert is built after the semaphore and counter its callbacks refer to, so it is
            // destroyed before them; its three parts are the player factory, the settings source
            // and the outcome callback.
            SystemAlert alert({[&release] { return std::make_unique<HeldPlayer>(&release); },
                               [] { return SoundSettings{}; }, [&sounded](AlertOutcome) { ++sounded; }});
            for (int i = 0; i < 20; ++i)
                alert.sound(200);
            // No outcome has come while the player is held, which shows sound() returned without
            // waiting for it.
            QCOMPARE(sounded.load(), 0);
            // One permit per alert, so no held call stays blocked whatever number of them reached
            // the player.
            release.release(20);
            TRY_VERIFY(sounded.load() > 0);
            QTest::qWait(50);
            const int heard = sounded.load();
            // Alerts that came while the player was held must mostly be dropped: at most three
            // outcomes out of twenty.
            QVERIFY2(heard <= 3, qPrintable(QString::number(heard)));
            // Once the player is free again, a further alert gives exactly one more outcome.
            alert.sound(200);
            TRY_COMPARE(sounded.load(), heard + 1);
        }
    }

    // The sound library is loaded by the first alert, not before.
    void canberra_loadedByTheFirstAlert()
    {
        // The callback may run apart from the test's thread: the counter is atomic and the outcome
        // is written and read under the mutex.
        std::atomic<int> sounded = 0;
        std::mutex mutex;
        AlertOutcome outcome{};
        // The player is made by the factory only when asked, so building the alert alone creates
        // no CanberraPlayer.
        SystemAlert alert({[] { return std::make_unique<CanberraPlayer>(); }, [] { return SoundSettings{}; },
                           [&](AlertOutcome o) {
                               const std::lock_guard lock(mutex);
                               outcome = o;
                               ++sounded;
                           }});
        QVERIFY(!libraryLoaded("libcanberra"));
        alert.sound(200);
        QTRY_COMPARE_WITH_TIMEOUT(sounded.load(), 1, waitMs(10000));
        QVERIFY(libraryLoaded("libcanberra"));
        const std::lock_guard lock(mutex);
        // With no sound server, as on the test machines, the X bell stands in.
        QVERIFY(outcome == AlertOutcome::ThemeSound || outcome == AlertOutcome::Bell);
    }
};

QTEST_MAIN(TestAlert)
#include "test_alert.moc"
