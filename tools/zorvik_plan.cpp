// zorvik-plan [--margin=MS] [--max-keys=N] [--waits=MS,MS,MS] DIFFICULTY
//
// The whole game at DIFFICULTY planned for a player who times its keys by ear: from program
// start, Levels 1 to 3, each route solved after its level has been open for the wait given
// (0 by default), with keys MS before their tick and only into gaps of at least twice that
// (--margin; 0, the default: the last millisecond). Prints one line of JSON: for each level when
// it opened, its keys and every tick up to the win with the movers that moved, each where the
// hero hears it (cells right and down of the hero), and what else sounded.

#include "proof/dump.h"
#include "proof/ear_plan.h"
#include "proof/options.h"

#include <charconv>
#include <iostream>
#include <string>

namespace {

int usage(std::string_view problem) {
    std::cerr << "zorvik-plan: " << problem << "\n"
              << "usage: zorvik-plan [--margin=MS] [--max-keys=N] [--waits=MS,MS,MS] "
                 "easy|moderate|hard|insane\n";
    return zorvik::proof::kBadInput;
}

std::optional<std::int64_t> count(std::string_view text) {
    std::int64_t value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

std::optional<std::array<std::int64_t, 3>> threeCounts(std::string_view text) {
    std::array<std::int64_t, 3> out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::size_t comma = text.find(',');
        if ((i + 1 < out.size()) == (comma == std::string_view::npos)) return std::nullopt;
        const auto value = count(text.substr(0, comma));
        if (!value) return std::nullopt;
        out[i] = *value;
        text = comma == std::string_view::npos ? "" : text.substr(comma + 1);
    }
    return out;
}

constexpr const char* kKinds[] = {"googa", "walker", "wall"};

zorvik::proof::Json levelJson(const zorvik::proof::EarLevel& level) {
    using zorvik::proof::Json;
    Json keys = Json::array();
    for (const zorvik::proof::LogEvent& k : level.route.keys)
        keys.push_back({{"time", k.time}, {"key", std::string(1, char(k.event.code))}});
    Json ticks = Json::array();
    for (const zorvik::proof::HeardTick& t : level.ticks) {
        Json movers = Json::array();
        for (const zorvik::proof::HeardMover& m : t.movers)
            movers.push_back({{"kind", kKinds[std::size_t(m.kind)]},
                              {"ordinal", m.ordinal},
                              {"dx", m.dx},
                              {"dy", m.dy}});
        Json events = Json::array();
        for (std::string_view e : t.events) events.push_back(std::string(e));
        Json keyEvents = Json::array();
        for (std::string_view e : t.keyEvents) keyEvents.push_back(std::string(e));
        ticks.push_back({{"time", t.time},
                         {"movers", std::move(movers)},
                         {"events", std::move(events)},
                         {"key_events", std::move(keyEvents)}});
    }
    return {{"level", level.goal->number}, {"opened", level.opened},  {"start", level.start},
            {"won", level.route.wonAt},    {"keys", std::move(keys)}, {"ticks", std::move(ticks)}};
}

} // namespace

int main(int argc, char** argv) {
    using namespace zorvik;
    proof::SolveOptions options;
    std::array<std::int64_t, 3> waits{};
    std::optional<std::string_view> difficulty;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (const auto margin = proof::optionValue(arg, "margin")) {
            const auto parsed = count(*margin);
            if (!parsed) return usage("--margin must be a number of milliseconds");
            options.keyMarginMs = *parsed;
        } else if (const auto keys = proof::optionValue(arg, "max-keys")) {
            const auto parsed = count(*keys);
            if (!parsed) return usage("--max-keys must be a number, 0 for any");
            options.maxKeysPerGap = int(*parsed);
        } else if (const auto list = proof::optionValue(arg, "waits")) {
            const auto parsed = threeCounts(*list);
            if (!parsed) return usage("--waits must be three numbers of milliseconds");
            waits = *parsed;
        } else if (arg.starts_with("--") || difficulty) {
            return usage("unexpected '" + std::string(arg) + "'");
        } else {
            difficulty = arg;
        }
    }
    if (!difficulty) return usage("a difficulty is needed");
    const proof::EarPlan plan = proof::planByEar(*difficulty, waits, options);
    if (!plan.failure.empty()) {
        std::cerr << "zorvik-plan: " << plan.failure << "\n";
        return 1;
    }
    proof::Json levels = proof::Json::array();
    for (const proof::EarLevel& level : plan.levels) levels.push_back(levelJson(level));
    std::cout << proof::jsonLine({{"difficulty", std::string(*difficulty)},
                                  {"margin", options.keyMarginMs},
                                  {"levels", std::move(levels)}})
              << "\n";
    return 0;
}
