#include "byte_events.h"

#include "guide.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace zorvik::fuzz {

namespace {
using W = WindowId;

struct Button {
    WindowId window;
    std::string_view name;
    bool endsTheGame = false;
};
constexpr std::array<Button, 13> kButtons{{
    {W::Title, "cmdStart"},
    {W::Title, "cmdExit", true},
    {W::Select, "cmdBack"},
    {W::Select, "cmdEasy"},
    {W::Select, "cmdModerate"},
    {W::Select, "cmdHard"},
    {W::Select, "cmdInsane"},
    {W::Select, "cmdLevel1"},
    {W::Select, "cmdLevel2"},
    {W::Select, "cmdLevel3"},
    {W::GameOver, "cmdExit"},
    {W::GameOver, "cmdRetry"},
    {W::GameOver, "cmdExit2", true},
}};
constexpr std::array<WindowId, 3> kLevels{W::Level1, W::Level2, W::Level3};
constexpr std::array<char16_t, 4> kMoves{u'8', u'4', u'6', u'2'};

bool canPress(const Game& game, const Button& button) {
    const Window& w = game.window(button.window);
    if (!w.isShown() || !w.live().enabled) return false;
    const int c = w.design().controlIndex(button.name);
    return w.live().controls[std::size_t(c)].visible;
}

WindowId anyWindow(std::uint8_t n) {
    return kAllWindows[n % kAllWindows.size()];
}

// Any control of the window, or a name it does not have.
std::string anyControl(const Game& game, WindowId w, std::uint8_t n) {
    const auto& controls = game.window(w).design().controls;
    const std::size_t i = n % (controls.size() + 1);
    return i < controls.size() ? std::string(controls[i].name) : "cmdNoSuchButton";
}

// A level window the player can play in, preferring the one that `n` names.
std::optional<WindowId> playableLevel(const Game& game, std::uint8_t n) {
    for (std::size_t k = 0; k < kLevels.size(); ++k) {
        const WindowId w = kLevels[(n + k) % kLevels.size()];
        const Window& level = game.window(w);
        if (level.isShown() && level.live().enabled) return w;
    }
    return std::nullopt;
}
} // namespace

std::uint64_t ByteEvents::takeWide(int bytes) {
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | take();
    return v;
}

// A moment `ms` after now, within the budget of ticking time and the clock's range.
std::int64_t ByteEvents::later(const Game& game, std::int64_t ms) {
    if (game.nextDue()) {
        ms = std::min(ms, std::max<std::int64_t>(0, kTickingTimeBudgetMs - tickingTimeSpent_));
        tickingTimeSpent_ += ms;
    }
    return std::min(game.now() + ms, kLatestMoment);
}

std::optional<Input> ByteEvents::next(const Game& game) {
    while (pos_ < bytes_.size()) {
        const std::uint8_t b = take();
        if (auto e = decode(b & 0x0F, b >> 4, game)) return e;
    }
    return std::nullopt;
}

