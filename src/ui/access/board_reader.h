#pragma once

#include "engine/surroundings.h"
#include "toolkit/game.h"

#include <QWidget>

#include <optional>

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
    // After the game changed the window: what a step is told (see spokenStep), after the gem
    // just taken and with the door just shown, when an assistive technology listens and the
    // surroundings changed since the last call, else nothing. The first call of each opening of
    // the window only notes them.
    std::optional<QString> refresh();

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
    // A window that comes back is read out afresh when its board takes the focus.
    void hideEvent(QHideEvent* event) override;

private:
    struct Cell {
        int row = 0;
        int column = 0;
    };
    QString spokenCursorCell() const;

    const Game& game_;
    const LevelRules& level_;
    std::optional<Surroundings> told_;
    bool doorTold_ = false;
    // The opening of the window that told_ is about. A window closed and opened again within one
    // event gets a new live state while the old one still exists, so the two never share an
    // address; between events a closed window is hidden.
    const LiveState* toldFor_ = nullptr;
    std::optional<Cell> cursor_;
};

} // namespace zorvik::ui
