#pragma once

#include "toolkit/color.h"
#include "toolkit/piece.h"
#include "toolkit/window.h"

#include <variant>

namespace zorvik {

// What moves on a board by itself, as a player who plays by ear tells it apart.
enum class MoverKind : std::uint8_t { Googa, Walker, Wall };

// What happened in a game, in the game's own terms (windows, piece indices, twips), as Game
// reports it after each event: the facts that the screen, the speech and the sound follow, with
// no wording, sound or pixels in them.
namespace happened {

struct Place {
    float left = 0;
    float top = 0;
    friend bool operator==(const Place&, const Place&) = default;
};

// Where a piece stands.
inline Place placeOf(const Piece& p) {
    return {p.left, p.top};
}

// A step key moved the hero. The hero's piece is also reported as moved.
struct HeroStepped {
    WindowId window;
    Place from, to;
    friend bool operator==(const HeroStepped&, const HeroStepped&) = default;
};
// A key on a level that moved nothing.
struct HeroBlocked {
    WindowId window;
    char16_t code;
    friend bool operator==(const HeroBlocked&, const HeroBlocked&) = default;
};
struct GemTaken {
    WindowId window;
    int gem;  // piece index
    int left; // gems of the board still shown
    friend bool operator==(const GemTaken&, const GemTaken&) = default;
};
struct DoorShown {
    WindowId window;
    int door;
    friend bool operator==(const DoorShown&, const DoorShown&) = default;
};

// What armed a level's death timer first; later arming leaves the cause as it was.
enum class DeathBy : std::uint8_t { Barrier, Googa, SlidingWall };
struct DeathCause {
    DeathBy by = DeathBy::Barrier;
    int piece = 0; // the barrier, Googa or sliding wall
    friend bool operator==(const DeathCause&, const DeathCause&) = default;
};
// The death tick that hid the hero.
struct HeroDied {
    WindowId window;
    DeathCause cause;
    friend bool operator==(const HeroDied&, const HeroDied&) = default;
};
// The hero left by the door; the window actions that follow are reported after it.
struct LevelFinished {
    WindowId window;
    friend bool operator==(const LevelFinished&, const LevelFinished&) = default;
};

// Any piece that a rule moved, the hero and the movers alike.
struct PieceMoved {
    WindowId window;
    int piece;
    Place from, to;
    friend bool operator==(const PieceMoved&, const PieceMoved&) = default;
};
// A piece that moves by itself moved: which kind, and which of that kind on its board (from
// 1, in piece order). Its piece is also reported as moved, just before.
struct MoverMoved {
    WindowId window;
    int piece;
    MoverKind kind;
    int ordinal;
    Place from, to;
    friend bool operator==(const MoverMoved&, const MoverMoved&) = default;
};
struct PieceShown {
    WindowId window;
    int piece;
    friend bool operator==(const PieceShown&, const PieceShown&) = default;
};
struct PieceHidden {
    WindowId window;
    int piece;
    friend bool operator==(const PieceHidden&, const PieceHidden&) = default;
};
struct PieceRecoloured {
    WindowId window;
    int piece;
    Color from, to; // fill colours
    friend bool operator==(const PieceRecoloured&, const PieceRecoloured&) = default;
};

// Opened is a window created (its pieces are the design's), hidden until it is Shown. Each is
// reported only when the window's state really changes: a window shown again while on screen
// comes to the front (LiveState::shows) but is not Shown anew.
enum class WindowChange : std::uint8_t { Opened, Closed, Shown, Hidden, Enabled, Disabled };
struct WindowChanged {
    WindowId window;
    WindowChange change;
    friend bool operator==(const WindowChanged&, const WindowChanged&) = default;
};

} // namespace happened

using Happening =
    std::variant<happened::HeroStepped, happened::HeroBlocked, happened::GemTaken,
                 happened::DoorShown, happened::HeroDied, happened::LevelFinished,
                 happened::PieceMoved, happened::PieceShown, happened::PieceHidden,
                 happened::PieceRecoloured, happened::WindowChanged, happened::MoverMoved>;

// The window that a happening is about.
inline WindowId windowOf(const Happening& h) {
    return std::visit([](const auto& fact) { return fact.window; }, h);
}

} // namespace zorvik
