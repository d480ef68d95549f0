#pragma once

#include "toolkit/clock.h"
#include "toolkit/color.h"
#include "toolkit/piece.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

class Game;

// In the order of the game's external names Form1 .. Form7, which logs and dumps use.
enum class WindowId : std::uint8_t { Level1, Level2, Title, Select, GameOver, Settings, Level3 };
inline constexpr int kWindowCount = 7;
inline constexpr std::array<WindowId, kWindowCount> kAllWindows{
    WindowId::Level1,   WindowId::Level2,   WindowId::Title, WindowId::Select,
    WindowId::GameOver, WindowId::Settings, WindowId::Level3};

std::string_view windowName(WindowId id);
std::optional<WindowId> windowByName(std::string_view name);
inline constexpr int index(WindowId id) {
    return int(id);
}

struct Font {
    std::string_view family = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
    bool italic = false;
};

enum class ControlKind { Button, Label, TextBox };

// How a screen reader reads a control.
enum class ControlReading : std::uint8_t {
    Text,          // read when the player goes to it
    AnnouncedText, // a new text is told at once, wherever the focus is
    Legend,        // words beside sample pieces: the pieces' looks are told with the words
};

using ClickHandler = void (*)(Game&);

struct ControlDesign {
    std::string_view name;
    ControlKind kind = ControlKind::Button;
    std::string_view text;
    int left = 0, top = 0, width = 0, height = 0;
    Color back = system_color::buttonFace;
    Color fore = system_color::buttonText;
    Font font;
    bool visible = true;
    int tabIndex = 0;
    bool multiLine = false;
    ClickHandler onClick = nullptr;
    // For a player who cannot see the screen: the name of a control that shows no caption of
    // its own (empty for the others), and how its text is read.
    std::string_view spokenName;
    ControlReading reading = ControlReading::Text;

    // Labels never take the focus, and the game's text boxes are all disabled.
    bool canTakeFocus() const { return kind == ControlKind::Button; }
};

struct TimerDesign {
    std::string_view name;
    int interval = 0;
    bool enabled = true;
    void (*onTick)(Game&) = nullptr;
};

// What a window is to the player: a screen of choices, a level to play on, or an alert, a
// message about the level just played that stays above it and is read out as it opens.
enum class WindowRole : std::uint8_t { Screen, Level, Alert };

// Everything a window is created from, each time it opens from closed.
struct WindowDesign {
    WindowId id = WindowId::Title;
    std::string_view caption;
    int clientWidth = 0, clientHeight = 0; // twips
    Color background;
    bool closeBox = false;
    bool icon = false;
    WindowRole role = WindowRole::Screen;
    bool titleGraphic = false; // the game's title graphic under the pieces
    // The screen's name for a player who cannot see it.
    std::string_view spokenName;
    std::vector<ControlDesign> controls;
    std::vector<Piece> pieces;
    std::vector<int> drawOrder; // piece indices, front to back
    std::vector<TimerDesign> timers;
    std::vector<std::string_view> variables; // names of the window's counters
    void (*onLoad)(Game&) = nullptr;
    void (*onKey)(Game&, char16_t) = nullptr;
    void (*onCloseRequest)(Game&) = nullptr; // none: the request is refused

    int controlIndex(std::string_view name) const;
    int timerIndex(std::string_view name) const;
};

struct ControlState {
    bool visible = true;
    std::string text;
};

// What exists only while a window is open.
struct LiveState {
    std::vector<Piece> pieces;
    std::vector<ControlState> controls;
    std::vector<TimerId> timers; // by design timer index
    Color background;
    std::string caption;
    bool visible = false;
    bool enabled = true;
    bool shownBefore = false;
    std::uint32_t shows = 0; // every show, also of a window already visible: it comes to the front
    int focus = -1;          // control index, or -1 for the window itself
};

enum class WindowState { Closed, Hidden, Shown };

// A long-lived window: its design, its counters (which outlive every opening) and, while open,
// its live state.
class Window {
public:
    explicit Window(const WindowDesign& design)
        : design_(&design)
        , variables_(design.variables.size(), 0) {}
    // Copies are deep, so that a whole game can be copied (the solver explores from copies).
    Window(const Window& other)
        : design_(other.design_)
        , variables_(other.variables_)
        , live_(other.live_ ? std::make_unique<LiveState>(*other.live_) : nullptr) {}
    Window& operator=(const Window& other) {
        if (this != &other) *this = Window(other);
        return *this;
    }
    Window(Window&&) = default;
    Window& operator=(Window&&) = default;

    const WindowDesign& design() const { return *design_; }
    WindowId id() const { return design_->id; }
    WindowState state() const {
        if (!live_) return WindowState::Closed;
        return live_->visible ? WindowState::Shown : WindowState::Hidden;
    }
    bool isOpen() const { return live_ != nullptr; }
    bool isShown() const { return live_ && live_->visible; }

    // Only valid while open.
    LiveState& live() { return *live_; }
    const LiveState& live() const { return *live_; }
    const LiveState* liveOrNull() const { return live_.get(); }

    std::int16_t& variable(int i) { return variables_[std::size_t(i)]; }
    std::int16_t variable(int i) const { return variables_[std::size_t(i)]; }
    const std::vector<std::int16_t>& variables() const { return variables_; }

private:
    friend class Game;
    const WindowDesign* design_;
    std::vector<std::int16_t> variables_;
    std::unique_ptr<LiveState> live_;
};

} // namespace zorvik
