// What the command line asks for: a game, perhaps with the player's own picture, or a text and an end.
#include "CommandLine.h"

#include "Board.h"
#include "FileName.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace pilvoro {

namespace {
// The status for a command line the program cannot follow.
constexpr int kUsageError = 2;

struct BoardSize {
    int width;
    int height;
};

// "N" for N×N, or "WxH"; each side one the board takes.
std::optional<BoardSize> boardSizeOf(const QString& value)
{
    // Anchored at the very end: "$" would also take a value that ends in a newline.
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(QStringLiteral("([0-9])(?:[xX]([0-9]))?")));
    const QRegularExpressionMatch match = form.match(value);
    if (!match.hasMatch())
        return std::nullopt;
    const int width = match.captured(1).toInt();
    const int height = match.hasCaptured(2) ? match.captured(2).toInt() : width;
    const auto taken = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
    if (!taken(width) || !taken(height))
        return std::nullopt;
    return BoardSize{width, height};
}
}  // namespace

CommandLine readCommandLine(int argc, const char* const* argv)
{
    // A picture's name is bytes in no promised encoding, and the parser takes text.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << textKeepingBytes(argv[i]);
    QCommandLineParser parser;
    // "-help" is the word help, not the letters h, e, l and p; a short option takes its value after a space ("-s 4").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "A sliding picture puzzle: 3×3, or the size --size asks for."));
    // Not addHelpOption(): its --help-all lists Qt's own options, which the program does not take.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Show this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("CommandLine", "Show the version."));
    const QCommandLineOption size({QStringLiteral("s"), QStringLiteral("size")},
                                  //: N, W and H are written as they stand: the option takes them so.
                                  QCoreApplication::translate("CommandLine",
                                                              "The board: N for N×N cells, or WxH for W columns of H "
                                                              "rows, each from 2 to 8 (4 is the fifteen puzzle). 3x3 "
                                                              "unless given."),
                                  QStringLiteral("N|WxH"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(size);
    //: The name of the command line's picture file, as its help lists it.
    parser.addPositionalArgument(QCoreApplication::translate("CommandLine", "picture"),
                                 QCoreApplication::translate("CommandLine",
                                                             "A JPEG, PNG, HEIC, AVIF, WebP, JPEG XL, TIFF, GIF or "
                                                             "BMP picture to play instead of the program's own."));
    // The parser names the program in its usage line only with an application object, and from its argument.
    QString usage = parser.helpText();
    usage.replace(0, usage.indexOf(u'\n'),
                  //: "pilvoro" is the command, and stays as it is.
                  QCoreApplication::translate("CommandLine", "Usage: pilvoro [options] [picture]"));

    // A message may quote a word of the command line, which holds the bytes it was given.
    const auto usageError = [&usage](const QString& message) {
        return CommandLine{.exitStatus = kUsageError,
                           .text = QStringLiteral("pilvoro: %1\n\n%2").arg(readableName(bytesOfText(message)), usage)};
    };
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(help))
        return CommandLine{.exitStatus = 0, .text = usage};
    if (parser.isSet(version))
        return CommandLine{.exitStatus = 0, .text = QStringLiteral("pilvoro %1\n").arg(QStringLiteral(PILVORO_VERSION))};
    const QStringList pictures = parser.positionalArguments();
    if (pictures.size() > 1)
        //: How many pictures the command line named, always more than one.
        return usageError(QCoreApplication::translate("CommandLine", "one picture at most, not %n", nullptr,
                                                      int(pictures.size())));
    // An empty name is a mistake of the command line, not a wish for the program's own picture.
    if (!pictures.isEmpty() && pictures.front().isEmpty())
        return usageError(QCoreApplication::translate("CommandLine", "the picture's name is empty"));
    BoardSize board{3, 3};
    if (parser.isSet(size)) {
        const QString value = parser.value(size);
        const std::optional<BoardSize> asked = boardSizeOf(value);
        if (!asked)
            //: %1 is the size as the player wrote it; N, W and H are written as they stand.
            return usageError(QCoreApplication::translate("CommandLine",
                                                          "no board of size '%1': give N or WxH, each from %2 to %3")
                                  .arg(value, QString::number(kSmallestSide), QString::number(kLargestSide)));
        board = *asked;
    }
    return CommandLine{.picture = bytesOfText(pictures.value(0)), .width = board.width, .height = board.height};
}

}  // namespace pilvoro
