// The application object: catches errors escaping a handler, and knows the main window.
#pragma once

#include <QApplication>
#include <QPointer>

#include "Form.h"
#include "SessionBus.h"

namespace pilvoro {

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The first form created through the application is its main window: closing it ends the program.
    template <class F, class... Args>
    static F* createForm(Args&&... args)
    {
        auto* form = new F(std::forward<Args>(args)...);
        if (!mainForm_)
            mainForm_ = form;
        return form;
    }
    static Form* mainForm() { return mainForm_; }

private:
    static inline QPointer<Form> mainForm_;
    SessionBusAhead sessionBus_;
};

}  // namespace pilvoro
