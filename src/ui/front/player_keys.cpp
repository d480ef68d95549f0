/*
 * One table drives both the lookup of a pressed key and the spoken help, so a row added to it is
 * answered and announced without further code. A row carries up to two key codes for the same
 * command, and playerCommand() takes the first row that matches.
 */
#include "ui/front/player_keys.h"

#include <QKeyEvent>
#include <QStringList>

#include <algorithm>

namespace zorvik::ui {

namespace {
using C = PlayerCommand;

// clang-format off
constexpr PlayerKey kPlayerKeys[] = {
    {{Qt::Key_W, 0},             C::Position,    "W",      "where you are"},
    {{Qt::Key_A, 0},             C::Around,      "A",      "all four sides"},
    {{Qt::Key_G, 0},             C::GemsLeft,    "G",      "gems left"},
    {{Qt::Key_O, 0},             C::Googas,      "O",      "the Googas"},
    {{Qt::Key_D, 0},             C::Door,        "D",      "the door"},
    {{Qt::Key_N, 0},             C::NextMover,   "N",      "the next mover to come near you"},
    {{Qt::Key_R, 0},             C::Repeat,      "R",      "say again"},
    {{Qt::Key_P, Qt::Key_Pause}, C::Pause,       "P",      "pause or resume"},
    {{Qt::Key_Minus, 0},         C::Slower,      "minus",  "slower"},
    {{Qt::Key_Plus, Qt::Key_Equal}, C::Faster,   "plus",   "faster"},
    {{Qt::Key_S, 0},             C::Sound,       "S",      "sound on or off"},
    {{Qt::Key_Up, 0},            C::CursorUp,    "arrows", "while paused, read the board"},
    {{Qt::Key_Down, 0},          C::CursorDown,  "",       ""},
    {{Qt::Key_Left, 0},          C::CursorLeft,  "",       ""},
    {{Qt::Key_Right, 0},         C::CursorRight, "",       ""},
    {{Qt::Key_H, 0},             C::Help,        "H",      "these keys"},
};
// clang-format on

constexpr Qt::KeyboardModifiers kDesktopModifiers =
    Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
} // namespace

std::span<const PlayerKey> playerKeys() {
    return kPlayerKeys;
}

std::optional<PlayerCommand> playerCommand(const QKeyEvent& key) {
    // The zero test guards the filler in the table: an event with key code 0 would otherwise match
    // the unused second slot of the first row and come out as Position.
    if (key.key() == 0 || key.modifiers() & kDesktopModifiers) return std::nullopt;
    // Plus shares its row with Equal, so a key that bears both works with or without Shift.
    for (const PlayerKey& k : kPlayerKeys)
        if (std::find(k.keys.begin(), k.keys.end(), key.key()) != k.keys.end()) return k.command;
    return std::nullopt;
}

QString keysHelp() {
    QStringList said{QStringLiteral("8 up, 2 down, 4 left, 6 right")};
    // Only the name decides whether a row is spoken, so CursorUp's "arrows" speaks for the three
    // nameless rows after it.
    for (const PlayerKey& k : kPlayerKeys)
        if (*k.name) said << QString::fromLatin1(k.name) + ": " + QString::fromLatin1(k.does);
    // The result begins "8 up, 2 down, 4 left, 6 right. W: where you are. A: all four sides" and
    // ends with a full stop.
    return said.join(QStringLiteral(". ")) + '.';
}

} // namespace zorvik::ui
