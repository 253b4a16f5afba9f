// What the picture helper answers the game: the prepared picture's pixels, or why the picture cannot be used.
#pragma once

#include "PreparedPicture.h"

#include <QByteArray>

namespace pilvoro {

// A fixed header (a mark, the reason and its two figures), then for a picture its 600×450 pixels.
QByteArray answerOf(const PreparedPicture& prepared);
// The game trusts nothing in an answer: anything but one of the two shapes answerOf makes, with a reason the
// helper may give, is a damaged picture.
PreparedPicture pictureOfAnswer(const QByteArray& answer);
// No well-formed answer is longer.
qsizetype largestAnswer();

}  // namespace pilvoro
