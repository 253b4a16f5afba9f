// The picture helper's answer, written by the helper and read by the game.
#include "PictureAnswer.h"

#include "PictureKind.h"

#include <cstring>

namespace pilvoro {

namespace {

using Reason = PictureProblem::Reason;

// The first four bytes of every answer; an answer that does not start with them is refused.
constexpr char mark[4] = {'P', 'v', 'A', '1'};
// A picture answer always carries exactly this size: 600 × 450 × 4 gives 1,080,000 bytes of
// pixels.
constexpr int width = 600, height = 450;
constexpr qsizetype pixelBytes = qsizetype(width) * height * 4;

// Written and read with memcpy of this struct, so both ends rely on the same 24-byte layout.
struct Header {
    char mark[4];
    quint32 reason;
    qint64 first, second;
};
static_assert(sizeof(Header) == problemAnswerSize);

// The reasons the helper gives, with their figures in range; the rest are the game's own.
bool canComeFromTheHelper(const PictureProblem& problem)
{
    // Inclusive: both 0 and most pass.
    const auto within = [](qint64 value, qint64 most) { return value >= 0 && value <= most; };
    switch (problem.reason) {
    case Reason::CannotRead:
    case Reason::NotAPicture:
    case Reason::Damaged:
        return problem.first == 0 && problem.second == 0;
    case Reason::Unsupported:
    case Reason::LeftOut:
        // The figure must name a kind from 1 up to Bmp.
        return within(problem.first, qint64(PictureKind::Bmp)) && problem.first > 0 && problem.second == 0;
    case Reason::CannotPlay:
        return problem.first >= qint64(PictureKind::SvgDrawing) && problem.first <= qint64(lastPictureKind)
               && problem.second == 0;
    case Reason::TooLarge:
    case Reason::TooSmall:
        return within(problem.first, 1 << 30) && within(problem.second, 1 << 30);
    case Reason::FileTooLarge:
        // A file the helper could not hold: the game opened it, so it is no larger than the game takes.
        return problem.first > 0 && problem.first <= maxPictureFileSize && problem.second == 0;
    case Reason::NotConfined:
        return within(problem.first, PictureProblem::Filter) && within(problem.second, 4095);
    case Reason::StoppedAtCall:
        return within(problem.first, 0xFFFF) && problem.second == 0;
    // None and the game's own reasons land here; None is handled before this is called.
    default:
        return false;
    }
}

}  // namespace

qsizetype largestAnswer()
{
    // 24 header bytes plus 1,080,000 pixel bytes gives 1,080,024.
    return qsizetype(sizeof(Header)) + pixelBytes;
}

// Tells a reader how long the answer will be from its first bytes. It gives 0 while fewer than 24
// have come, and 1,080,024 for a picture header. Any other header, a wrong mark included, gives
// 24.
qsizetype wholeAnswerSize(const QByteArray& start)
{
    Header header;
    if (start.size() < qsizetype(sizeof header))
        return 0;
    std::memcpy(&header, start.constData(), sizeof header);
    const bool picture = std::memcmp(header.mark, mark, sizeof mark) == 0 && Reason(header.reason) == Reason::None;
    return picture ? largestAnswer() : qsizetype(sizeof header);
}

QByteArray answerOf(const PreparedPicture& prepared)
{
    // A picture reported with no problem but of another size is sent as Damaged.
    const bool picture = prepared.problem.isNone() && prepared.whole.size() == QSize(width, height);
    const PictureProblem problem = picture || !prepared.problem.isNone() ? prepared.problem
                                                                         : PictureProblem{Reason::Damaged};
    char header[problemAnswerSize];
    writeProblemAnswer(problem, header);
    QByteArray answer(header, sizeof header);
    if (picture) {
        // In RGB32, each of the 450 rows is 2400 bytes, appended in order from the top.
        const QImage pixels = prepared.whole.convertToFormat(QImage::Format_RGB32);
        answer.reserve(largestAnswer());
        for (int y = 0; y < height; ++y)
            answer.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), width * 4);
    }
    return answer;
}

void writeProblemAnswer(const PictureProblem& problem, char (&bytes)[problemAnswerSize])
{
    Header header{{}, quint32(problem.reason), problem.first, problem.second};
    std::memcpy(header.mark, mark, sizeof mark);
    std::memcpy(bytes, &header, sizeof header);
}

std::optional<PreparedPicture> pictureOfAnswer(const QByteArray& answer)
{
    Header header;
    if (answer.size() < qsizetype(sizeof header))
        return std::nullopt;
    std::memcpy(&header, answer.constData(), sizeof header);
    if (std::memcmp(header.mark, mark, sizeof mark) != 0)
        return std::nullopt;
    const PictureProblem problem{Reason(header.reason), header.first, header.second};
    if (problem.isNone()) {
        // A picture answer must have zero figures and be exactly 1,080,024 bytes long.
        if (problem.first != 0 || problem.second != 0 || answer.size() != largestAnswer())
            return std::nullopt;
        QImage whole(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<QRgb*>(whole.scanLine(y));
            // Row y starts at byte 24 + y × 2400.
            std::memcpy(row, answer.constData() + sizeof header + qsizetype(y) * width * 4, width * 4);
            // Opaque whatever the helper put there, as the format promises.
            for (int x = 0; x < width; ++x)
                row[x] |= 0xFF000000u;
        }
        return PreparedPicture{whole, {}};
    }
    // A problem answer must be exactly the 24-byte header, with a reason and figures the helper
    // could give.
    if (answer.size() != qsizetype(sizeof header) || !canComeFromTheHelper(problem))
        return std::nullopt;
    return PreparedPicture{{}, problem};
}

}  // namespace pilvoro
