// Where an error that reaches the event loop is shown: a message box, and the program goes on.
#pragma once

#include <QString>

#include <functional>

namespace pilvoro::ErrorMessages {

void show(const QString& message);
// Shown once the current event has been handled: for errors met while painting.
void showLater(const QString& message);

// Tests record the messages instead of opening boxes; an empty sink restores the message box.
void setSink(std::function<void(const QString&)> sink);

}  // namespace pilvoro::ErrorMessages
