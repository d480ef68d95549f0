#pragma once

#include <QString>

#include <string>

namespace zorvik::ui {

// What the player asked for on the command line.
struct CommandLine {
    enum class Action { Play, ShowHelp, Refuse };
    Action action = Action::Play;
    bool calm = false;
    // Game milliseconds per real millisecond, from 0.25 to 1.
    double speed = 1.0;
    bool sound = false;
    // For Refuse: what was wrong, in one line, in the player's language.
    std::string refusal;
};

CommandLine readCommandLine(int argc, const char* const* argv);

// The text of --help, as written and as the player reads it.
extern const char* const kUsage;
QString usageText();

// What a refused command line prints: what was wrong, and where to look.
QString refusalLines(const CommandLine& line);

} // namespace zorvik::ui
