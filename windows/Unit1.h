// The puzzle window: the board, Restart, the whole-picture button, the menu and the two link labels.
#pragma once

#include "Board.h"
#include "Form.h"
#include "Services.h"
#include "Shuffle.h"
#include "TileSource.h"

#include <QtGlobal>

#include <array>
#include <memory>

namespace Ui {
class TForm1;
}

namespace pilvoro {

class PictureControl;

class TForm1 : public Form {
    Q_OBJECT
public:
    struct Services {
        Alert& alert;
        Pause& pause;
        AddressOpener& browser;
        RandomDraws& random;
    };

    explicit TForm1(Services services, QWidget* parent = nullptr);
    ~TForm1() override;

    const Board& board() const { return board_; }
    const TilePictures& tiles() const { return tiles_; }

public slots:
    void Button1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void Edit1KeyDown(quint16 key);
    void ImageMouseDown(Qt::MouseButton button);
    void About1Click();
    void Close1Click();

    void FormMouseMove();
    void BitBtn2MouseMove();
    void BitBtn3MouseMove();
    void BitBtn2MouseDown();
    void BitBtn3MouseDown();
    void Label5MouseMove();
    void Label6MouseMove();
    void Label5MouseDown();
    void Label6MouseDown();
    void Label5Click();
    void Label6Click();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void CheckSolved();
    PictureControl& cell(int k) const { return *cells_[static_cast<std::size_t>(k - 1)]; }

    std::unique_ptr<Ui::TForm1> ui_;
    Services services_;
    Board board_;
    TilePictures tiles_;
    std::array<PictureControl*, kCellCount> cells_;
};

// The puzzle window, for the whole run.
extern TForm1* Form1;

}  // namespace pilvoro
