// zorvik-replay [--order=forward|reverse] [--trace] LOG
//
// Replays an input log through the game core from program start and prints the state as one
// line of JSON: at the end, or with --trace after every event line and once more at the end.

#include "app/program.h"
#include "proof/dump.h"
#include "proof/log.h"
#include "proof/options.h"

#include <fstream>
#include <iostream>
#include <string>

namespace {

int usage(std::string_view problem) {
    std::cerr << "zorvik-replay: " << problem << "\n"
              << "usage: zorvik-replay [--order=forward|reverse] [--trace] LOG\n";
    return zorvik::proof::kBadInput;
}

} // namespace

int main(int argc, char** argv) {
    using namespace zorvik;
    TimerOrder order = TimerOrder::Forward;
    bool trace = false;
    std::string path;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--trace") {
            trace = true;
        } else if (const auto value = proof::optionValue(arg, "order")) {
            const auto parsed = proof::timerOrderByName(*value);
            if (!parsed) return usage("--order must be forward or reverse");
            order = *parsed;
        } else if (arg.starts_with("--") || !path.empty()) {
            return usage("unexpected argument '" + std::string(arg) + "'");
        } else {
            path = std::string(arg);
        }
    }
    if (path.empty()) return usage("no log given");

    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "zorvik-replay: cannot read " << path << "\n";
        return proof::kBadInput;
    }
    const proof::ParsedLog log = proof::parseLog(in);
    if (log.error) {
        std::cerr << path << ":" << log.error->line << ": " << log.error->message << "\n";
        return proof::kBadInput;
    }

    Game game = startProgram(order);
    for (const proof::LogEvent& event : log.events) {
        proof::deliver(game, event);
        if (trace) std::cout << proof::dumpState(game) << "\n";
    }
    std::cout << proof::dumpState(game) << "\n";
    return 0;
}
