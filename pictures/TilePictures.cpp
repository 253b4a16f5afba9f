// Which picture shows a tile.
#include "TilePictures.h"

#include <stdexcept>
#include <string>

namespace pilvoro {

TilePictures::TilePictures(std::vector<Picture> tiles, Picture empty)
    : tiles_(std::move(tiles)), empty_(std::move(empty))
{
    if (tiles_.empty())
        throw std::invalid_argument("no tile pictures");
}

const Picture& TilePictures::TileSource(int tile) const
{
    const int count = int(tiles_.size());
    if (tile < 1 || tile > count)
        throw std::out_of_range("no tile " + std::to_string(tile));
    // The blank stands for the last tile: its cell shows nothing until the win puts the last tile's picture there.
    return tile == count ? empty_ : tiles_[std::size_t(tile - 1)];
}

}  // namespace pilvoro
