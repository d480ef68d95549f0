#pragma once

#include "engine/surroundings.h"
#include "toolkit/game.h"

#include <QWidget>

#include <optional>

namespace zorvik::ui {

// The board of a level window as a screen reader meets it: an invisible child that takes the
// window's keyboard focus (the typed keys still go to the window) and whose accessible
// description is where the hero stands and what lies around it, read when the level opens.
class BoardReader final : public QWidget {
public:
    BoardReader(QWidget& window, const Game& game, const LevelRules& level);

    // Built from the game as it stands, only when asked.
    QString spokenText() const;
    // After the game changed the window: the new text when an assistive technology listens and
    // the surroundings changed since the last call, else nothing. The first call of each opening
    // of the window only notes them.
    std::optional<QString> refresh();

protected:
    // A window that comes back is read out afresh when its board takes the focus.
    void hideEvent(QHideEvent* event) override;

private:
    const Game& game_;
    const LevelRules& level_;
    std::optional<Surroundings> told_;
    // The opening of the window that told_ is about. A window closed and opened again within one
    // event gets a new live state while the old one still exists, so the two never share an
    // address; between events a closed window is hidden.
    const LiveState* toldFor_ = nullptr;
};

} // namespace zorvik::ui
