// The real pause, address opener and random draws.
#include "DesktopServices.h"

#include <QDesktopServices>
#include <QThread>
#include <QTime>
#include <QUrl>

namespace pilvoro {

void ThreadPause::pause(int milliseconds) { QThread::msleep(static_cast<unsigned long>(milliseconds)); }

void BrowserOpener::open(const QString& address) { QDesktopServices::openUrl(QUrl(address)); }

void ClockSeededRandom::reseedFromClock()
{
    // Milliseconds since midnight, from 0 to 86,399,999, so two reseeds within the same
    // millisecond give the same draws.
    generator_.seed(static_cast<std::mt19937::result_type>(QTime::currentTime().msecsSinceStartOfDay()));
}

// Draws evenly from 0 to n - 1, so n must be at least 1; for example, n = 4 gives 0, 1, 2 or 3.
int ClockSeededRandom::below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(generator_); }

}  // namespace pilvoro
