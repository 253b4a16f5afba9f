// Which picture shows a tile.
#include "TileSource.h"

#include <stdexcept>
#include <string>

namespace pilvoro {

TilePictures::TilePictures(std::array<Picture, 9> w, Picture empty) : w_(std::move(w)), empty_(std::move(empty)) {}

const Picture& TilePictures::TileSource(int tile) const
{
    if (tile < 1 || tile > 9)
        throw std::out_of_range("no tile " + std::to_string(tile));
    // The blank stands for tile 9: its cell shows nothing until the win puts w09 there.
    return tile == 9 ? empty_ : w_[tile - 1];
}

}  // namespace pilvoro
