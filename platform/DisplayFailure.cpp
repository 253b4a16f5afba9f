// One clear line and status 1, instead of Qt's advice and an abort, when no display can be opened.
#include "DisplayFailure.h"

#include <QGuiApplication>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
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

// What Qt tried, in the player's words, from the lines it wrote while trying: each platform it could not
// start, and for X the display it could not reach.
QString whatWasTried()
{
    static const QRegularExpression notStarted(
        QStringLiteral(R"re(^Could not (load|find) the Qt platform plugin "([^"]*)")re"));
    static const QRegularExpression xDisplay(QStringLiteral("^could not connect to display (.*)$"));
    QString unreachedX;
    QStringList tried;
    for (const HeldMessage& message : std::as_const(held)) {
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
            tried << label + QStringLiteral(" (not installed)");
        else if (name == QLatin1String("xcb"))
            tried << (unreachedX.isEmpty() ? QStringLiteral("X, with DISPLAY unset")
                                           : QStringLiteral("X display \"%1\"").arg(unreachedX));
        else if (name == QLatin1String("wayland"))
            tried << QStringLiteral("Wayland display \"%1\"").arg(waylandDisplay());
        else
            tried << label;
    }
    // A platform that started but found nothing to show windows on: a frame buffer or graphics card.
    if (const QString started = QGuiApplication::platformName(); !started.isEmpty())
        tried << QStringLiteral("\"%1\" (no screen)").arg(started);
    if (tried.isEmpty())
        return QStringLiteral("Qt started no window system");
    return QStringLiteral("tried ") + tried.join(QStringLiteral(", then "));
}

[[noreturn]] void reportNoDisplay()
{
    std::fprintf(stderr, "pilvoro: cannot open a display (%s)\n", qPrintable(whatWasTried()));
    std::_Exit(1);
}

void holdOrReport(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::lock_guard lock(heldLock);
    // While the platform starts, Qt's fatal messages all mean it has no display: no platform could be started
    // ("no Qt platform plugin could be initialized"), or the one started found no device to show on ("Could not
    // find DRM device!"). After them Qt would abort.
    if (type == QtFatalMsg)
        reportNoDisplay();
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
    if (qGuiApp && QGuiApplication::screens().isEmpty()) {
        const std::lock_guard lock(heldLock);
        reportNoDisplay();
    }
    qInstallMessageHandler(qtHandler);
    const std::lock_guard lock(heldLock);
    for (const HeldMessage& message : std::as_const(held))
        qtHandler(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category), message.text);
    held.clear();
    qtHandler = nullptr;
}

}  // namespace pilvoro
