/*
 * Turns a level window's command keys into speech, pauses, speed changes and sound switching. run
 * tries the two tables first and leaves the rest to its switch; answers are spoken through the
 * window's ScreenReading. paused_ is the state shared by all of it: pause sets it, resume clears
 * it, and follow must run after each game change so that a pause does not outlast its level.
 */
#include "ui/front/player_commands.h"

#include "app/program.h"
#include "ui/front/game_window.h"
#include "ui/speech/board_reader.h"
#include "ui/speech/spoken_text.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace zorvik::ui {

namespace {
// These are answered whether the game is paused or not, unlike the cursor moves below.
struct Question {
    PlayerCommand command;
    BoardQuestion question;
};
constexpr Question kQuestions[] = {
    {PlayerCommand::Position, BoardQuestion::Position},
    {PlayerCommand::Around, BoardQuestion::Around},
    {PlayerCommand::GemsLeft, BoardQuestion::GemsLeft},
    {PlayerCommand::Googas, BoardQuestion::Googas},
    {PlayerCommand::Door, BoardQuestion::Door},
};

struct CursorMove {
    PlayerCommand command;
    Direction direction;
};
constexpr CursorMove kCursorMoves[] = {
    {PlayerCommand::CursorUp, Direction::Up},
    {PlayerCommand::CursorDown, Direction::Down},
    {PlayerCommand::CursorLeft, Direction::Left},
    {PlayerCommand::CursorRight, Direction::Right},
};
} // namespace

PlayerCommands::~PlayerCommands() {
    if (paused_) time_.setPaused(false);
}

bool PlayerCommands::run(GameWindow& window, PlayerCommand command) {
    ScreenReading& reading = window.reading();
    BoardReader* board = reading.board();
    // Without a board no command applies. pause relies on this check, as it uses the board without
    // testing it again.
    if (!board) return false;
    for (const Question& q : kQuestions)
        if (q.command == command) {
            reading.announce(board->answer(q.question));
            return true;
        }
    for (const CursorMove& m : kCursorMoves)
        if (m.command == command) {
            // The cursor moves only in the window the pause was made in; elsewhere the arrow is
            // refused and stays an ordinary key.
            if (paused_ != &window) return false;
            reading.announce(board->moveCursor(m.direction));
            return true;
        }
    switch (command) {
    case PlayerCommand::Repeat:
        reading.repeat();
        break;
    case PlayerCommand::Help:
        reading.announce(keysHelp());
        break;
    case PlayerCommand::Pause:
        // Any window with a board can end the pause, even one made in another window, but only a
        // live level can start one.
        if (paused_)
            resume();
        else if (liveLevel(window.id()))
            pause(window);
        break;
    case PlayerCommand::Slower:
    case PlayerCommand::Faster:
        changeSpeed(window, command == PlayerCommand::Faster);
        break;
    case PlayerCommand::Sound:
        toggleSound(window);
        break;
    case PlayerCommand::NextMover:
        tellNextMover(window);
        break;
    default:
        break;
    }
    // Also reached when the command changed nothing, such as Pause on a lost level: the key still
    // counts as used.
    return true;
}

void PlayerCommands::setSound(Sound* sound) {
    sound_ = sound;
    // A sound set during a pause has to start out stilled, since pause has already run.
    if (sound_) sound_->setPaused(paused());
}

bool PlayerCommands::holdsKeysOf(WindowId id) const {
    // Holds the keys of every level window, not just the paused one, because they all share the
    // stopped clock.
    return paused_ && levelRules(id);
}

void PlayerCommands::follow() {
    if (paused_ && !liveLevel(paused_->id())) resume();
}

bool PlayerCommands::liveLevel(WindowId id) const {
    const LevelRules* rules = levelRules(id);
    const LiveState* live = game_.window(id).liveOrNull();
    // The null checks come first, as rules is read for the death timer at the end.
    return rules && live && live->visible && live->enabled &&
           !game_.timerEnabled(id, rules->deathTimer);
}

void PlayerCommands::pause(GameWindow& window) {
    paused_ = &window;
    time_.setPaused(true);
    if (sound_) sound_->setPaused(true);
    window.showPaused(true);
    window.reading().board()->putCursor();
    window.reading().announce(spokenPaused(true));
}

void PlayerCommands::resume() {
    // Cleared before anything else is called, so paused() is already false while the rest is
    // undone.
    GameWindow& window = *std::exchange(paused_, nullptr);
    time_.setPaused(false);
    if (sound_) sound_->setPaused(false);
    window.showPaused(false);
    window.reading().board()->putCursorAway();
    window.reading().announce(spokenPaused(false));
}

// Moves to the nearest step strictly above or below the current speed, which need not be a step
// itself: 0.5 goes to 0.75 or 0.25, and 0.6 goes to 0.75 or 0.5. At either end the speed stays,
// 1.0 on faster and 0.25 on slower, and is announced all the same.
void PlayerCommands::changeSpeed(GameWindow& window, bool faster) {
    const double now = time_.speed();
    const auto* steps = std::begin(kSpeedSteps);
    const auto* end = std::end(kSpeedSteps);
    double next = now;
    if (faster) {
        const auto* above = std::upper_bound(steps, end, now);
        next = above == end ? kSpeedSteps[std::size(kSpeedSteps) - 1] : *above;
    } else {
        const auto* below = std::lower_bound(steps, end, now);
        next = below == steps ? kSpeedSteps[0] : *(below - 1);
    }
    time_.setSpeed(next);
    window.reading().announce(spokenSpeed(next));
}

void PlayerCommands::toggleSound(GameWindow& window) {
    if (!sound_) return;
    sound_->setOn(!sound_->isOn());
    // The state is read after the switch, so the new setting is what gets spoken.
    window.reading().announce(spokenSound(sound_->state()));
}

// Said from the core's forecast, the hero standing still; a lost board says nothing.
void PlayerCommands::tellNextMover(GameWindow& window) {
    const MoverTimetable* table = moverTimetable(window.id());
    if (!table || !liveLevel(window.id())) return;
    // Refills the kept buffer; only its first entry is spoken, with a number from lookAlikeNumber
    // for that mover.
    forecastApproaches(game_, *table, kNextMoverSteps, approaches_);
    window.reading().announce(
        approaches_.empty() ? spokenNothingNear(kNextMoverSteps)
                            : spokenApproach(approaches_.front(),
                                             lookAlikeNumber(*table, approaches_.front().mover)));
}

} // namespace zorvik::ui