std::optional<Input> ByteEvents::decode(std::uint8_t op, std::uint8_t arg, const Game& game) {
    Input input;
    Event& e = input.event;
    switch (op) {
    case 0:
    case 1:
    case 2: { // a movement key into a level window, open or not
        e.kind = EventKind::Key;
        const auto playable = playableLevel(game, arg);
        e.window = (arg & 3) == 3 && playable ? *playable : kLevels[(arg & 3) % 3];
        e.code = kMoves[arg >> 2];
        return input;
    }
    case 3: // any 16-bit character into any window
        e.kind = EventKind::Key;
        e.window = anyWindow(arg);
        e.code = char16_t(takeWide(2));
        return input;
    case 4: // a button of the game, or any control of any window
        e.kind = EventKind::Click;
        if (arg < kButtons.size()) {
            e.window = kButtons[arg].window;
            e.control = kButtons[arg].name;
        } else {
            e.window = anyWindow(take());
            e.control = anyControl(game, e.window, take());
        }
        return input;
    case 5: { // a button a player could press now, other than those that end the game
        const std::uint8_t pick = take();
        std::vector<const Button*> pressable;
        for (const Button& b : kButtons)
            if (!b.endsTheGame && canPress(game, b)) pressable.push_back(&b);
        if (pressable.empty()) return std::nullopt;
        const Button& pressed = *pressable[pick % pressable.size()];
        e.kind = EventKind::Click;
        e.window = pressed.window;
        e.control = pressed.name;
        return input;
    }
    case 6:
        e.kind = EventKind::CloseRequest;
        e.window = anyWindow(arg);
        return input;
    case 7:
        e.kind = EventKind::Focus;
        e.window = anyWindow(arg);
        e.control = anyControl(game, e.window, take());
        return input;
    case 8:
    case 9: // time passes, a little
        e.kind = EventKind::Advance;
        e.time = later(game, std::int64_t(take() + 1) * (arg + 1));
        return input;
    case 10: // time passes, much of it at once; any length at all while nothing ticks
        e.kind = EventKind::Advance;
        input.leap = true;
        e.time = arg >= 12 && !game.nextDue()
                     ? std::min(game.now() + std::int64_t(takeWide(6)), kLatestMoment)
                     : later(game, std::int64_t(takeWide(2)));
        return input;
    case 11: // the machine wakes from a stall of any length
        e.kind = EventKind::Resume;
        e.time = std::min(game.now() + std::int64_t(takeWide(arg % 6 + 1)), kLatestMoment);
        return input;
    case 12: // a moment already past
        e.kind = EventKind::Advance;
        input.leap = true;
        e.time = game.now() - std::int64_t(take()) * 10;
        return input;
    case 13:
    case 14: { // a step that a player who knows the board would take; careless on 14, and
               // there now and then out for trouble: a Googa or a kill cell
        const auto level = playableLevel(game, arg);
        if (!level) return std::nullopt;
        const GuideGoal goal = op == 14 && arg & 8 ? GuideGoal::Hazard
                               : arg & 4           ? GuideGoal::Door
                                                   : GuideGoal::NearestGem;
        const auto key = guidedKey(game, *level, goal,
                                   op == 14 ? GuideCare::Reckless : GuideCare::KeepOffGoogas);
        if (!key) return std::nullopt;
        e.kind = EventKind::Key;
        e.window = *level;
        e.code = *key;
        return input;
    }
    default: // Enter or the blank: the focused button
        e.kind = EventKind::Key;
        e.window = anyWindow(arg);
        e.code = arg & 8 ? u' ' : u'\r';
        return input;
    }
}

std::vector<std::uint8_t> playerLikeBytes(std::mt19937& random, std::size_t count) {
    const auto byte = [&](unsigned op, unsigned arg) { return std::uint8_t(arg << 4 | op); };
    std::vector<std::uint8_t> bytes;
    bool forTheDoor = false; // the player's mind: the gems first, or straight for the door
    while (bytes.size() < count) {
        const unsigned roll = random() % 100, r = random();
        if (roll < 50) { // a guided step, one in ten careless
            if (r % 40 == 0) forTheDoor = !forTheDoor;
            bytes.push_back(
                byte((r >> 8) % 10 == 0 ? 14 : 13, (r >> 16 & 0xB) | (forTheDoor ? 4 : 0)));
        } else if (roll < 83) { // a short wait, up to about one tick of the slowest mover
            bytes.push_back(byte(8, 0));
            bytes.push_back(std::uint8_t(40 + r % 210));
        } else if (roll < 95) { // a button on screen
            bytes.push_back(byte(5, 0));
            bytes.push_back(std::uint8_t(r));
        } else if (roll < 96) { // a movement key of the player's own
            bytes.push_back(byte(r % 3, (r >> 8) & 0xF));
        } else {
            bytes.push_back(std::uint8_t(r));
        }
    }
    bytes.resize(count);
    return bytes;
}

} // namespace zorvik::fuzz
