// What the picture helper answers the game: the prepared picture's pixels, or why the picture cannot be used.
#pragma once

#include "PlayerPicture.h"

#include <QByteArray>

#include <cstddef>
#include <optional>

namespace pilvoro {

// A fixed header (a mark, the reason and its two figures), then for a picture its 600×450 pixels.
QByteArray answerOf(const PreparedPicture& prepared);
// The game trusts nothing in an answer: anything but one of the two shapes answerOf makes, with a reason the
// helper may give, is no answer at all, and the game goes by how the helper ended.
std::optional<PreparedPicture> pictureOfAnswer(const QByteArray& answer);
// The answer answerOf makes for a problem, written into bytes without allocating, as a signal handler must.
constexpr std::size_t problemAnswerSize = 24;
void writeProblemAnswer(const PictureProblem& problem, char (&bytes)[problemAnswerSize]);
// No well-formed answer is longer.
qsizetype largestAnswer();

}  // namespace pilvoro
