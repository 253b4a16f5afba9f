// Which picture shows a tile.
#pragma once

#include "Picture.h"

#include <vector>

namespace pilvoro {

class TilePictures {
public:
    // One picture per tile, tile 1 first (w01..w09 on the board of nine); empty is the picture that clears a cell.
    TilePictures(std::vector<Picture> tiles, Picture empty);

    // Each tile but the last gives its own picture; the blank (the last tile) gives the empty picture, never its own.
    const Picture& TileSource(int tile) const;
    // Shown only by a win, in the bottom-right cell.
    const Picture& lastTile() const { return tiles_.back(); }

private:
    std::vector<Picture> tiles_;
    Picture empty_;
};

}  // namespace pilvoro
