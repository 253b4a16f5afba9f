// A player's picture made ready to play, or why it cannot be: what the helper answers and the game shows.
#pragma once

#include "PictureProblem.h"

#include <QImage>

namespace pilvoro {

struct PreparedPicture {
    QImage whole;            // exactly 600×450 (Format_RGB32) when the picture can be used, otherwise null
    PictureProblem problem;  // why it cannot be used; None when it can
};

}  // namespace pilvoro
