#pragma once

// A run of the program driven by generated events, with every rule checked after every
// event, and after every instant at which a timer falls due while time passes.

#include "event.h"
#include "invariants.h"

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <vector>

namespace zorvik::fuzz {

struct RunReport {
    std::int64_t events = 0; // events delivered, every instant of an advance counted
    Milestones reached;
    std::vector<std::string> broken; // the rules broken by the first event that broke any
    std::deque<std::string> recent;  // the last events delivered, latest last
};

class Session {
public:
    explicit Session(TimerOrder order);

    // Delivers the event and checks the rules; false once a rule has been broken, after which
    // the session takes no more events.
    bool play(const Input& input);

    const Game& game() const { return game_; }
    const RunReport& report() const { return report_; }

private:
    void deliverChecked(const Input& input);

    Game game_;
    RunReport report_;
};

// Plays the events that `bytes` stand for (see ByteEvents) until they are used up or a rule
// is broken.
RunReport playBytes(std::span<const std::uint8_t> bytes);

// The report as text: what was broken and the events that led there.
std::string explain(const RunReport& report);

} // namespace zorvik::fuzz
