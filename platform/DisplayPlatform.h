// Which of Qt's window-system platforms the program asks for on a Wayland desktop.
#pragma once

namespace pilvoro {

// Before the application object exists: where a Wayland desktop also offers an X display (XWayland) and the
// user has not set QT_QPA_PLATFORM, ask Qt for X first, with Wayland as the fallback. Natively on Wayland a
// window can neither centre itself nor take the keyboard when the splash hands over to the puzzle.
void preferXOnWayland();

// Once the application object has chosen its platform: takes back what preferXOnWayland asked for, so that the
// programs the game starts, a browser among them, choose theirs as the desktop would have them do.
void withdrawXPreference();

}  // namespace pilvoro
