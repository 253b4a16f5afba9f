// The puzzle window: the board, Restart, the whole-picture button, the menu and the two link labels.
#include "Unit1.h"

#include "CodeClick.h"
#include "ErrorMessages.h"
#include "FileName.h"
#include "TextColor.h"
#include "Unit2.h"
#include "Unit3.h"
#include "ui_Unit1.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace pilvoro {

TForm1* Form1 = nullptr;

namespace {
// The restart alert's value; the desktop plays its default sound for it.
constexpr unsigned kRestartAlert = 40000;
constexpr int kWinPauseMs = 1000;

const QColor kMaroon(128, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kBlack(0, 0, 0);
}  // namespace

namespace {
std::unique_ptr<Ui::TForm1> buildUi(QMainWindow* form)
{
    auto ui = std::make_unique<Ui::TForm1>();
    ui->setupUi(form);
    return ui;
}

TilePictures tilePicturesOf(const Ui::TForm1& ui)
{
    return TilePictures({ui.w01->picture(), ui.w02->picture(), ui.w03->picture(), ui.w04->picture(),
                         ui.w05->picture(), ui.w06->picture(), ui.w07->picture(), ui.w08->picture(),
                         ui.w09->picture()},
                        ui.Image10->picture());
}

// Each tile's picture: the part of the whole picture that its home cell shows.
std::vector<Picture> tilesCutFrom(const QImage& whole, const Board& board)
{
    std::vector<Picture> tiles;
    tiles.reserve(std::size_t(board.cellCount()));
    for (int tile = 1; tile <= board.cellCount(); ++tile) {
        const CellRect home = board.cellRect(tile);
        tiles.push_back(Picture::fromImage(sharedPart(whole, QRect(home.x, home.y, home.width, home.height))));
    }
    return tiles;
}

TilePictures builtInTiles(const Ui::TForm1& ui, const Board& board)
{
    if (board.isThreeByThree())
        return tilePicturesOf(ui);
    return TilePictures(tilesCutFrom(Picture::fromResource(QStringLiteral(":/pictures/whole.jpg")).image(), board),
                        ui.Image10->picture());
}
}  // namespace

TForm1::TForm1(Services services, int width, int height, QWidget* parent)
    : Form(parent),
      ui_(buildUi(this)),
      services_(services),
      board_(width, height),
      tiles_(builtInTiles(*ui_, board_)),
      cells_(cellsOfTheBoard()),
      reader_(services.pictureHelper)
{
    connect(&reader_, &PictureReader::finished, this, &TForm1::pictureRead);
}

std::vector<PictureControl*> TForm1::cellsOfTheBoard()
{
    PictureControl** const defined[] = {&ui_->Image1, &ui_->Image2, &ui_->Image3, &ui_->Image4, &ui_->Image5,
                                        &ui_->Image6, &ui_->Image7, &ui_->Image8, &ui_->Image9};
    std::vector<PictureControl*> cells;
    if (board_.isThreeByThree()) {
        for (PictureControl** cell : defined)
            cells.push_back(*cell);
        return cells;
    }
    // Another size: the defined cells give way to cells of the same kind, bound as they are, so
    // that a press or a key takes the same way to the board and back to the screen.
    for (PictureControl** cell : defined) {
        delete *cell;
        *cell = nullptr;
    }
    cells.reserve(std::size_t(board_.cellCount()));
    for (int k = 1; k <= board_.cellCount(); ++k) {
        auto* cell = new PictureControl(ui_->Panel1);
        cell->setObjectName(QStringLiteral("Cell%1").arg(k));
        const CellRect place = board_.cellRect(k);
        cell->setGeometry(place.x, place.y, place.width, place.height);
        // A tile away from home may be a pixel larger or smaller than the cell: it fills the cell all the same,
        // unsoftened.
        cell->setStretch(true);
        cell->setSmooth(false);
        connect(cell, &PictureControl::mousePressed, this, &TForm1::ImageMouseDown);
        cells.push_back(cell);
    }
    return cells;
}

TForm1::~TForm1() = default;

void TForm1::FormShow()
{
    ui_->Button1->setEnabled(true);
    ui_->BitBtn2->setEnabled(false);
    ui_->BitBtn3->setEnabled(false);
    clickInCode(*ui_->Button1);
    // Over the window, once it is there.
    if (!startProblem_.isEmpty())
        ErrorMessages::showLater(std::exchange(startProblem_, QString()));
}

void TForm1::FormClose() { Form3->close(); }

void TForm1::FormDropFile(const QByteArray& path) { openPicture(path); }

void TForm1::openPicture(const QByteArray& path) { reader_.read(path); }

void TForm1::pictureRead(const QByteArray& path, const PreparedPicture& picture)
{
    const bool atStart = !isVisible();
    if (picture.whole.isNull()) {
        const QString name = readableName(path);
        std::fprintf(stderr, "pilvoro: cannot use %s: %s\n", qPrintable(name), qPrintable(picture.problem.text()));
        const QString message = QStringLiteral("Pilvoro cannot use \"%1\": %2").arg(name, picture.problem.text());
        if (atStart)
            startProblem_ = message;
        else
            ErrorMessages::show(message);
    } else {
        usePicture(picture.whole);
        if (!atStart)
            BitBtn2Click();
    }
    if (atStart)
        emit startPictureSettled();
}

void TForm1::usePicture(const QImage& whole)
{
    std::vector<Picture> cut = tilesCutFrom(whole, board_);
    if (board_.isThreeByThree()) {
        PictureControl* const holders[] = {ui_->w01, ui_->w02, ui_->w03, ui_->w04, ui_->w05,
                                           ui_->w06, ui_->w07, ui_->w08, ui_->w09};
        for (int tile = 1; tile <= kCellCount; ++tile)
            holders[tile - 1]->setPicture(cut[std::size_t(tile - 1)]);
        tiles_ = tilePicturesOf(*ui_);
    } else {
        tiles_ = TilePictures(std::move(cut), ui_->Image10->picture());
    }
    // Every cell shows its tile in the new picture at once: the shuffle leaves cell 1 as it is when it keeps
    // its tile, and a solved board shows the last tile in the bottom-right cell.
    for (int k = 1; k <= board_.cellCount(); ++k)
        cell(k).setPicture(tiles_.TileSource(board_.Cells[k]));
    if (board_.CheckSolved())
        cell(board_.cellCount()).setPicture(tiles_.lastTile());
    Form2->setWholePicture(Picture::fromImage(whole));
}

// Qt's own buttons and menu items call these handlers, not our layer: each catches its own errors, which must not
// unwind into Qt.
void TForm1::Button1Click()
try {
    const ShuffleResult result = Shuffle(board_, services_.random);
    if (result.cell1Redrawn)
        cell(1).setPicture(tiles_.TileSource(board_.Cells[1]));
    for (int k = 2; k <= board_.cellCount(); ++k)
        cell(k).setPicture(tiles_.TileSource(board_.Cells[k]));
    ui_->Button1->setEnabled(result.controls.startButtonEnabled);
    ui_->BitBtn2->setEnabled(result.controls.restartEnabled);
    ui_->BitBtn3->setEnabled(result.controls.wholePictureEnabled);
    if (result.controls.focusToKeyField)
        ui_->Edit1->setFocus();
} catch (const std::exception& error) {
    ErrorMessages::show(error);
}

void TForm1::BitBtn2Click()
try {
    // A picture still being read is given up: the new game is dealt with the picture on the board.
    reader_.giveUp();
    services_.alert.sound(kRestartAlert);
    ui_->Edit1->setEnabled(true);
    clickInCode(*ui_->Button1);
} catch (const std::exception& error) {
    ErrorMessages::show(error);
}

void TForm1::BitBtn3Click()
try {
    ui_->Edit1->setFocus();
    Form2->showForm();
} catch (const std::exception& error) {
    ErrorMessages::show(error);
}

void TForm1::Edit1KeyDown(quint16 key)
{
    const KeyResult result = board_.ApplyKey(key);
    switch (result.kind) {
    case KeyResult::Kind::Alert:
        services_.alert.sound(kImpossibleSlideAlert);
        break;
    case KeyResult::Kind::Slid:
        cell(result.into).setPicture(cell(result.from).picture());
        cell(result.from).setPicture(ui_->Image10->picture());
        break;
    case KeyResult::Kind::Nothing:
        break;
    }
    ui_->Edit1->setText(QString());
    CheckSolved();
}

// Shared by every cell. A left press on a tile next to the blank is the arrow key that slides it, taken
// as the key field takes a key, so none reaches the board while the field is disabled after a win.
void TForm1::ImageMouseDown(Qt::MouseButton button)
{
    if (button != Qt::LeftButton || !ui_->Edit1->isEnabled())
        return;
    const auto pressed = std::find(cells_.begin(), cells_.end(), sender());
    const quint16 key = board_.keySliding(int(pressed - cells_.begin()) + 1);
    if (key != 0)
        Edit1KeyDown(key);
}

void TForm1::CheckSolved()
{
    if (!board_.CheckSolved())
        return;
    cell(board_.cellCount()).setPicture(tiles_.lastTile());
    // Disabling the focused field would hand the focus to Restart, where Space would click it.
    ui_->Edit1->clearFocus();
    ui_->Edit1->setEnabled(false);
    ui_->BitBtn3->setEnabled(false);
    // The pause holds the window's thread: paint the finished picture first, so that it is what shows.
    repaint();
    services_.pause.pause(kWinPauseMs);
}

void TForm1::About1Click()
try {
    Form3->showForm();
} catch (const std::exception& error) {
    ErrorMessages::show(error);
}

void TForm1::Close1Click()
try {
    Form3->close();
} catch (const std::exception& error) {
    ErrorMessages::show(error);
}

void TForm1::FormMouseMove()
{
    setTextColor(*ui_->Label5, kMaroon);
    setTextColor(*ui_->Label6, kMaroon);
    setTextColor(*ui_->BitBtn2, kBlack);
    setTextColor(*ui_->BitBtn3, kBlack);
}

void TForm1::BitBtn2MouseMove()
{
    setTextColor(*ui_->BitBtn2, kRed);
    setTextColor(*ui_->BitBtn3, kBlack);
}

void TForm1::BitBtn3MouseMove()
{
    setTextColor(*ui_->BitBtn2, kBlack);
    setTextColor(*ui_->BitBtn3, kRed);
}

void TForm1::BitBtn2MouseDown() { setTextColor(*ui_->BitBtn2, kYellow); }
void TForm1::BitBtn3MouseDown() { setTextColor(*ui_->BitBtn3, kYellow); }
void TForm1::Label5MouseMove() { setTextColor(*ui_->Label5, kRed); }
void TForm1::Label6MouseMove() { setTextColor(*ui_->Label6, kRed); }
void TForm1::Label5MouseDown() { setTextColor(*ui_->Label5, kYellow); }
void TForm1::Label6MouseDown() { setTextColor(*ui_->Label6, kYellow); }
void TForm1::Label5Click() { services_.browser.open(ui_->Label5->text()); }
void TForm1::Label6Click() { services_.browser.open(ui_->Label6->text()); }

}  // namespace pilvoro
