// Recording stand-ins for the desktop services, and random draws that a test can script.
#pragma once

#include "Services.h"
#include "Shuffle.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <random>
#include <vector>

namespace pilvoro {

struct RecordingAlert : Alert {
    std::vector<unsigned> sounds;
    void sound(unsigned value) override { sounds.push_back(value); }
};

struct RecordingPause : Pause {
    std::vector<int> pauses;
    std::function<void()> whilePaused;
    void pause(int milliseconds) override
    {
        pauses.push_back(milliseconds);
        if (whilePaused)
            whilePaused();
    }
};

struct RecordingBrowser : AddressOpener {
    QStringList opened;
    void open(const QString& address) override { opened << address; }
};

// Scripted draws first, then a fixed-seed generator; every reseed is counted and can be watched.
struct ScriptedRandom : RandomDraws {
    std::deque<int> script;
    int reseeds = 0;
    std::function<void()> onReseed;
    std::mt19937 generator{20261215};

    void reseedFromClock() override
    {
        ++reseeds;
        if (onReseed)
            onReseed();
    }
    int below(int n) override
    {
        if (script.empty())
            return std::uniform_int_distribution<int>(0, n - 1)(generator);
        const int r = script.front();
        script.pop_front();
        return r;
    }
};

}  // namespace pilvoro
