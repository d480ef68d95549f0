/*
 * Reads the driver's commands from standard input inside Qt's event loop and answers them in the
 * order they came. Each time the notifier reports input, the bytes join pending_, and each
 * complete line in it is run against the game or the clock. A bad command or a premature end of
 * input sets the exit status and turns the notifier off.
 */
#include "commands.h"

#include "proof/dump.h"
#include "say.h"

#include <QCoreApplication>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace zorvik::testhost {

namespace {
constexpr int kStdin = 0;
constexpr int kBadCommand = 2;
constexpr int kInputGone = 3;

// The exit takes effect only once control is back in the event loop, so the caller must stop
// reading by itself; the false result tells it to.
bool fail(const std::string& message, int status) {
    std::fprintf(stderr, "zorvik-testhost: %s\n", message.c_str());
    QCoreApplication::exit(status);
    return false;
}
} // namespace

Commands::Commands(const ui::FrontEnd& frontEnd, WatchedTime& time)
    : frontEnd_(frontEnd)
    , time_(time)
    , notifier_(kStdin, QSocketNotifier::Read) {
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { readAvailable(); });
}

void Commands::readAvailable() {
    char buffer[4096];
    const ssize_t got = ::read(kStdin, buffer, sizeof buffer);
    if (got <= 0) {
        // A descriptor at its end stays readable, so a notifier left on would fire again and
        // again.
        notifier_.setEnabled(false);
        if (!frontEnd_.ending()) fail("the input ended before the game did", kInputGone);
        return;
    }
    pending_.append(buffer, std::size_t(got));
    std::size_t end;
    // One read may hold several commands or part of one: after "step 5\nsta", step 5 runs and
    // "sta" waits for the rest of its line.
    while ((end = pending_.find('\n')) != std::string::npos) {
        const std::string command = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        if (!run(command)) {
            notifier_.setEnabled(false);
            return;
        }
    }
}

bool Commands::run(std::string_view command) {
    if (command == "state") {
        say("state " + proof::dumpState(frontEnd_.game()));
        return true;
    }
    constexpr std::string_view kStep = "step ";
    if (command.starts_with(kStep)) {
        const std::string_view number = command.substr(kStep.size());
        std::int64_t ms = 0;
        const auto [rest, error] =
            std::from_chars(number.data(), number.data() + number.size(), ms);
        // Parsing stops at the first character that is no digit, so "12x" fails on the unread
        // rest, an empty number on the error, and "-5" on its sign.
        if (error != std::errc{} || rest != number.data() + number.size() || ms < 0)
            return fail("bad time in '" + std::string(command) + "'", kBadCommand);
        time_.advanceTo(ms);
        say("at " + std::to_string(time_.now()));
        return true;
    }
    return fail("unknown command '" + std::string(command) + "'", kBadCommand);
}

} // namespace zorvik::testhost
