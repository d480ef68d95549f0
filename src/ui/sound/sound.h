#pragma once

#include "toolkit/game.h"
#include "ui/sound/approach_cues.h"
#include "ui/sound/cue_player.h"
#include "ui/sound/sound_cues.h"

#include <QAccessible>

#include <functional>
#include <memory>
#include <span>

namespace zorvik::ui {

// What the player hears of the levels: after each event, what the core reports of it is played
// as cues, placed around the hero, and a warning ahead of each mover that will soon reach the
// hero. Sound is on while
// an assistive technology listens, when the command line asks for it, and as the player last
// set it; it is silent while the game is paused. It never changes the game,
// and the sound server is only reached once sound is first on.
class Sound final : public QAccessible::ActivationObserver {
public:
    using PlayerMaker = std::function<std::unique_ptr<CuePlayer>()>;
    // `asked`: the command line asked for sound. `makePlayer` is called once, when sound is
    // first on; a null player leaves the game silent.
    Sound(bool asked, PlayerMaker makePlayer);
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
    ~Sound() override;

    bool isOn() const { return on_; }
    // Off, or on and whether it is heard.
    SoundState state() const;
    // On again, a player that lost its server looks for it at once.
    void setOn(bool on);
    void setPaused(bool paused);
    // After each refresh of the windows: what happened in the event, and the game after it.
    void heard(const Game& game, std::span<const Happening> happenings);
    void accessibilityActiveChanged(bool active) override;

private:
    bool asked_;
    bool on_ = false;
    bool paused_ = false;
    PlayerMaker makePlayer_;
    std::unique_ptr<CuePlayer> player_;
    bool playerMade_ = false;
    ApproachCues approaches_;
};

} // namespace zorvik::ui
