/*
 * Plays a list of levels in one continuous run and writes the result as a log. playLevels checks
 * the difficulty and the first level, sends the opening clicks to a fresh program, then hands the
 * same game to solveLevel for each level in turn. Levels won before a failure stay in the result.
 * playthroughLog only formats what was recorded, through formatEvent, so that parseLog can read
 * it.
 */
#include "proof/playthrough.h"

#include "app/program.h"

namespace zorvik::proof {

namespace {

struct Difficulty {
    std::string_view word;
    std::string_view button;
};

constexpr Difficulty kDifficulties[] = {
    {"easy", "cmdEasy"}, {"moderate", "cmdModerate"}, {"hard", "cmdHard"}, {"insane", "cmdInsane"}};

LogEvent click(WindowId window, std::string_view control) {
    return logEvent(0, Event::click(window, control));
}

std::string_view direction(char16_t code) {
    switch (code) {
    case u'8':
        return "up";
    case u'4':
        return "left";
    case u'6':
        return "right";
    case u'2':
        return "down";
    default:
        return "no step";
    }
}

std::string levelName(int number) {
    return "Level " + std::to_string(number);
}

} // namespace

std::optional<std::string_view> difficultyButton(std::string_view difficulty) {
    for (const Difficulty& d : kDifficulties)
        if (d.word == difficulty) return d.button;
    return std::nullopt;
}

Playthrough playLevels(std::string_view difficulty, const std::vector<int>& levels,
                       TimerOrder order, const SolveOptions& options) {
    Playthrough play;
    play.difficulty = std::string(difficulty);
    const auto button = difficultyButton(difficulty);
    if (!button) {
        play.failure = "unknown difficulty '" + play.difficulty + "'";
        return play;
    }
    // The empty test must come first, as front() needs an element. Passing both also lets the
    // opening use levelGoal(levels.front()) without a null check.
    if (levels.empty() || !levelGoal(levels.front())) {
        play.failure = "no level to play (levels are 1, 2 and 3)";
        return play;
    }
    play.opening = {click(WindowId::Title, "cmdStart"), click(WindowId::Select, *button),
                    click(WindowId::Select, levelGoal(levels.front())->selectButton)};
    Game game = startProgram(order);
    for (const LogEvent& e : play.opening) deliver(game, e);

    for (int number : levels) {
        const LevelGoal* goal = levelGoal(number);
        if (!goal) {
            play.failure = "no level " + std::to_string(number) + " (levels are 1, 2 and 3)";
            return play;
        }
        // A level is only solved if the run has its window on show. With {3, 3} the second entry
        // fails here, since winning level 3 requires its window to be no longer open.
        if (!game.window(goal->window).isShown()) {
            play.failure = levelName(number) + " is not open at " + std::to_string(game.now()) +
                           " ms, so it cannot be played next";
            return play;
        }
        std::optional<Route> route = solveLevel(game, *goal, options);
        if (!route) {
            play.failure = "no win found for " + levelName(number) + " on " + play.difficulty;
            return play;
        }
        // Copied out before the move below, which would leave route->end moved from. The next
        // level starts from exactly this state.
        game = route->end;
        play.levels.push_back({goal, std::move(*route)});
    }
    return play;
}

std::string playthroughLog(const Playthrough& play) {
    std::string out = versionLine() + "\n# Zorvik on " + play.difficulty + ", from program start: ";
    for (const LevelRun& run : play.levels)
        out += (&run == &play.levels.front() ? "" : ", ") + levelName(run.goal->number);
    out += ". Written by zorvik-solve.\n"
           "# Each key is typed in the last millisecond before the tick that follows it.\n";
    for (const LogEvent& e : play.opening) out += formatEvent(e) + "\n";
    for (const LevelRun& run : play.levels) {
        out += "# " + levelName(run.goal->number) + ": " + std::to_string(run.route.keys.size()) +
               " keys, won by the tick at " + std::to_string(run.route.wonAt) + " ms\n";
        // The log reader drops everything from # on, so the direction after each key is only for
        // people.
        for (const LogEvent& e : run.route.keys)
            out += formatEvent(e) + "  # " + std::string(direction(e.event.code)) + "\n";
        // Keys stand at least one millisecond before the winning tick: for a win at 500 the last
        // can be at 499. Without this closing wait, a replay of the log could stop short of the
        // exit.
        out += formatEvent(logEvent(run.route.wonAt, Event::advance(run.route.wonAt))) +
               "  # the exit: " + std::string(run.goal->next) + " opens\n";
    }
    return out;
}

} // namespace zorvik::proof
