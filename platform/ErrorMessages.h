// Where an error that reaches the event loop is shown: a message box, and the program goes on.
#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <utility>

namespace pilvoro::ErrorMessages {

void show(const QString& message);
void show(const std::exception& error);
// Shown once the current event has been handled: for errors met while painting.
void showLater(const QString& message);

// Runs one of the program's handlers where our layer calls it. An error escaping the handler is shown here and
// the program goes on: it never unwinds into Qt's code, which need not let an exception through.
template <class Handler>
void runHandler(Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        show(error);
    }
}

// Tests record the messages instead of opening boxes; an empty sink restores the message box.
void setSink(std::function<void(const QString&)> sink);

}  // namespace pilvoro::ErrorMessages
