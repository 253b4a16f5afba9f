// A window with the show and close events the program's handlers expect.
#pragma once

#include <QByteArray>
#include <QMainWindow>

namespace pilvoro {

class Form : public QMainWindow {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    // Visible, in front and active; a visible form is only brought to the front.
    void showForm();

protected:
    // Runs when the form turns from hidden to visible, before it is first painted.
    virtual void FormShow() {}
    // Runs on every close; the form is hidden, and closing the main window ends the program.
    virtual void FormClose() {}
    // Runs when the player drops one local file on a form whose definition takes drops; path is the file's
    // name as the system has it.
    virtual void FormDropFile(const QByteArray& /*path*/) {}

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool centred_ = false;
};

}  // namespace pilvoro
