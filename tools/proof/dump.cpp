#include "proof/dump.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace zorvik::proof {

namespace {

struct SystemColorName {
    std::uint8_t index;
    const char* name;
};

constexpr SystemColorName kSystemColors[] = {
    {5, "window"},       {6, "window-frame"}, {8, "window-text"},
    {15, "button-face"}, {18, "button-text"},
};

const char* stateName(WindowState state) {
    switch (state) {
    case WindowState::Closed:
        return "closed";
    case WindowState::Hidden:
        return "hidden";
    case WindowState::Shown:
        return "shown";
    }
    return "closed";
}

const char* boolean(bool value) {
    return value ? "true" : "false";
}

// Writes `"key":` after a comma where one is needed.
class ObjectWriter {
public:
    explicit ObjectWriter(std::string& out)
        : out_(out) {
        out_ += '{';
    }
    ~ObjectWriter() { out_ += '}'; }
    ObjectWriter(const ObjectWriter&) = delete;
    ObjectWriter& operator=(const ObjectWriter&) = delete;

    std::string& key(std::string_view name) {
        if (!first_) out_ += ',';
        first_ = false;
        out_ += jsonString(name);
        out_ += ':';
        return out_;
    }

private:
    std::string& out_;
    bool first_ = true;
};

void writePiece(std::string& out, const Piece& piece) {
    ObjectWriter o(out);
    o.key("left") += jsonNumber(piece.left);
    o.key("top") += jsonNumber(piece.top);
    o.key("visible") += boolean(piece.visible);
    o.key("fill") += jsonString(colorName(piece.fill));
}

void writeControl(std::string& out, const ControlDesign& design, const ControlState& state) {
    ObjectWriter o(out);
    o.key("visible") += boolean(state.visible);
    if (design.kind == ControlKind::TextBox) o.key("text") += jsonString(state.text);
}

void writeVariables(ObjectWriter& window, const Window& w) {
    std::string& out = window.key("variables");
    ObjectWriter o(out);
    const auto& names = w.design().variables;
    for (std::size_t i = 0; i < names.size(); ++i)
        o.key(names[i]) += std::to_string(w.variable(int(i)));
}

void writeWindow(std::string& out, const Game& game, const Window& w) {
    ObjectWriter o(out);
    o.key("state") += jsonString(stateName(w.state()));
    if (const LiveState* live = w.liveOrNull()) {
        const WindowDesign& design = w.design();
        o.key("enabled") += boolean(live->enabled);
        o.key("background") += jsonString(colorName(live->background));
        o.key("focus") += live->focus < 0
                              ? std::string("null")
                              : jsonString(design.controls[std::size_t(live->focus)].name);
        {
            ObjectWriter pieces(o.key("pieces"));
            for (const Piece& p : live->pieces) writePiece(pieces.key(p.name), p);
        }
        {
            ObjectWriter controls(o.key("controls"));
            for (std::size_t i = 0; i < design.controls.size(); ++i)
                writeControl(controls.key(design.controls[i].name), design.controls[i],
                             live->controls[i]);
        }
        {
            ObjectWriter timers(o.key("timers"));
            for (std::size_t i = 0; i < design.timers.size(); ++i) {
                ObjectWriter t(timers.key(design.timers[i].name));
                t.key("enabled") += boolean(game.timerEnabled(w.id(), int(i)));
                t.key("interval") += std::to_string(game.timerInterval(w.id(), int(i)));
            }
        }
    }
    writeVariables(o, w);
}

} // namespace

std::string jsonNumber(float value) {
    // Every float of at least 2^24 is whole; below 2^63 it fits an int64 exactly.
    if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < 9.2e18f)
        return std::to_string(std::int64_t(value));
    if (!std::isfinite(value)) return "null"; // JSON has no infinity; no play ever makes one
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), result.ptr);
}

std::string colorName(Color color) {
    if (color.isSystem()) {
        for (const SystemColorName& s : kSystemColors)
            if (s.index == color.systemIndex()) return std::string("system:") + s.name;
        return "system:" + std::to_string(int(color.systemIndex()));
    }
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", color.red(), color.green(), color.blue());
    return text;
}

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04X", c);
                out += escape;
            } else {
                out += ch;
            }
        }
    }
    return out + '"';
}

std::string dumpState(const Game& game) {
    std::string out;
    {
        ObjectWriter o(out);
        o.key("time") += std::to_string(game.now());
        o.key("ended") += boolean(game.ended());
        const LiveState* settings = game.window(WindowId::Settings).liveOrNull();
        o.key("difficulty") += jsonString(settings ? std::string_view(settings->caption) : "");
        ObjectWriter windows(o.key("windows"));
        for (WindowId id : kAllWindows)
            writeWindow(windows.key(windowName(id)), game, game.window(id));
    }
    return out;
}

} // namespace zorvik::proof
