#pragma once

#include "engine/surroundings.h"
#include "toolkit/game.h"

#include <QWidget>

#include <optional>
#include <span>

namespace zorvik::ui {

// What a player may ask about the board at any time; the asking changes nothing in the game.
enum class BoardQuestion { Position, Around, GemsLeft, Googas, Door };

// The board of a level window as a screen reader meets it: an invisible child that takes the
// window's keyboard focus (the typed keys still go to the window) and whose accessible
// description is where the hero stands and what lies around it, read when the level opens.
// It answers the player's questions about the board and holds the reading cursor.
class BoardReader final : public QWidget {
public:
    BoardReader(QWidget& window, const Game& game, const LevelRules& level);

    // Built from the game as it stands, only when asked.
    QString spokenText() const;
    // What the board says of what the game reports happened: a death, by its cause alone;
    // else a gem taken, what a step is told (see spokenStep) after a step or after a mover came
    // to or left the hero's side, and the door shown, in that order. Nothing on the opening of
    // the window (its board is read as it takes the focus), nothing once the hero is dead, and
    // nothing unless an assistive technology listens.
    std::optional<QString> follow(std::span<const Happening> happened) const;

    // Empty on a closed window.
    QString answer(BoardQuestion question) const;

    // The reading cursor, a cell of the board apart from the hero: put on the hero's cell,
    // moved a cell at a time (at the board's edge it stays, and says so), put away. Each says
    // the cell it ends on; empty on a closed window.
    QString putCursor();
    QString moveCursor(Direction d);
    void putCursorAway() { cursor_.reset(); }
    bool cursorOut() const { return cursor_.has_value(); }

protected:
    // A window that comes back has its cursor on the hero again.
    void hideEvent(QHideEvent* event) override;

private:
    struct Cell {
        int row = 0;
        int column = 0;
    };
    QString spokenCursorCell() const;

    // "Googa 2": counted as the O key counts them.
    int googaNumber(int piece) const;

    const Game& game_;
    const LevelRules& level_;
    std::optional<Cell> cursor_;
};

} // namespace zorvik::ui
