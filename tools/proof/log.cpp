/*
 * Turns text input logs into LogEvent values and back, and plays such events into a Game. parseLog
 * takes one line at a time, cuts it into words and passes them to checkVersion or parseLine; the
 * first complaint from either ends the read, with the events before it kept. Lines must be parsed
 * in order, because each is checked against the time of the event before. Reading and writing
 * share the kSyntax table, which keeps the two directions in step.
 */
#include "proof/log.h"

#include "app/program.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace zorvik::proof {

namespace {

// The largest value a char16_t holds, so the cast in parseLine loses nothing.
constexpr std::int64_t kMaxCode = 0xFFFF;

// Reads one line into `line`, keeping at most kMaxLineLength characters of it; the rest of an
// overlong line is read and dropped, so that no input can make us hold it all.
bool readLine(std::streambuf& in, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    int c = in.sbumpc();
    // Only an end of input before any character means that no line is left. A last line without a
    // line break still returns true, and so does an empty line.
    if (c == std::char_traits<char>::eof()) return false;
    for (; c != std::char_traits<char>::eof() && c != '\n'; c = in.sbumpc()) {
        if (line.size() < kMaxLineLength)
            line.push_back(char(c));
        else
            tooLong = true;
    }
    return true;
}

// Counting '\r' as blank lets logs with CRLF line ends parse like the others.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The words are views into `text`, so they hold only until the caller changes that buffer. A '#'
// cuts even inside a word: "wait#x" gives "wait".
std::vector<std::string_view> tokens(std::string_view text) {
    if (const auto hash = text.find('#'); hash != std::string_view::npos)
        text = text.substr(0, hash);
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !isBlank(text[i])) ++i;
        if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
}

