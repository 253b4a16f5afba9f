// The application object: catches errors escaping a handler, and knows the main window.
#include "Application.h"

#include "Accessibility.h"
#include "DisplayPlatform.h"
#include "ErrorMessages.h"
#include "ExtensionIconStyle.h"
#include "IcoFile.h"

#include <QFont>
#include <QStyleHints>

#include <exception>

namespace pilvoro {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    withdrawXPreference();
    // The style Qt chose, with the menu bar's » made only when it is drawn.
    setStyle(new ExtensionIconStyle(style()));
    setApplicationName(QStringLiteral("Pilvoro"));
    setDesktopFileName(QStringLiteral("pilvoro"));
    // Shown by every window, none of which names an icon of its own, so the file is read once.
    setWindowIcon(iconFromIco(QStringLiteral(":/pictures/pilvoro.ico")));
    // Closing a window hides it; only the main window's close ends the program.
    setQuitOnLastWindowClosed(false);
    // The captions ask for a Kai face by its traditional name. The rest of the window asks for a face this
    // system lacks, and the language must not choose what stands in: for Chinese, fontconfig would pick the
    // Kai face's thin Latin letters.
    QFont::insertSubstitution(QStringLiteral("標楷體"), QStringLiteral("AR PL UKai TW"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
    // Text is drawn unhinted. The Kai face has no hints of its own, and hinting it automatically reads
    // dozens of sample glyphs from all over its 17 MB file: 3 MB of memory for eight characters.
    QFont unhinted = font();
    unhinted.setHintingPreference(QFont::PreferNoHinting);
    setFont(unhinted);
    // No caret blinks: the one text field lies hidden under a button, and its blinking woke the idle program
    // twice a second.
    styleHints()->setCursorFlashTime(0);
    installAccessibleInterfaces();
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
