// The alert's path from the key to the sound: the time the window's thread spends in the alert, the time until
// libcanberra has handed the sound to the sound server, and, recorded from the server's sink, the time until
// the sound is heard. Usage: bench_alert SINK_MONITOR [ALERTS]
#include "Board.h"
#include "SystemAlert.h"

#include <QCoreApplication>

#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

using namespace pilvoro;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRate = 48000;
constexpr int kChunk = 240;  // 5 ms
// A sample this loud, about -40 dBFS, is the sound; the null sink is silent otherwise.
constexpr int kHeard = 328;

double milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The sink's monitor, read in small chunks; each loud sample's time is when the chunk arrived, less the
// samples after it and the stream's own latency.
class Recorder {
public:
    explicit Recorder(const char* monitor)
    {
        const pa_sample_spec spec{PA_SAMPLE_S16LE, kRate, 1};
        pa_buffer_attr attr{};
        attr.maxlength = std::uint32_t(-1);
        attr.fragsize = kChunk * 2;
        int error = 0;
        stream_ = pa_simple_new(nullptr, "bench_alert", PA_STREAM_RECORD, monitor, "alert", &spec, nullptr, &attr,
                                &error);
        if (!stream_) {
            std::fprintf(stderr, "bench_alert: cannot record %s: %s\n", monitor, pa_strerror(error));
            std::exit(1);
        }
        thread_ = std::thread([this] { run(); });
    }
    ~Recorder()
    {
        stopping_ = true;
        thread_.join();
        pa_simple_free(stream_);
    }
    // The first loud sample after the time given, or nothing within the wait.
    std::optional<Clock::time_point> heardAfter(Clock::time_point from, std::chrono::milliseconds wait)
    {
        std::unique_lock lock(mutex_);
        std::optional<Clock::time_point> found;
        changed_.wait_for(lock, wait, [&] {
            for (const Clock::time_point t : loud_)
                if (t >= from) {
                    found = t;
                    return true;
                }
            return false;
        });
        return found;
    }
    double peakDbfs() const { return 20 * std::log10(std::max(1, peak_.load()) / 32768.0); }

private:
    void run()
    {
        std::vector<std::int16_t> chunk(kChunk);
        bool wasLoud = false;
        while (!stopping_) {
            int error = 0;
            if (pa_simple_read(stream_, chunk.data(), chunk.size() * 2, &error) < 0)
                return;
            const Clock::time_point arrived = Clock::now();
            const pa_usec_t latency = pa_simple_get_latency(stream_, &error);
            for (int i = 0; i < kChunk; ++i) {
                const int level = std::abs(int(chunk[std::size_t(i)]));
                peak_ = std::max(peak_.load(), level);
                const bool loud = level >= kHeard;
                if (loud && !wasLoud) {
                    const auto after = std::chrono::microseconds(latency + std::uint64_t(kChunk - i) * 1000000 / kRate);
                    const std::lock_guard lock(mutex_);
                    loud_.push_back(arrived - after);
                    changed_.notify_all();
                }
                // The onset of a sound, not each loud sample in it: quiet for 50 ms ends a sound.
                if (loud)
                    quietSamples_ = 0;
                else if (++quietSamples_ > kRate / 20)
                    wasLoud = false;
                if (loud)
                    wasLoud = true;
            }
        }
    }
    pa_simple* stream_ = nullptr;
    std::thread thread_;
    std::atomic<bool> stopping_ = false;
    std::atomic<int> peak_ = 0;
    int quietSamples_ = 0;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Clock::time_point> loud_;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: bench_alert SINK_MONITOR [ALERTS]\n", stderr);
        return 2;
    }
    QCoreApplication application(argc, argv);
    const int alerts = argc > 2 ? std::atoi(argv[2]) : 15;
    Recorder recorder(argv[1]);
    // The recording's first seconds come in a burst as the server sets the stream up, their times unsure.
    std::this_thread::sleep_for(std::chrono::seconds(4));

    std::mutex mutex;
    std::condition_variable handed;
    std::vector<std::pair<Clock::time_point, AlertOutcome>> played;
    auto settings = std::make_shared<DesktopSoundSettings>();
    SystemAlert alert({[] { return std::make_unique<CanberraPlayer>(); }, [settings] { return settings->read(); },
                       [&](AlertOutcome outcome) {
                           const std::lock_guard lock(mutex);
                           played.emplace_back(Clock::now(), outcome);
                           handed.notify_all();
                       }});
    std::vector<double> onThread, toServer, toSound;
    int outcomes[3] = {};
    for (int i = 0; i < alerts; ++i) {
        const Clock::time_point key = Clock::now();
        alert.sound(kImpossibleSlideAlert);
        onThread.push_back(milliseconds(Clock::now() - key) * 1000);
        {
            std::unique_lock lock(mutex);
            handed.wait_for(lock, std::chrono::seconds(10), [&] { return played.size() == std::size_t(i + 1); });
            if (played.size() != std::size_t(i + 1)) {
                std::fputs("bench_alert: the alert was not handled within 10 s\n", stderr);
                return 1;
            }
            toServer.push_back(milliseconds(played.back().first - key));
            ++outcomes[int(played.back().second)];
        }
        if (const auto heard = recorder.heardAfter(key, std::chrono::seconds(2)))
            toSound.push_back(milliseconds(*heard - key));
        // The freedesktop bell lasts about half a second; the next alert comes after it.
        std::this_thread::sleep_for(std::chrono::milliseconds(900));
    }
    std::printf("alerts: %d (theme sound %d, silent %d, X bell %d); heard %zu; peak %.1f dBFS\n", alerts,
                outcomes[int(AlertOutcome::ThemeSound)], outcomes[int(AlertOutcome::Silent)],
                outcomes[int(AlertOutcome::Bell)], toSound.size(), recorder.peakDbfs());
    std::printf("median: on the window's thread %.1f us; first alert to the server %.1f ms, later ones %.1f ms; "
                "key to sound %.1f ms (first %.1f ms)\n",
                median(onThread), toServer.front(), median({toServer.begin() + 1, toServer.end()}), median(toSound),
                toSound.empty() ? 0.0 : toSound.front());
    return toSound.empty() ? 1 : 0;
}
