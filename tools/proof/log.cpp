#include "proof/log.h"

#include "app/program.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace zorvik::proof {

namespace {

constexpr std::int64_t kMaxCode = 0xFFFF;

// Reads one line into `line`, keeping at most kMaxLineLength characters of it; the rest of an
// overlong line is read and dropped, so that no input can make us hold it all.
bool readLine(std::streambuf& in, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    int c = in.sbumpc();
    if (c == std::char_traits<char>::eof()) return false;
    for (; c != std::char_traits<char>::eof() && c != '\n'; c = in.sbumpc()) {
        if (line.size() < kMaxLineLength)
            line.push_back(char(c));
        else
            tooLong = true;
    }
    return true;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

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

constexpr EventSyntax kSyntax[] = {
    {"click", EventKind::Click, 2, "click <window> <control>"},
    {"key", EventKind::Key, 2, "key <window> <code>"},
    {"close", EventKind::Close, 1, "close <window>"},
    {"wait", EventKind::Wait, 0, "wait"},
};

const EventSyntax* syntaxOf(EventKind kind) {
    for (const EventSyntax& s : kSyntax)
        if (s.kind == kind) return &s;
    return nullptr;
}

// Fills `event` from the words of a line; returns what is wrong with the line, if anything.
std::optional<std::string> parseLine(const std::vector<std::string_view>& t, std::int64_t lastTime,
                                     LogEvent& event) {
    if (!isNumber(t[0])) return "expected a time in milliseconds, got " + quoted(t[0]);
    const auto time = number(t[0], kMaxLogTime);
    if (!time)
        return "time " + quoted(t[0]) + " is out of range (0 to " + std::to_string(kMaxLogTime) +
               " ms)";
    if (*time < lastTime)
        return "time " + std::to_string(*time) + " goes back (the event before is at " +
               std::to_string(lastTime) + ")";
    event.time = *time;
    if (t.size() < 2) return "expected an event after the time (click, key, close or wait)";

    const EventSyntax* syntax = nullptr;
    for (const EventSyntax& s : kSyntax)
        if (t[1] == s.word) syntax = &s;
    if (!syntax) return "unknown event " + quoted(t[1]) + " (click, key, close or wait)";
    event.kind = syntax->kind;
    if (t.size() < 2 + syntax->arguments)
        return "too few words: expected <ms> " + std::string(syntax->usage);
    if (t.size() > 2 + syntax->arguments)
        return "unexpected " + quoted(t[2 + syntax->arguments]) + " after <ms> " +
               std::string(syntax->usage);
    if (syntax->arguments == 0) return std::nullopt;

    const auto window = windowByName(t[2]);
    if (!window) return "unknown window " + quoted(t[2]) + " (Form1 to Form7)";
    event.window = *window;
    if (event.kind == EventKind::Click) {
        const WindowDesign& design = *windowDesigns()[std::size_t(index(*window))];
        if (design.controlIndex(t[3]) < 0)
            return std::string(windowName(*window)) + " has no control " + quoted(t[3]);
        event.control = std::string(t[3]);
    } else if (event.kind == EventKind::Key) {
        const auto code = number(t[3], kMaxCode);
        if (!code) return "character code " + quoted(t[3]) + " is not a number from 0 to 65535";
        event.code = char16_t(*code);
    }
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
    for (int number = 1; readLine(*buffer, line, tooLong); ++number) {
        if (tooLong) {
            log.error = LogError{number, "line is longer than " + std::to_string(kMaxLineLength) +
                                             " characters"};
            return log;
        }
        const std::vector<std::string_view> t = tokens(line);
        if (t.empty()) continue;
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

void deliver(Game& game, const LogEvent& event) {
    game.advanceTo(event.time);
    switch (event.kind) {
    case EventKind::Click:
        game.click(event.window, event.control);
        break;
    case EventKind::Key:
        game.type(event.window, event.code);
        break;
    case EventKind::Close:
        game.closeRequest(event.window);
        break;
    case EventKind::Wait:
        break;
    }
}

std::string formatEvent(const LogEvent& event) {
    std::string line = std::to_string(event.time) + " " + std::string(syntaxOf(event.kind)->word);
    if (event.kind == EventKind::Wait) return line;
    line += " " + std::string(windowName(event.window));
    if (event.kind == EventKind::Click) line += " " + event.control;
    if (event.kind == EventKind::Key) line += " " + std::to_string(int(event.code));
    return line;
}

} // namespace zorvik::proof
