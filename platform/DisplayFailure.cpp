// One clear line and status 1, instead of Qt's advice and an abort, when no display can be opened.
#include "DisplayFailure.h"

#include "Translations.h"

#include <QGuiApplication>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace pilvoro {

namespace {

struct HeldMessage {
    QtMsgType type;
    // Qt's category names are literals that live as long as the program.
    const char* category;
    QString text;
};

QtMessageHandler qtHandler = nullptr;
QList<HeldMessage> held;
std::mutex heldLock;

// The Wayland display Qt asks for: the library's default when none is named.
QString waylandDisplay()
{
    return qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? QStringLiteral("wayland-0")
                                                          : qEnvironmentVariable("WAYLAND_DISPLAY");
}

// The line's words from the player's catalogue, read here: the application object that would install it is
// still being made.
class Words {
public:
    Words()
    {
        const QString folder = Translations::folder();
        const QString language = Translations::chosenLanguage(QLocale::system().uiLanguages(), folder);
        loaded_ = !language.isEmpty() && catalogue_.load(Translations::catalogueFile(folder, language));
    }
    QString operator()(const char* text) const
    {
        const QString translated = loaded_ ? catalogue_.translate("DisplayFailure", text) : QString();
        return translated.isEmpty() ? QString::fromUtf8(text) : translated;
    }

private:
    QTranslator catalogue_;
    bool loaded_ = false;
};

// What Qt tried, in the player's words, from the lines it wrote while trying: each platform it could not
// start, and for X the display it could not reach.
QString whatWasTried(const QList<HeldMessage>& written, const Words& words)
{
    static const QRegularExpression notStarted(
        QStringLiteral(R"re(^Could not (load|find) the Qt platform plugin "([^"]*)")re"));
    static const QRegularExpression xDisplay(QStringLiteral("^could not connect to display (.*)$"));
    QString unreachedX;
    QStringList tried;
    for (const HeldMessage& message : written) {
        if (const auto x = xDisplay.match(message.text); x.hasMatch())
            unreachedX = x.captured(1).trimmed();
        const auto platform = notStarted.match(message.text);
        if (!platform.hasMatch())
            continue;
        const QString name = platform.captured(2);
        const QString label = name == QLatin1String("xcb")       ? QStringLiteral("X")
                              : name == QLatin1String("wayland") ? QStringLiteral("Wayland")
                                                                 : QStringLiteral("\"%1\"").arg(name);
        if (platform.captured(1) == QLatin1String("find"))
            tried << words(QT_TRANSLATE_NOOP("DisplayFailure", "%1 (not installed)")).arg(label);
        else if (name == QLatin1String("xcb"))
            tried << (unreachedX.isEmpty()
                          ? words(QT_TRANSLATE_NOOP("DisplayFailure", "X, with DISPLAY unset"))
                          : words(QT_TRANSLATE_NOOP("DisplayFailure", "X display \"%1\"")).arg(unreachedX));
        else if (name == QLatin1String("wayland"))
            tried << words(QT_TRANSLATE_NOOP("DisplayFailure", "Wayland display \"%1\"")).arg(waylandDisplay());
        else
            tried << label;
    }
    // A platform that started but found nothing to show windows on: a frame buffer or graphics card.
    if (const QString started = QGuiApplication::platformName(); !started.isEmpty())
        tried << words(QT_TRANSLATE_NOOP("DisplayFailure", "\"%1\" (no screen)")).arg(started);
    if (tried.isEmpty())
        return words(QT_TRANSLATE_NOOP("DisplayFailure", "Qt started no window system"));
    //: The window systems tried, one after the other: "X display ":0", then Wayland display "wayland-0"".
    return words(QT_TRANSLATE_NOOP("DisplayFailure", "tried %1"))
        .arg(tried.join(words(QT_TRANSLATE_NOOP("DisplayFailure", ", then "))));
}

// Takes the lock on what Qt wrote, and lets it go before the words are found: finding them may make Qt write more.
[[noreturn]] void reportNoDisplay(std::unique_lock<std::mutex> lock)
{
    const QList<HeldMessage> written = held;
    lock.unlock();
    const Words words;
    //: What was tried follows in the brackets.
    const QString line = words(QT_TRANSLATE_NOOP("DisplayFailure", "pilvoro: cannot open a display (%1)\n"))
                             .arg(whatWasTried(written, words));
    std::fputs(qPrintable(line), stderr);
    std::_Exit(1);
}

void holdOrReport(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    std::unique_lock lock(heldLock);
    // While the platform starts, Qt's fatal messages all mean it has no display: no platform could be started
    // ("no Qt platform plugin could be initialized"), or the one started found no device to show on ("Could not
    // find DRM device!"). After them Qt would abort.
    if (type == QtFatalMsg)
        reportNoDisplay(std::move(lock));
    held.append({type, context.category, text});
}

}  // namespace

DisplayFailureReport::DisplayFailureReport() { qtHandler = qInstallMessageHandler(holdOrReport); }

DisplayFailureReport::~DisplayFailureReport() { release(); }

void DisplayFailureReport::release()
{
    if (!qtHandler)
        return;
    // The frame buffer platform starts without a screen and would abort only at the first window.
    if (qGuiApp && QGuiApplication::screens().isEmpty())
        reportNoDisplay(std::unique_lock(heldLock));
    qInstallMessageHandler(qtHandler);
    const std::lock_guard lock(heldLock);
    for (const HeldMessage& message : std::as_const(held))
        qtHandler(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category), message.text);
    held.clear();
    qtHandler = nullptr;
}

}  // namespace pilvoro
