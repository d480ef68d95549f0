#include "ui/sound/sound.h"

#include "app/program.h"

namespace zorvik::ui {

Sound::Sound(bool asked, PlayerMaker makePlayer)
    : asked_(asked)
    , makePlayer_(std::move(makePlayer)) {
    QAccessible::installActivationObserver(this);
    setOn(asked || QAccessible::isActive());
}

Sound::~Sound() {
    QAccessible::removeActivationObserver(this);
}

SoundState Sound::state() const {
    if (!on_) return SoundState::Off;
    return player_ ? player_->state() : SoundState::Unavailable;
}

void Sound::setOn(bool on) {
    on_ = on;
    if (on_ && !playerMade_) {
        playerMade_ = true;
        player_ = makePlayer_();
    } else if (on_ && player_) {
        player_->lookAgain();
    }
    // What moved while sound was off is not heard all at once when it comes on.
    for (Board& board : boards_) board = {};
    if (!on_ && player_) player_->silence();
}

void Sound::setPaused(bool paused) {
    paused_ = paused;
    if (paused_ && player_) player_->silence();
}

void Sound::accessibilityActiveChanged(bool active) {
    setOn(asked_ || active);
}

void Sound::heard(const Game& game) {
    if (!on_) return;
    std::vector<Cue> cues;
    for (WindowId id : kAllWindows) {
        const LevelRules* rules = levelRules(id);
        if (!rules) continue;
        const LiveState* live = game.window(id).liveOrNull();
        if (live && !live->visible) live = nullptr;
        Board& board = boards_[std::size_t(index(id))];
        std::optional<BoardSight> now;
        if (live) now = sightOf(*live);
        // A board opened anew is not the board before it moved on.
        if (board.live != live && board.sight) {
            if (!paused_) {
                std::vector<Cue> closing = cuesBetween(*rules, board.sight, std::nullopt);
                cues.insert(cues.end(), closing.begin(), closing.end());
            }
            board.sight.reset();
        }
        if (!paused_) {
            std::vector<Cue> changes = cuesBetween(*rules, board.sight, now);
            cues.insert(cues.end(), changes.begin(), changes.end());
        }
        board.live = live;
        board.sight = std::move(now);
    }
    if (player_ && !cues.empty()) player_->play(cues);
}

} // namespace zorvik::ui
