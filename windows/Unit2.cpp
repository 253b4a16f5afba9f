// The whole-picture window: the picture the tiles make up, stretched to the window.
#include "Unit2.h"

#include "PictureControl.h"
#include "Unit1.h"
#include "ui_Unit2.h"

namespace pilvoro {

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : Form(parent), ui_(std::make_unique<Ui::TForm2>())
{
    ui_->setupUi(this);
    // A close box and the system menu, no minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
}

TForm2::~TForm2() = default;

void TForm2::setWholePicture(const Picture& picture) { ui_->Image1->setPicture(picture); }

void TForm2::FormClose() { Form1->showForm(); }

}  // namespace pilvoro
