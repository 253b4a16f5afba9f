// The splash window: the splash picture for four ticks of a one-second timer, then the puzzle window.
#include "Unit3.h"

#include "Unit1.h"
#include "ui_Unit3.h"

namespace pilvoro {

TForm3* Form3 = nullptr;

namespace {
constexpr int kTickMs = 1000;
constexpr int kSplashTicks = 4;
}  // namespace

TForm3::TForm3(QWidget* parent) : Form(parent), ui_(std::make_unique<Ui::TForm3>())
{
    ui_->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    connect(&Timer1, &QTimer::timeout, this, &TForm3::Timer1Timer);
    // The timer runs from the window's creation, so the first splash is a little shorter than four ticks.
    Timer1.setInterval(kTickMs);
    Timer1.switchOn();
}

TForm3::~TForm3() = default;

void TForm3::FormShow()
{
    SplashTicks = 0;
    Timer1.switchOn();
}

void TForm3::Timer1Timer()
{
    ++SplashTicks;
    if (SplashTicks >= kSplashTicks) {
        if (Form1->startPicturePending()) {
            // The player's picture is not ready yet: the splash stays until it is, without ticking on.
            Timer1.switchOff();
            connect(Form1, &TForm1::startPictureSettled, this, &TForm3::handOver, Qt::SingleShotConnection);
            return;
        }
        handOver();
        Timer1.switchOff();
    }
}

void TForm3::handOver()
{
    hide();
    Form1->showForm();
}

}  // namespace pilvoro
