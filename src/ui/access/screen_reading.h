#pragma once

#include "toolkit/game.h"

#include <QString>
#include <QWidget>

#include <vector>

namespace zorvik::ui {

class Announcer;
class BoardReader;

// What a screen reader needs of one game window beyond its widgets: names for the text boxes
// that show no caption, the legend's pictures in words, a spoken board on a level window, and
// announcements of texts that change away from the focus.
class ScreenReading {
public:
    ScreenReading(QWidget& window, WindowId id, const Game& game,
                  const std::vector<QWidget*>& controls);

    // After the window took over the game's live state.
    void showState(const LiveState& live);

private:
    BoardReader* board_ = nullptr;
    Announcer* announcer_ = nullptr;
    std::vector<int> announced_;    // control indices
    std::vector<std::string> told_; // by announced_ index
};

} // namespace zorvik::ui
