#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

class QKeyEvent;

namespace zorvik::ui {

// What the keys of a level window do beyond steering the hero, for playing by ear. They are the
// front end's own: the game never hears of them.
enum class PlayerCommand : std::uint8_t {
    Position,
    Around,
    GemsLeft,
    Googas,
    Door,
    NextMover,
    Repeat,
    Pause,
    Slower,
    Faster,
    Sound,
    CursorUp,
    CursorDown,
    CursorLeft,
    CursorRight,
    Help,
};

struct PlayerKey {
    std::array<int, 2> keys; // Qt key codes; 0 for none
    PlayerCommand command;
    // How the help names the key and what it says the key does; a row with no words is told
    // by the row before it.
    const char* name;
    const char* does;
};

// Plain letters, the Pause key, minus and plus, and the arrows: none is 8, 4, 6 or 2, none is a
// screen reader's own (Orca's take its Insert or Caps Lock modifier, or the keypad with
// NumLock off).
std::span<const PlayerKey> playerKeys();

// The command of a key press: the keys of the table, with Shift or from the keypad, but not
// with Ctrl, Alt or Meta, which belong to the desktop.
std::optional<PlayerCommand> playerCommand(const QKeyEvent& key);

// What the help key says: the hero's keys, then every key of the table.
QString keysHelp();

} // namespace zorvik::ui
