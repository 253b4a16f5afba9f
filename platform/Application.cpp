// The application object: catches errors escaping a handler, and knows the main window.
#include "Application.h"

#include "DisplayPlatform.h"
#include "ErrorMessages.h"

#include <QFont>
#include <QIcon>
#include <QStyleHints>

#include <exception>

namespace pilvoro {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    withdrawXPreference();
    setApplicationName(QStringLiteral("Pilvoro"));
    setDesktopFileName(QStringLiteral("pilvoro"));
    // Shown by the splash's task-bar entry and by message boxes, which have no icon of their own.
    setWindowIcon(QIcon(QStringLiteral(":/pictures/pilvoro.ico")));
    // Closing a window hides it; only the main window's close ends the program.
    setQuitOnLastWindowClosed(false);
    // The captions ask for a Kai face by its traditional name.
    QFont::insertSubstitution(QStringLiteral("標楷體"), QStringLiteral("AR PL UKai TW"));
    // Text is drawn unhinted. The Kai face has no hints of its own, and hinting it automatically reads
    // dozens of sample glyphs from all over its 17 MB file: 3 MB of memory for eight characters.
    QFont unhinted = font();
    unhinted.setHintingPreference(QFont::PreferNoHinting);
    setFont(unhinted);
    // No caret blinks: the one text field lies hidden under a button, and its blinking woke the idle program
    // twice a second.
    styleHints()->setCursorFlashTime(0);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        // The last net, where an exception can pass through Qt's frames at all: our layer catches what its
        // handlers throw before it gets here.
        ErrorMessages::show(error);
    }
    return false;
}

}  // namespace pilvoro
