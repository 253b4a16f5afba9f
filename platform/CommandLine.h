// What the command line asks for: a game, perhaps with the player's own picture, or a text and an end.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace pilvoro {

struct CommandLine {
    QByteArray picture{};             // the bytes the player gave; empty for the program's own picture
    int width = 3;                    // the board's columns
    int height = 3;                   // the board's rows
    std::optional<int> exitStatus{};  // set: print text (to stdout for 0, otherwise stderr) and end with it
    QString text{};
};

// Needs no application object, so that --help and --version work without a display.
CommandLine readCommandLine(int argc, const char* const* argv);

}  // namespace pilvoro
