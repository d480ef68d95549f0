/*
 * Decides whether game events are heard and passes their cues to the player. setOn makes the
 * player when first needed, and afterwards wakes or silences that same one. heard gathers the cues
 * of an event and the approach warnings into one batch, which is played unless empty.
 */
#include "ui/sound/sound.h"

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
        // Recorded apart from player_, so a maker that returned null is not asked again.
        playerMade_ = true;
        player_ = makePlayer_();
    } else if (on_ && player_) {
        player_->lookAgain();
    }
    if (!on_ && player_) player_->silence();
}

void Sound::setPaused(bool paused) {
    paused_ = paused;
    if (paused_ && player_) player_->silence();
}

void Sound::accessibilityActiveChanged(bool active) {
    setOn(asked_ || active);
}

void Sound::heard(const Game& game, std::span<const Happening> happenings) {
    // What happens while off or paused is never heard, not even later.
    if (!on_ || paused_ || !player_) return;
    std::vector<Cue> cues = cuesOf(game, happenings);
    approaches_.add(game, cues);
    if (!cues.empty()) player_->play(cues);
}

} // namespace zorvik::ui
