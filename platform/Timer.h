// A window-message timer that can be switched on and off like a switch.
#pragma once

#include "ErrorMessages.h"

#include <QTimer>

namespace pilvoro {

class Timer : public QTimer {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr) : QTimer(parent)
    {
        // Qt's default timers may be late by a twentieth; a splash of four ticks should last four seconds.
        setTimerType(Qt::PreciseTimer);
    }

    // A running timer keeps its current interval; QTimer::start() would begin a fresh one.
    void switchOn()
    {
        if (!isActive())
            start();
    }
    void switchOff() { stop(); }

protected:
    // The tick's handler runs here, inside our layer.
    void timerEvent(QTimerEvent* event) override
    {
        ErrorMessages::runHandler([&] { QTimer::timerEvent(event); });
    }
};

}  // namespace pilvoro
