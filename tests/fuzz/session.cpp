/*
 * Drives a game through events and stops at the first one after which a rule is broken. An advance
 * that is not a leap is cut into the instants at which timers fall due, and each is delivered and
 * checked separately. Every delivery copies the game first, since the checks compare the state
 * before with the state after.
 */
#include "session.h"

#include "app/program.h"
#include "byte_events.h"

namespace zorvik::fuzz {

namespace {
constexpr std::size_t kRecentEvents = 40;
}

Session::Session(TimerOrder order)
    : game_(startProgram(order)) {}

bool Session::play(const Input& input) {
    if (!report_.broken.empty()) return false;
    if (input.event.kind == EventKind::Advance && !input.leap) {
        // One instant at a time, so that every timer ticks at most once between two checks.
        while (report_.broken.empty()) {
            const auto due = game_.nextDue();
            if (!due || *due > input.event.time) break;
            const Input instant{Event::advance(*due)};
            deliverChecked(instant);
            // A due time left unchanged means that the clock got there without the timer ticking.
            if (game_.nextDue() == due) // without this the loop would never end
                report_.broken.push_back(
                    "a timer due at the moment the clock reaches ticks, after " +
                    describe(instant));
        }
    }
    // Still needed after the loop: it carries the clock from the last due instant to the advance's
    // own end.
    if (report_.broken.empty()) deliverChecked(input);
    return report_.broken.empty();
}

void Session::deliverChecked(const Input& input) {
    const Game before = game_;
    game_.deliver(input.event);
    ++report_.events;
    report_.recent.push_back(describe(input));
    if (report_.recent.size() > kRecentEvents) report_.recent.pop_front();
    report_.broken = checkEvent(before, input, game_, report_.reached);
}

RunReport playBytes(std::span<const std::uint8_t> bytes) {
    ByteEvents events(bytes);
    Session session(events.order());
    while (const auto e = events.next(session.game()))
        if (!session.play(*e)) break;
    return session.report();
}

std::string explain(const RunReport& report) {
    std::string s;
    for (const std::string& b : report.broken) s += "broken: " + b + "\n";
    s += "after " + std::to_string(report.events) + " events, the last of them:\n";
    for (const std::string& e : report.recent) s += "  " + e + "\n";
    return s;
}

} // namespace zorvik::fuzz
