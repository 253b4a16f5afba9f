// Where an error that reaches the event loop is shown: a message box, and the program goes on.
#include "ErrorMessages.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QMetaObject>

namespace pilvoro::ErrorMessages {

namespace {
std::function<void(const QString&)>& sink()
{
    static std::function<void(const QString&)> current;
    return current;
}
}  // namespace

void show(const QString& message)
{
    if (sink())
        sink()(message);
    else
        QMessageBox::critical(nullptr, QCoreApplication::applicationName(), message);
}

void show(const std::exception& error)
{
    show(QString::fromUtf8(error.what()));
}

void showLater(const QString& message)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), [message] { show(message); }, Qt::QueuedConnection);
}

void setSink(std::function<void(const QString&)> newSink) { sink() = std::move(newSink); }

}  // namespace pilvoro::ErrorMessages
