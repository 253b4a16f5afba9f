// A window with the show and close events the program's handlers expect.
#include "Form.h"

#include "Application.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QScreen>
#include <QShowEvent>

namespace pilvoro {

Form::Form(QWidget* parent) : QMainWindow(parent) {}

void Form::showForm()
{
    show();
    raise();
    activateWindow();
}

void Form::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Restoring from the task bar sends spontaneous show events; those are not a new showing.
    if (event->spontaneous())
        return;
    if (!centred_) {
        centred_ = true;
        move(screen()->availableGeometry().center() - rect().center());
    }
    FormShow();
}

void Form::closeEvent(QCloseEvent* event)
{
    FormClose();
    QMainWindow::closeEvent(event);
    if (this == Application::mainForm())
        QCoreApplication::exit(0);
}

}  // namespace pilvoro
