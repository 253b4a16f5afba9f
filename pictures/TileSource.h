// Which picture shows a tile.
#pragma once

#include "Picture.h"

#include <array>

namespace pilvoro {

class TilePictures {
public:
    // w[0]..w[8] are w01..w09; empty is the picture that clears a cell.
    TilePictures(std::array<Picture, 9> w, Picture empty);

    // Tiles 1..8 give w01..w08; the blank (9) gives the empty picture, never w09.
    const Picture& TileSource(int tile) const;
    // Shown only by a win, in cell 9.
    const Picture& w09() const { return w_[8]; }

private:
    std::array<Picture, 9> w_;
    Picture empty_;
};

}  // namespace pilvoro
