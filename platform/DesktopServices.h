// The real pause, address opener and random draws.
#pragma once

#include "Services.h"
#include "Shuffle.h"

#include <random>

namespace pilvoro {

class ThreadPause final : public Pause {
public:
    void pause(int milliseconds) override;
};

class BrowserOpener final : public AddressOpener {
public:
    void open(const QString& address) override;
};

// Reseeded from the time of day in milliseconds, as every shuffle asks.
class ClockSeededRandom final : public RandomDraws {
public:
    void reseedFromClock() override;
    int below(int n) override;

private:
    std::mt19937 generator_;
};

}  // namespace pilvoro
