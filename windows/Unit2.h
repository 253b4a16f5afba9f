// The whole-picture window: the picture the tiles make up, stretched to the window.
#pragma once

#include "Form.h"
#include "Picture.h"

#include <memory>

namespace Ui {
class TForm2;
}

namespace pilvoro {

class TForm2 : public Form {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    void setWholePicture(const Picture& picture);

protected:
    void FormClose() override;

private:
    std::unique_ptr<Ui::TForm2> ui_;
};

// The whole-picture window, for the whole run.
extern TForm2* Form2;

}  // namespace pilvoro
