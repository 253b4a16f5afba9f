// The alert through the sound theme, on a thread of its own, with the X bell as its fallback.
#include "SystemAlert.h"

#include <QApplication>
#include <QMetaObject>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace pilvoro {

AlertOutcome soundAlert(const SoundSettings& settings, EventSoundPlayer& player, const QString& description)
{
    if (!settings.eventSounds)
        return AlertOutcome::Silent;
    return player.play("bell", description, settings.themeName) ? AlertOutcome::ThemeSound : AlertOutcome::Bell;
}

// Shared with the thread, which may outlive the alert when the sound server keeps it waiting at the end.
struct SystemAlert::Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<QString> alerts;
    bool stopping = false;
    bool stopped = false;

    void run(const Sources& sources)
    {
        std::unique_ptr<EventSoundPlayer> player;
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || !alerts.empty(); });
            if (stopping)
                break;
            const QString description = alerts.front();
            alerts.pop_front();
            lock.unlock();
            if (!player)
                player = sources.player();
            const AlertOutcome outcome = soundAlert(sources.settings(), *player, description);
            if (sources.sounded)
                sources.sounded(outcome);
            lock.lock();
            // The bell rings on the window's thread; not once the program is ending, when it may have no
            // application object left.
            if (outcome == AlertOutcome::Bell && !stopping)
                QMetaObject::invokeMethod(qApp, [] { QApplication::beep(); }, Qt::QueuedConnection);
        }
        lock.unlock();
        player.reset();
        lock.lock();
        stopped = true;
        wake.notify_all();
    }
};

namespace {
SystemAlert::Sources desktopSources()
{
    auto settings = std::make_shared<DesktopSoundSettings>();
    return {[] { return std::make_unique<CanberraPlayer>(); }, [settings] { return settings->read(); }};
}
}  // namespace

SystemAlert::SystemAlert() : SystemAlert(desktopSources()) {}

SystemAlert::SystemAlert(Sources sources) : sources_(std::move(sources)) {}

SystemAlert::~SystemAlert()
{
    if (!worker_)
        return;
    std::unique_lock lock(worker_->mutex);
    worker_->stopping = true;
    worker_->wake.notify_all();
    // A sound server that does not answer must not hold the program's end.
    worker_->wake.wait_for(lock, std::chrono::seconds(1), [this] { return worker_->stopped; });
}

void SystemAlert::sound(unsigned)
{
    if (!worker_) {
        worker_ = std::make_shared<Worker>();
        std::thread([worker = worker_, sources = sources_] { worker->run(sources); }).detach();
    }
    const std::lock_guard lock(worker_->mutex);
    // Alerts that the sound server has not taken yet are not piled up behind one another.
    if (worker_->alerts.size() < 2)
        worker_->alerts.push_back(tr("Pilvoro's alert", "the description of the alert's sound"));
    worker_->wake.notify_one();
}

}  // namespace pilvoro
