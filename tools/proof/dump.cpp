/*
 * Writes a game as one line of JSON. dumpState puts down the run-wide values and then one object
 * per window; window() adds the live parts only while the window has a LiveState, and its
 * variables either way. Nothing here sorts: the order in which keys are added is the order of the
 * output, so moving an assignment changes the bytes.
 */
#include "proof/dump.h"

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

Json piece(const Piece& p) {
    return {{"left", twips(p.left)},
            {"top", twips(p.top)},
            {"visible", p.visible},
            {"fill", colorName(p.fill)}};
}

Json control(const ControlDesign& design, const ControlState& state) {
    Json c = {{"visible", state.visible}};
    if (design.kind == ControlKind::TextBox) c["text"] = state.text;
    return c;
}

Json variables(const Window& w) {
    Json vars = Json::object();
    const auto& names = w.design().variables;
    for (std::size_t i = 0; i < names.size(); ++i) vars[std::string(names[i])] = w.variable(int(i));
    return vars;
}

Json window(const Game& game, const Window& w) {
    Json out = {{"state", stateName(w.state())}};
    if (const LiveState* live = w.liveOrNull()) {
        const WindowDesign& design = w.design();
        out["enabled"] = live->enabled;
        out["background"] = colorName(live->background);
        out["focus"] =
            live->focus < 0 ? Json(nullptr) : Json(design.controls[std::size_t(live->focus)].name);
        // operator[] on an ordered_map appends to a vector, so adding the next key to `out` can
        // move the values already there. Each reference is therefore filled completely before the
        // next key is added.
        Json& pieces = out["pieces"] = Json::object();
        for (const Piece& p : live->pieces) pieces[p.name] = piece(p);
        Json& controls = out["controls"] = Json::object();
        for (std::size_t i = 0; i < design.controls.size(); ++i)
            controls[std::string(design.controls[i].name)] =
                control(design.controls[i], live->controls[i]);
        Json& timers = out["timers"] = Json::object();
        for (std::size_t i = 0; i < design.timers.size(); ++i)
            timers[std::string(design.timers[i].name)] = {
                {"enabled", game.timerEnabled(w.id(), int(i))},
                {"interval", game.timerInterval(w.id(), int(i))}};
    }
    out["variables"] = variables(w);
    return out;
}

} // namespace

// 120.0f comes out as 120, while 120.5f stays a float. The range test comes before the cast
// because converting a float beyond int64 is undefined.
Json twips(float value) {
    // Every float of at least 2^24 is whole; below 2^63 it fits an int64 exactly.
    if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < 9.2e18f)
        return std::int64_t(value);
    return value; // JSON has no infinity: written as null, though no play ever makes one
}

std::string jsonLine(const Json& value) {
    // An indent of -1 keeps everything on one line; the default error handler would throw on text
    // that is not UTF-8.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string colorName(Color color) {
    if (color.isSystem()) {
        for (const SystemColorName& s : kSystemColors)
            if (s.index == color.systemIndex()) return std::string("system:") + s.name;
        // An index without a name in the table keeps its number, as in "system:17".
        return "system:" + std::to_string(int(color.systemIndex()));
    }
    // Seven characters and the closing zero.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", color.red(), color.green(), color.blue());
    return text;
}

std::string dumpState(const Game& game) {
    // The difficulty is read from the caption of the settings window, and is empty when that has
    // no live state.
    const LiveState* settings = game.window(WindowId::Settings).liveOrNull();
    Json state = {{"time", game.now()},
                  {"ended", game.ended()},
                  {"difficulty", settings ? settings->caption : std::string()}};
    Json& windows = state["windows"] = Json::object();
    for (WindowId id : kAllWindows)
        windows[std::string(windowName(id))] = window(game, game.window(id));
    return jsonLine(state);
}

} // namespace zorvik::proof
