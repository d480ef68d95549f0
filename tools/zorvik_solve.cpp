// zorvik-solve [--order=forward|reverse] [--max-keys=N] [--out=FILE] DIFFICULTY LEVEL...
//
// From program start, opens the first LEVEL from the select window at DIFFICULTY and finds the
// shortest winning input schedule of each LEVEL in turn, each from the state the one before left
// (so "1 2 3" is a whole game, title to title). Writes the schedule as an input log that
// zorvik-replay plays back, and one line per level to stderr. --max-keys limits the keys typed
// between two ticks (0, the default: any number).

#include "proof/options.h"
#include "proof/playthrough.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

int usage(std::string_view problem) {
    std::cerr << "zorvik-solve: " << problem << "\n"
              << "usage: zorvik-solve [--order=forward|reverse] [--max-keys=N] [--out=FILE] "
                 "easy|moderate|hard|insane LEVEL...\n";
    return zorvik::proof::kBadInput;
}

std::optional<int> smallNumber(std::string_view text) {
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

} // namespace

int main(int argc, char** argv) {
    using namespace zorvik;
    TimerOrder order = TimerOrder::Forward;
    proof::SolveOptions options;
    std::string out;
    std::vector<std::string_view> words;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (const auto value = proof::optionValue(arg, "order")) {
            const auto parsed = proof::timerOrderByName(*value);
            if (!parsed) return usage("--order must be forward or reverse");
            order = *parsed;
        } else if (const auto keys = proof::optionValue(arg, "max-keys")) {
            const auto parsed = smallNumber(*keys);
            if (!parsed) return usage("--max-keys must be a number, 0 for any");
            options.maxKeysPerGap = *parsed;
        } else if (const auto file = proof::optionValue(arg, "out")) {
            out = std::string(*file);
        } else if (arg.starts_with("--")) {
            return usage("unknown option '" + std::string(arg) + "'");
        } else {
            words.push_back(arg);
        }
    }
    if (words.size() < 2) return usage("a difficulty and at least one level are needed");
    if (!proof::difficultyButton(words[0])) return usage("unknown difficulty");
    std::vector<int> levels;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const auto number = smallNumber(words[i]);
        if (!number || !proof::levelGoal(*number)) return usage("levels are 1, 2 and 3");
        levels.push_back(*number);
    }

    const proof::Playthrough play = proof::playLevels(words[0], levels, order, options);
    for (const proof::LevelRun& run : play.levels)
        std::cerr << "Level " << run.goal->number << " on " << play.difficulty << ": won at "
                  << run.route.wonAt << " ms with " << run.route.keys.size() << " keys ("
                  << run.route.states << " states searched)\n";
    const std::string log = proof::playthroughLog(play);
    if (out.empty()) {
        std::cout << log;
    } else if (!(std::ofstream(out, std::ios::binary) << log)) {
        std::cerr << "zorvik-solve: cannot write " << out << "\n";
        return 1;
    }
    if (!play.failure.empty()) {
        std::cerr << "zorvik-solve: " << play.failure << "\n";
        return 1;
    }
    return 0;
}
