// The splash window: the splash picture for four ticks of a one-second timer, then the puzzle window.
#pragma once

#include "Form.h"
#include "Timer.h"

#include <memory>

namespace Ui {
class TForm3;
}

namespace pilvoro {

class TForm3 : public Form {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    int SplashTicks = 0;  // ticks since the splash was last shown
    Timer Timer1;

public slots:
    void Timer1Timer();

protected:
    void FormShow() override;

private:
    void handOver();

    std::unique_ptr<Ui::TForm3> ui_;
};

// The splash window and main window, for the whole run.
extern TForm3* Form3;

}  // namespace pilvoro
