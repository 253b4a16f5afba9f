// The puzzle window: the board, Restart, the whole-picture button, the menu and the two link labels.
#pragma once

#include "Board.h"
#include "Form.h"
#include "PictureReader.h"
#include "Services.h"
#include "Shuffle.h"
#include "TilePictures.h"

#include <QtGlobal>

#include <memory>
#include <vector>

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
        // The program that reads a player's picture, when not the one installed with the game; tests give
        // one that misbehaves.
        QString pictureHelper = {};
    };

    // The board is width columns of height cells; three by three is the board of the window's definition.
    explicit TForm1(Services services, int width = 3, int height = 3, QWidget* parent = nullptr);
    ~TForm1() override;

    const Board& board() const { return board_; }
    const TilePictures& tiles() const { return tiles_; }

    // The player's picture, read in the background. Given before the window is first shown, it is on the board
    // from the first game; later, a new game starts with it. A picture that cannot be used is reported and
    // changes nothing.
    void openPicture(const QByteArray& path);
    // A picture given before the first show is still being read: the splash waits for it.
    bool startPicturePending() const { return !isVisible() && reader_.isReading(); }

signals:
    // The picture given before the first show has been read, or has failed.
    void startPictureSettled();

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
    void FormDropFile(const QByteArray& path) override;

private:
    void CheckSolved();
    void pictureRead(const QByteArray& path, const PreparedPicture& picture);
    void usePicture(const QImage& whole);
    std::vector<PictureControl*> cellsOfTheBoard();
    PictureControl& cell(int k) const { return *cells_[static_cast<std::size_t>(k - 1)]; }

    std::unique_ptr<Ui::TForm1> ui_;
    Services services_;
    Board board_;
    TilePictures tiles_;
    std::vector<PictureControl*> cells_;
    PictureReader reader_;
    // Why the picture given at start cannot be used; shown once the window first appears.
    QString startProblem_;
};

// The puzzle window, for the whole run.
extern TForm1* Form1;

}  // namespace pilvoro
