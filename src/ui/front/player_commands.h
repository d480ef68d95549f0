#pragma once

#include "engine/forecast.h"
#include "toolkit/game.h"
#include "ui/front/player_keys.h"
#include "ui/front/time_source.h"
#include "ui/sound/sound.h"

#include <vector>

namespace zorvik::ui {

class GameWindow;

// Carries out the keys of a level window for playing by ear (see PlayerKey): questions about
// the board, saying the last message again, the help, the game's speed, sound on and off, the
// pause and the reading cursor. Nothing here reaches the game: a pause stops the time source, so
// the game's clock stands still with every timer's time left as it was, and goes on from there.
class PlayerCommands {
public:
    // Speed steps of the slower and faster keys.
    static constexpr double kSpeedSteps[] = {0.25, 0.5, 0.75, 1.0};
    // How many of each mover's steps the next-mover key looks ahead.
    static constexpr int kNextMoverSteps = 4;

    PlayerCommands(const Game& game, TimeSource& time)
        : game_(game)
        , time_(time) {}
    PlayerCommands(const PlayerCommands&) = delete;
    PlayerCommands& operator=(const PlayerCommands&) = delete;
    // A game that goes away does not leave the time source standing still.
    ~PlayerCommands();

    // Runs `command`, typed on the level window `window`. False when it means nothing there now
    // (an arrow while the game is not paused): the key is then any other key.
    bool run(GameWindow& window, PlayerCommand command);

    // The sound that the S key turns on and off and that a pause stills; none by default.
    void setSound(Sound* sound);

    bool paused() const { return paused_ != nullptr; }
    // While paused no typed character of a level window reaches the game: a step in frozen time
    // would let the hero walk past Googas that cannot move, and a death could not play out.
    bool holdsKeysOf(WindowId id) const;
    // After the game changed (a click on another window may close the paused level): a pause
    // whose window no longer plays a live level ends.
    void follow();

private:
    // Open, shown and enabled, and its death timer not armed: a window that can still be played.
    bool liveLevel(WindowId id) const;
    void pause(GameWindow& window);
    void resume();
    void changeSpeed(GameWindow& window, bool faster);
    void toggleSound(GameWindow& window);
    void tellNextMover(GameWindow& window);

    const Game& game_;
    TimeSource& time_;
    Sound* sound_ = nullptr;
    GameWindow* paused_ = nullptr;     // the window the pause was made in
    std::vector<Approach> approaches_; // kept, so that asking again allocates nothing
};

} // namespace zorvik::ui
