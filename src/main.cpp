#include "ui/start/command_line.h"
#include "ui/start/run_game.h"
#include "ui/start/without_window.h"

#include <cstdio>

int main(int argc, char** argv) {
    using namespace zorvik::ui;
    const CommandLine line = readCommandLine(argc, argv);
    switch (line.action) {
    case CommandLine::Action::ShowHelp:
        return printWithoutWindow(stdout, usageText, 0);
    case CommandLine::Action::Refuse:
        // Read again once the translation is in, so that the refusal is in the player's language.
        return printWithoutWindow(
            stderr, [&] { return refusalLines(readCommandLine(argc, argv)); }, 2);
    case CommandLine::Action::Play:
        break;
    }
    return runGame(argc, argv, line.calm, line.speed, line.sound);
}