// A token as it may be shown in a message: printable, and not too long.
std::string quoted(std::string_view token) {
    constexpr std::size_t kShown = 40;
    std::string out = "'";
    for (std::size_t i = 0; i < token.size() && i < kShown; ++i) {
        // Without the unsigned cast, a byte above 0x7F could turn negative and print as more than
        // two hex digits.
        const auto c = static_cast<unsigned char>(token[i]);
        if (c >= 0x20 && c < 0x7F) {
            out.push_back(char(c));
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    if (token.size() > kShown) out += "...";
    return out + "'";
}

bool isNumber(std::string_view token) {
    return !token.empty() && token.find_first_not_of("0123456789") == std::string_view::npos;
}

// A whole decimal number from 0 to `max`; nothing else (no sign, no blanks, no fraction).
std::optional<std::int64_t> number(std::string_view token, std::int64_t max) {
    std::int64_t value = 0;
    const char* end = token.data() + token.size();
    // The digit test comes first because from_chars alone would take a leading minus and would
    // stop quietly at the 'x' of "12x". Digits that overflow 64 bits come back as an error and
    // also give nothing.
    if (!isNumber(token) || std::from_chars(token.data(), end, value).ec != std::errc() ||
        value > max)
        return std::nullopt;
    return value;
}

struct EventSyntax {
    std::string_view word;
    EventKind kind;
    std::size_t arguments;
    std::string_view usage;
};

// parseLine searches this by word and formatEvent by kind, so a new kind needs a row here, or it
// would be written as a click. kEventWords repeats the words for messages and has to be extended
// along with it.
constexpr EventSyntax kSyntax[] = {
    {"click", EventKind::Click, 2, "click <window> <control>"},
    {"key", EventKind::Key, 2, "key <window> <code>"},
    {"close", EventKind::CloseRequest, 1, "close <window>"},
    {"focus", EventKind::Focus, 2, "focus <window> <control>"},
    {"wait", EventKind::Advance, 0, "wait"},
    {"stall", EventKind::Resume, 0, "stall"},
};
constexpr std::string_view kEventWords = "click, key, close, focus, wait or stall";

const EventSyntax& syntaxOf(EventKind kind) {
    for (const EventSyntax& s : kSyntax)
        if (s.kind == kind) return s;
    return kSyntax[0]; // every kind has its line
}

bool namesControl(EventKind kind) {
    return kind == EventKind::Click || kind == EventKind::Focus;
}

// Fills `event` from the words of a line; returns what is wrong with the line, if anything.
std::optional<std::string> parseLine(const std::vector<std::string_view>& t, std::int64_t lastTime,
                                     LogEvent& event) {
    // Tested apart from number() so that "abc" and 86400001 get different messages.
    if (!isNumber(t[0])) return "expected a time in milliseconds, got " + quoted(t[0]);
    const auto time = number(t[0], kMaxLogTime);
    if (!time)
        return "time " + quoted(t[0]) + " is out of range (0 to " + std::to_string(kMaxLogTime) +
               " ms)";
    // Equal times pass: after an event at 250, another at 250 is accepted and one at 249 is
    // refused.
    if (*time < lastTime)
        return "time " + std::to_string(*time) + " goes back (the event before is at " +
               std::to_string(lastTime) + ")";
    event.time = *time;
    if (t.size() < 2) return "expected an event after the time (" + std::string(kEventWords) + ")";

    const EventSyntax* syntax = nullptr;
    for (const EventSyntax& s : kSyntax)
        if (t[1] == s.word) syntax = &s;
    if (!syntax) return "unknown event " + quoted(t[1]) + " (" + std::string(kEventWords) + ")";
    Event& e = event.event;
    e.kind = syntax->kind;
    // The time and the event word come before the arguments, so a click needs 2 + 2 = 4 words. The
    // two count checks are what make reading t[2] and t[3] below valid.
    if (t.size() < 2 + syntax->arguments)
        return "too few words: expected <ms> " + std::string(syntax->usage);
    if (t.size() > 2 + syntax->arguments)
        return "unexpected " + quoted(t[2 + syntax->arguments]) + " after <ms> " +
               std::string(syntax->usage);
    if (e.movesClock()) e.time = *time;
    if (syntax->arguments == 0) return std::nullopt;

    const auto window = windowByName(t[2]);
    if (!window) return "unknown window " + quoted(t[2]) + " (Form1 to Form7)";
    e.window = *window;
    if (namesControl(e.kind)) {
        const WindowDesign& design = *windowDesigns()[std::size_t(index(*window))];
        // Checked against the window's design, so that a misspelt control is reported with its
        // line while the log is read.
        if (design.controlIndex(t[3]) < 0)
            return std::string(windowName(*window)) + " has no control " + quoted(t[3]);
        e.control = std::string(t[3]);
    } else if (e.kind == EventKind::Key) {
        const auto code = number(t[3], kMaxCode);
        if (!code) return "character code " + quoted(t[3]) + " is not a number from 0 to 65535";
        e.code = char16_t(*code);
    }
    return std::nullopt;
}

// The version line; returns what is wrong with it, if anything.
std::optional<std::string> checkVersion(const std::vector<std::string_view>& t, bool afterEvents) {
    const std::string usage = std::string(kVersionWord) + " " + std::to_string(kLogVersion);
    if (afterEvents)
        return "a version line ('" + usage + "') may only stand once, before every event";
    if (t.size() != 2) return "expected '" + usage + "'";
    // A word that is no number gives an empty optional, which equals no version, so "abc" and "2"
    // end in the same message.
    if (number(t[1], kMaxCode) != kLogVersion)
        return "unknown log format version " + quoted(t[1]) + " (this reader knows version " +
               std::to_string(kLogVersion) + ")";
    return std::nullopt;
}

} // namespace

ParsedLog parseLog(std::istream& in) {
    ParsedLog log;
    std::streambuf* buffer = in.rdbuf();
    if (!buffer) return log;
    std::string line;
    bool tooLong = false;
    std::int64_t lastTime = 0;
    bool sawVersionOrEvent = false;
    for (int number = 1; readLine(*buffer, line, tooLong); ++number) {
        if (tooLong) {
            log.error = LogError{number, "line is longer than " + std::to_string(kMaxLineLength) +
                                             " characters"};
            return log;
        }
        const std::vector<std::string_view> t = tokens(line);
        // Skipped lines still count in `number`, so reported lines match the log's text.
        if (t.empty()) continue;
        if (t[0] == kVersionWord) {
            if (auto message = checkVersion(t, sawVersionOrEvent)) {
                log.error = LogError{number, std::move(*message)};
                return log;
            }
            sawVersionOrEvent = true;
            continue;
        }
        // Set by events and by the version line alike, which is why a second version line is
        // refused too.
        sawVersionOrEvent = true;
        LogEvent event;
        event.line = number;
        if (auto message = parseLine(t, lastTime, event)) {
            log.error = LogError{number, std::move(*message)};
            return log;
        }
        lastTime = event.time;
        log.events.push_back(std::move(event));
    }
    return log;
}

LogEvent logEvent(std::int64_t time, Event event) {
    if (event.movesClock()) event.time = time;
    return {time, std::move(event), 0};
}

void deliver(Game& game, const LogEvent& event) {
    // A clock move carries its own time and goes in alone. Advancing first would run a stall's
    // missed ticks one by one and leave nothing to jump over.
    if (!event.event.movesClock()) game.deliver(Event::advance(event.time));
    game.deliver(event.event);
}

std::string formatEvent(const LogEvent& event) {
    const Event& e = event.event;
    std::string line = std::to_string(event.time);
    // Each word is appended on its own: GCC 12 at -O3 warns falsely on "literal" + string.
    const auto word = [&line](std::string_view w) {
        line += ' ';
        line += w;
    };
    word(syntaxOf(e.kind).word);
    // Clock moves have no arguments, so the line ends here, as in "1200 wait". A key goes on with
    // its window and decimal code: "900 key Form1 54".
    if (e.movesClock()) return line;
    word(windowName(e.window));
    if (namesControl(e.kind)) word(e.control);
    if (e.kind == EventKind::Key) word(std::to_string(int(e.code)));
    return line;
}

std::string versionLine() {
    return std::string(kVersionWord) + " " + std::to_string(kLogVersion);
}

} // namespace zorvik::proof
