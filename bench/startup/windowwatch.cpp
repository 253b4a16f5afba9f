// Starts a program, reports when its first window becomes viewable and what memory it holds some seconds after.
//
// Usage: windowwatch SECONDS PROGRAM [ARGUMENTS...]
// Prints one line: map_ms=… rss_kb=… hwm_kb=… anon_kb=… file_kb=… pss_kb=… (map_ms=none if no window showed).
// The window is the program's when its _NET_WM_PID is the started process; the time is taken when the
// X server reports the map, not by polling.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Windows come and go while we look at them; a vanished window is simply not the one.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

long pidOf(Display* display, Window window, Atom netWmPid)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success
        && data && format == 32 && count == 1)
        pid = *reinterpret_cast<long*>(data);
    if (data)
        XFree(data);
    return pid;
}

bool viewable(Display* display, Window window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Named fields of a /proc file in kB ("VmRSS:   1234 kB").
std::map<std::string, long> kilobytes(const std::string& path)
{
    std::map<std::string, long> fields;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const auto colon = line.find(':');
        if (colon != std::string::npos && line.ends_with(" kB"))
            fields[line.substr(0, colon)] = std::strtol(line.c_str() + colon + 1, nullptr, 10);
    }
    return fields;
}

void stop(pid_t child)
{
    kill(child, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(child, nullptr, WNOHANG) == child)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: windowwatch SECONDS PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const auto sampleAt = std::chrono::duration<double>(std::atof(argv[1]));
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "windowwatch: no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    const Atom netWmPid = XInternAtom(display, "_NET_WM_PID", False);
    // New top-level windows, and the maps of the window manager's frames around them.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto started = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[2], argv + 2);
        std::perror(argv[2]);
        _exit(127);
    }

    std::set<Window> candidates;
    double mapMs = -1;
    const auto isOurs = [&](Window w) { return pidOf(display, w, netWmPid) == child && viewable(display, w); };
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    while (mapMs < 0 && Clock::now() - started < sampleAt) {
        if (!XPending(display)) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(sampleAt - (Clock::now() - started));
            poll(&fd, 1, static_cast<int>(left.count()) + 1);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        const auto received = Clock::now();
        bool recheck = false;
        switch (event.type) {
        case CreateNotify:
            if (event.xcreatewindow.parent == root) {
                // Its own map arrives even after the window manager moves it into a frame.
                XSelectInput(display, event.xcreatewindow.window, StructureNotifyMask | PropertyChangeMask);
                candidates.insert(event.xcreatewindow.window);
                recheck = true;
            }
            break;
        case DestroyNotify:
            candidates.erase(event.xdestroywindow.window);
            break;
        case MapNotify:
        case PropertyNotify:
            recheck = true;
            break;
        default:
            break;
        }
        if (!recheck)
            continue;
        for (const Window w : candidates) {
            if (isOurs(w)) {
                mapMs = std::chrono::duration<double, std::milli>(received - started).count();
                break;
            }
        }
    }

    std::this_thread::sleep_until(started + sampleAt);
    const std::string proc = "/proc/" + std::to_string(child);
    auto status = kilobytes(proc + "/status");
    auto rollup = kilobytes(proc + "/smaps_rollup");
    stop(child);
    XCloseDisplay(display);

    if (mapMs < 0)
        std::printf("map_ms=none");
    else
        std::printf("map_ms=%.1f", mapMs);
    std::printf(" rss_kb=%ld hwm_kb=%ld anon_kb=%ld file_kb=%ld pss_kb=%ld\n", status["VmRSS"], status["VmHWM"],
                status["RssAnon"], status["RssFile"], rollup["Pss"]);
    return 0;
}
