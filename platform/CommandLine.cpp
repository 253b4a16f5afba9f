// What the command line asks for: a game, perhaps with the player's own picture, or a text and an end.
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QStringList>

namespace pilvoro {

namespace {
// The status for a command line the program cannot follow.
constexpr int kUsageError = 2;
}  // namespace

CommandLine readCommandLine(int argc, const char* const* argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    // "-help" is the word help, not the letters h, e, l and p; a short option takes its value after a space.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral("A 3×3 sliding picture puzzle."));
    // Not addHelpOption(): its --help-all lists Qt's own options, which the program does not take.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("picture"),
                                 QStringLiteral("A JPEG or PNG picture to play instead of the program's own."),
                                 QStringLiteral("[picture]"));
    // Without an application object the parser cannot name the program in its usage line.
    QString usage = parser.helpText();
    usage.replace(0, usage.indexOf(u'\n'), QStringLiteral("Usage: pilvoro [options] [picture]"));

    const auto usageError = [&usage](const QString& message) {
        return CommandLine{{}, kUsageError, QStringLiteral("pilvoro: %1\n\n%2").arg(message, usage)};
    };
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(help))
        return CommandLine{{}, 0, usage};
    if (parser.isSet(version))
        return CommandLine{{}, 0, QStringLiteral("pilvoro %1\n").arg(QStringLiteral(PILVORO_VERSION))};
    const QStringList pictures = parser.positionalArguments();
    if (pictures.size() > 1)
        return usageError(QStringLiteral("one picture at most, not %1").arg(pictures.size()));
    // An empty name is a mistake of the command line, not a wish for the program's own picture.
    if (!pictures.isEmpty() && pictures.front().isEmpty())
        return usageError(QStringLiteral("the picture's name is empty"));
    return CommandLine{pictures.value(0), std::nullopt, {}};
}

}  // namespace pilvoro
