#include "ui/start/command_line.h"
#include "ui/start/run_game.h"

#include <cstdio>

int main(int argc, char** argv) {
    using namespace zorvik::ui;
    const CommandLine line = readCommandLine(argc, argv);
    switch (line.action) {
    case CommandLine::Action::ShowHelp:
        std::fputs(kUsage, stdout);
        return 0;
    case CommandLine::Action::Refuse:
        std::fprintf(stderr, "zorvik: %s\nTry 'zorvik --help'.\n", line.refusal.c_str());
        return 2;
    case CommandLine::Action::Play:
        break;
    }
    return runGame(argc, argv, line.calm, line.speed, line.sound);
}
